#include "platform/ado/Catalog.h"

#include "platform/ado/Providers.h"
#include "platform/utility/Text.h"

#include <sqlext.h>

#include <algorithm>

namespace Ado {

namespace {

/// The fields of the results of SQLTables and SQLColumns.
namespace Listed {
enum : int { Owner = 1, Table = 2, TableType = 3 };
enum : int { Column = 3, SqlType = 4, TypeName = 5, Size = 6, Bytes = 7, Nullable = 10 };
}  // namespace Listed

/// How much room a value takes: its type says, its column says, at most what its column says, or any.
enum class Room { OfType, OfColumn, UpToColumn, Unlimited };

constexpr int UserDefinedType = 132;
constexpr SQLULEN SecondsForLock = 5;

constexpr struct DataType {
    short sql;
    int ado;
    Room room = Room::OfType;
} DataTypes[] = {
    {SQL_SMALLINT, 2},
    {SQL_INTEGER, 3},
    {SQL_REAL, 4},
    {SQL_FLOAT, 5},
    {SQL_DOUBLE, 5},
    {SQL_BIT, 11},
    {SQL_DECIMAL, 14},
    {SQL_TINYINT, 16},
    {SQL_BIGINT, 20},
    {SQL_GUID, 72},
    {SQL_BINARY, 128, Room::OfColumn},
    {SQL_CHAR, 129, Room::OfColumn},
    {SQL_WCHAR, 130, Room::OfColumn},
    {SQL_NUMERIC, 131},
    {SQL_TYPE_DATE, 133},
    {SQL_TYPE_TIME, 134},
    {SQL_TYPE_TIMESTAMP, 135},
    {SQL_VARCHAR, 200, Room::UpToColumn},
    {SQL_LONGVARCHAR, 201, Room::Unlimited},
    {SQL_WVARCHAR, 202, Room::UpToColumn},
    {SQL_WLONGVARCHAR, 203, Room::Unlimited},
    {SQL_VARBINARY, 204, Room::UpToColumn},
    {SQL_LONGVARBINARY, 205, Room::Unlimited},
};

Column ToColumn(const Field& field, const QString& typeName = {}, qint64 bytes = 0) {
    const auto* known = std::ranges::find(DataTypes, field.sqlType, &DataType::sql);
    const DataType type =
        known != std::end(DataTypes) ? *known : DataType{field.sqlType, UserDefinedType, Room::Unlimited};
    const bool sized = type.room == Room::OfColumn || type.room == Room::UpToColumn;
    const bool fixed = type.room == Room::OfType || type.room == Room::OfColumn;
    const qint64 definedSize = sized ? std::max<qint64>(field.size, 0) : 0;
    return {.Name = field.Name,
            .Type = type.ado,
            .Datatype = typeName,
            .Precision = type.room == Room::OfType ? field.size : 0,
            .DefinedSize = definedSize,
            .Length = type.room == Room::OfType ? bytes : definedSize,
            .Attributes = (fixed ? Column::Fixed : 0) | (field.nullable ? Column::Nullable : 0),
            .Identity = field.identity};
}

/// A row of SQLColumns. The fields of a query on the table add what that cannot tell, or tells wrongly.
Column ToColumn(const Recordset& listed, qsizetype row, const QList<Field>& selected) {
    Field field{.Name = listed.text(row, Listed::Column),
                .sqlType = listed.text(row, Listed::SqlType).toShort(),
                .size = listed.text(row, Listed::Size).toLongLong(),
                .nullable = listed.text(row, Listed::Nullable).toInt() != SQL_NO_NULLS};
    if (const auto same = std::ranges::find(selected, field.Name, &Field::Name); same != selected.end()) {
        field.identity = same->identity;
        field.size = same->size;
    }
    return ToColumn(field, listed.text(row, Listed::TypeName).remove(" identity"),
                    listed.text(row, Listed::Bytes).toLongLong());
}

}  // namespace

bool Table::SystemObject() const {
    return Type.startsWith("SYSTEM") || Owner == "sys" ||
           Owner.compare("INFORMATION_SCHEMA", Qt::CaseInsensitive) == 0;
}

Result<QList<Table>> Catalog::Tables() const {
    const bool isSqlite = m_connection.isProduct("SQLite");
    const Statement statement = m_connection.newStatement();
    const auto listed =
        statement.results(SQLTables(statement.get(), nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0));
    if (!listed)
        return listed.failure();
    QList<Table> tables;
    for (qsizetype row = 0; row < listed->RecordCount(); ++row) {
        const QString name = listed->text(row, Listed::Table);
        const bool isInternal = isSqlite && name.startsWith("sqlite_");
        tables.append({{listed->text(row, Listed::Owner), name},
                       isInternal ? "SYSTEM TABLE" : listed->text(row, Listed::TableType)});
    }
    return tables;
}

Result<QList<Column>> Catalog::Columns(const TableName& table) const {
    const auto selected = selectNothing(table);
    // The user may be allowed to see a table's columns, and not to select them.
    const QList<Field> fields = selected ? selected->Fields() : QList<Field>();
    QList<Column> columns;
    if (!listsColumnsWell()) {
        if (!selected)
            return selected.failure();
        for (const Field& field : fields)
            columns << ToColumn(field);
        return columns;
    }

    const auto listed = listColumns(table);
    if (!listed)
        return listed.failure();
    for (qsizetype row = 0; row < listed->RecordCount(); ++row)
        if (listed->text(row, Listed::Table) == table.Name && listed->text(row, Listed::Owner) == table.Owner)
            columns << ToColumn(*listed, row, fields);
    return columns;
}

Result<qsizetype> Catalog::ColumnCount(const TableName& table) {
    // One call for all tables, since a call for one has the driver search through them all.
    if (!m_columnCounts) {
        auto& counts = m_columnCounts.emplace();
        const auto all = listsColumnsWell() ? listColumns({}) : Result<Recordset>();
        for (qsizetype row = 0; all && row < all->RecordCount(); ++row)
            ++counts[{all->text(row, Listed::Owner), all->text(row, Listed::Table)}];
    }
    if (const auto found = m_columnCounts->find({table.Owner, table.Name}); found != m_columnCounts->end())
        return found->second;
    const auto columns = Columns(table);
    if (!columns)
        return columns.failure();
    return columns->size();
}

/// The names are search patterns to the driver, so the result may hold other tables as well.
Result<Recordset> Catalog::listColumns(const TableName& table) const {
    const QString escape = m_connection.info(SQL_SEARCH_PATTERN_ESCAPE);
    const auto pattern = [&](QString name) {
        // Any character, in place of those that a driver might take for more than themselves.
        name.replace(u'[', u'_');
        return OdbcText(escape.isEmpty() ? name : name.replace(escape, "_"));
    };
    const Statement statement = m_connection.newStatement();
    return statement.results(SQLColumns(statement.get(), nullptr, 0, pattern(table.Owner).get(), SQL_NTS,
                                        pattern(table.Name.isEmpty() ? "%" : table.Name).get(), SQL_NTS,
                                        nullptr, 0));
}

Result<Recordset> Catalog::selectNothing(const TableName& table) const {
    const QString quote = Trim(m_connection.info(SQL_IDENTIFIER_QUOTE_CHAR));
    if (quote.isEmpty())
        return Failure{"The ODBC driver has no way to quote a name."};
    const auto quoted = [&](QString name) { return quote + name.replace(quote, quote + quote) + quote; };
    const QString owner = table.Owner.isEmpty() ? QString() : quoted(table.Owner) + u'.';
    const QString query = "SELECT * FROM " + owner + quoted(table.Name) + " WHERE 1=0";
    // The table may be locked, and by a transaction of this very program, which would then never end.
    const Statement statement = m_connection.newStatement();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): ODBC takes numbers in its pointer argument
    SQLSetStmtAttr(statement.get(), SQL_ATTR_QUERY_TIMEOUT, reinterpret_cast<SQLPOINTER>(SecondsForLock), 0);
    return statement.results(SQLExecDirect(statement.get(), OdbcText(query).get(), SQL_NTS));
}

bool Catalog::listsColumnsWell() const { return !m_connection.isProduct(AccessDriver); }

}  // namespace Ado
