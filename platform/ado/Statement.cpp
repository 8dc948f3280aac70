#include "platform/ado/Statement.h"

#include <sqlext.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace Ado {

namespace {
constexpr SQLLEN FirstPieceSize = 256;
constexpr SQLLEN PieceSize = 16'384;
constexpr qsizetype RecordsPerStep = 256;
constexpr qsizetype MostNameRoom = SHRT_MAX;  // what a call's length can say
}  // namespace

Statement::Statement(const OdbcHandle& connection) : m_handle(OdbcHandle::statement(connection)) {
    SQLUSMALLINT supported = SQL_FALSE;
    SQLGetFunctions(connection.get(), SQL_API_SQLMORERESULTS, &supported);
    m_runsBatches = supported == SQL_TRUE;
}

Result<Recordset> Statement::results(short returnCode, const KeepWorking& keepWorking) const {
    // SQL_NO_DATA here is a change that met no row.
    if (!SQL_SUCCEEDED(returnCode) && returnCode != SQL_NO_DATA)
        return m_handle.failure();
    Result<Recordset> first;
    do {
        if (first->Fields().isEmpty())
            first = fetch(keepWorking);
        if (!first || !m_runsBatches)
            return first;
        returnCode = SQLMoreResults(get());
    } while (SQL_SUCCEEDED(returnCode));
    if (returnCode != SQL_NO_DATA)
        return m_handle.failure();
    return first;
}

Result<QList<Field>> Statement::describe() const {
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(get(), &count)))
        return m_handle.failure();
    QList<Field> fields;
    for (int column = 1; column <= count; ++column) {
        std::vector<SQLCHAR> name(OdbcBuffer::Size + 1);
        SQLSMALLINT length = 0;
        SQLSMALLINT type = 0;
        SQLULEN size = 0;
        SQLSMALLINT decimals = 0;
        SQLSMALLINT nullable = SQL_NULLABLE_UNKNOWN;
        // A name is asked for again, in the room that the driver says it takes, until it fits whole: a cut
        // one names a field that does not exist, and may end inside a character.
        for (bool fits = false; !fits;) {
            const auto room = static_cast<SQLSMALLINT>(name.size());
            if (!SQL_SUCCEEDED(SQLDescribeCol(get(), column, name.data(), room, &length, &type, &size,
                                              &decimals, &nullable)))
                return m_handle.failure();
            // A length may count characters rather than bytes, so a name that fills the room is cut too.
            const auto filled =
                static_cast<qsizetype>(strnlen(reinterpret_cast<const char*>(name.data()), room));
            const bool isFull = filled >= room - 1;
            fits = (length < room - 1 && !isFull) || room == MostNameRoom;
            if (!fits)
                name.resize(std::min(std::max<qsizetype>(length + 1, 2 * std::ssize(name)), MostNameRoom));
        }
        SQLLEN identity = SQL_FALSE;  // not every driver can tell
        SQLColAttribute(get(), column, SQL_DESC_AUTO_UNIQUE_VALUE, nullptr, 0, nullptr, &identity);
        fields.append({.Name = FromDriverText(reinterpret_cast<const char*>(name.data())),
                       .sqlType = type,
                       .size = static_cast<qint64>(size),
                       .nullable = nullable != SQL_NO_NULLS,
                       .identity = identity == SQL_TRUE});
    }
    return fields;
}

Result<Recordset> Statement::fetch(const KeepWorking& keepWorking) const {
    const auto fields = describe();
    if (!fields)
        return fields.failure();
    Recordset records(*fields);
    if (fields->isEmpty())
        return records;

    SQLRETURN fetched = SQL_SUCCESS;
    for (qsizetype count = 1; fetched = SQLFetch(get()), SQL_SUCCEEDED(fetched); ++count) {
        unsigned short column = 0;
        for (const Field& field : *fields)
            if (!fetchValue(++column, field.isBinary(), records))
                return m_handle.failure();
        if (count % RecordsPerStep == 0 && keepWorking && !keepWorking())
            return Failure{"The query was stopped."};
    }
    if (fetched != SQL_NO_DATA)
        return m_handle.failure();
    return records;
}

bool Statement::fetchValue(unsigned short column, bool binary, Recordset& into) const {
    char piece[PieceSize];
    SQLLEN remaining = 0;
    // Some drivers fill all the room that they are given, zeros after the text included, so a value starts
    // in a little of it: most are short.
    SQLLEN size = FirstPieceSize;
    for (bool more = true; more; size = PieceSize) {
        const SQLLEN room = binary ? size : size - 1;  // text gets a closing zero
        const SQLRETURN read =
            SQLGetData(get(), column, binary ? SQL_C_BINARY : SQL_C_CHAR, piece, size, &remaining);
        if (read == SQL_NO_DATA || (SQL_SUCCEEDED(read) && remaining == SQL_NULL_DATA))
            break;
        if (!SQL_SUCCEEDED(read))
            return false;
        more = remaining == SQL_NO_TOTAL || remaining > room;
        // A driver may end a piece of text early, rather than split a character.
        into.appendPiece(piece, !more ? remaining : binary ? room : strnlen(piece, room));
    }
    into.endValue(remaining == SQL_NULL_DATA);
    return true;
}

}  // namespace Ado
