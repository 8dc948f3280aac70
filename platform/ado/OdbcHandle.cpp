#include "platform/ado/OdbcHandle.h"

#include <QStringDecoder>
#include <QStringList>

#include <sqlext.h>

namespace Ado {

namespace {
constexpr short MostMessages = 5;
}

OdbcHandle::OdbcHandle(short type, void* parent) : m_handle(nullptr, Release{type}) {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    if (SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle)))
        m_handle.reset(handle);
}

void OdbcHandle::Release::operator()(void* handle) const {
    if (type == SQL_HANDLE_DBC && !SQL_SUCCEEDED(SQLDisconnect(handle))) {
        // A transaction that the user's SQL left open keeps the connection from closing.
        SQLEndTran(type, handle, SQL_ROLLBACK);
        SQLDisconnect(handle);
    }
    SQLFreeHandle(type, handle);
}

OdbcHandle OdbcHandle::environment() {
    OdbcHandle handle(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    SQLSetEnvAttr(handle.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return handle;
}

OdbcHandle OdbcHandle::connection(const OdbcHandle& environment) {
    return {SQL_HANDLE_DBC, environment.get()};
}

OdbcHandle OdbcHandle::statement(const OdbcHandle& connection) { return {SQL_HANDLE_STMT, connection.get()}; }

Failure OdbcHandle::failure(const QString& fallback) const {
    QStringList messages;
    for (short record = 1; record <= MostMessages; ++record) {
        OdbcBuffer state;
        OdbcBuffer message;
        SQLINTEGER code = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRec(m_handle.get_deleter().type, get(), record, state.bytes, &code,
                                         message.bytes, OdbcBuffer::Size, &length)))
            break;
        if (const QString text = message.text().trimmed(); !text.isEmpty() && !messages.contains(text))
            messages << text;
    }
    return {messages.isEmpty() ? fallback : messages.join(u'\n')};
}

QString FromDriverText(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

}  // namespace Ado
