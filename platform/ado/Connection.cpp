#include "platform/ado/Connection.h"

#include "platform/ado/Providers.h"

#include <QFileInfo>

#include <sqlext.h>

namespace Ado {

QStringList InstalledDrivers() {
    const OdbcHandle environment = OdbcHandle::environment();
    QStringList names;
    OdbcBuffer name;
    OdbcBuffer attributes;
    SQLSMALLINT length = 0;
    while (SQL_SUCCEEDED(SQLDrivers(environment.get(), names.isEmpty() ? SQL_FETCH_FIRST : SQL_FETCH_NEXT,
                                    name.bytes, OdbcBuffer::Size, &length, attributes.bytes, OdbcBuffer::Size,
                                    &length)))
        names << name.text();
    return names;
}

Result<Connection> Connection::Open(const QString& connectionString, std::chrono::seconds timeout) {
    const auto source = ToOdbcSource(connectionString, timeout);
    if (!source)
        return source.failure();

    // The driver manager would create a missing file data source, empty, before it finds it wanting.
    if (!source->fileDsn.isEmpty() && !QFileInfo::exists(source->fileDsn))
        return Failure{QString("The database could not be opened.\nThe file \"%1\" does not exist.")
                           .arg(source->fileDsn)};

    Connection connection;
    const OdbcHandle& handle = connection.m_connection;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): ODBC takes numbers in its pointer argument
    SQLSetConnectAttr(handle.get(), SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(timeout.count()), 0);
    if (!SQL_SUCCEEDED(SQLDriverConnect(handle.get(), nullptr, OdbcText(source->connectionString).get(),
                                        SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT))) {
        Failure failure = handle.failure("The database could not be opened.");
        // The drivers of single-file databases do not say so themselves.
        if (!source->file.isEmpty() && !QFileInfo::exists(source->file))
            failure.reason += QString("\nThe file \"%1\" does not exist.").arg(source->file);
        return failure;
    }
    // SQLite opens any file, and looks into it only at the first statement.
    if (connection.isProduct("SQLite"))
        if (const auto read = connection.Execute("SELECT 1 FROM sqlite_master LIMIT 1"); !read)
            return read.failure();
    return connection;
}

Result<Recordset> Connection::Execute(const QString& sql, const KeepWorking& keepWorking) const {
    QString text = sql.trimmed();
    if (text.endsWith(u';') && isProduct(AccessDriver))  // customary in Access, and an error to this driver
        text.chop(1);
    const Statement statement = newStatement();
    return statement.results(SQLExecDirect(statement.get(), OdbcText(text).get(), SQL_NTS), keepWorking);
}

bool Connection::isAlive() const {
    SQLULEN dead = SQL_CD_FALSE;
    SQLGetConnectAttr(m_connection.get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    return dead == SQL_CD_FALSE;
}

QString Connection::info(unsigned short kind) const {
    OdbcBuffer value;
    SQLSMALLINT length = 0;
    SQLGetInfo(m_connection.get(), kind, value.bytes, OdbcBuffer::Size, &length);
    return value.text();
}

bool Connection::isProduct(const QString& name) const {
    return info(SQL_DBMS_NAME).compare(name, Qt::CaseInsensitive) == 0;
}

}  // namespace Ado
