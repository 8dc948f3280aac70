#include "data/SchemaListing.h"

#include "data/ConnectionValues.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/SQLServer.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Text.h"

namespace {

using Ado::Catalog;
using Ado::Column;
using Ado::Table;

constexpr char EmptyCell[] = " ";

QString SizeCell(qint64 size) { return size != 0 ? QString::number(size) : EmptyCell; }

QString ListCell(QStringList words) {
    words.removeAll(QString());
    return words.isEmpty() ? EmptyCell : words.join(", ");
}

QString NullsWord(const Column& column) {
    return IsFlagSet(column.Attributes, Column::Nullable) ? "Allow Nulls" : "";
}

Failure DatabaseFailure(const QString& reason) {
    return {"An error occurred while attempting to connect to the database.\r\n\r\n" + reason};
}

/// A row and a node show a table differently: the row trims what the node keeps.
struct ShownNames {
    QString row;
    QString node;
};

/// Where the two back ends differ.
struct BackEnd {
    Result<Catalog> (*open)(const QString& connectionString);
    bool tablesIncludeViews;
    bool listsViewColumns;
    bool reportsFailedCount;  // of the items or of a table's columns, which ends the listing
    /// Nothing for one that is left out.
    std::optional<ShownNames> (*shownNames)(const Table& table, SchemaKind kind);
    QStringList (*cells)(const Column& column);
};

namespace SqlDmo {

Result<Catalog> Open(const QString& connectionString) {
    // Exactly as GetConnectionValue reads them: "Data Source =x" names no server, and quotes are the value's.
    const auto value = [&](QStringView key) { return GetConnectionValue(connectionString, key); };
    auto server = Ado::SQLServer::Connect(
        {.server = value(u"Data Source"),
         .name = value(u"User Id"),
         .password = Ado::ValueOf(Ado::ParseConnectionString(connectionString), u"Password"),
         .database = value(u"Initial Catalog"),
         .LoginSecure = value(u"Trusted_Connection").toUpper() == "YES"});
    if (!server)
        return server.failure();
    if (!server->isRunning())
        return Failure{"The SQL Server is not running."};
    auto database = std::move(*server).Database();
    if (!database)
        return DatabaseFailure(database.reason());
    return database;
}

std::optional<ShownNames> Names(const Table& table, SchemaKind kind) {
    if (table.SystemObject() || (kind != SchemaKind::Views && table.Type != "TABLE"))
        return std::nullopt;
    const QString owner = Trim(table.Owner) + u'.';
    return ShownNames{owner + Trim(table.Name),
                      owner + (kind == SchemaKind::Views ? Trim(table.Name) : table.Name)};
}

QStringList Cells(const Column& column) {
    const QString type = column.Datatype.toLower();
    return {column.Name, column.Datatype,
            type == "decimal" || type == "numeric" ? QString::number(column.Precision)
                                                   : SizeCell(column.Length),
            ListCell({NullsWord(column), column.Identity ? "Identity" : ""})};
}

constexpr BackEnd backEnd{.open = Open,
                          .tablesIncludeViews = false,
                          .listsViewColumns = true,
                          .reportsFailedCount = true,
                          .shownNames = Names,
                          .cells = Cells};

}  // namespace SqlDmo

namespace Adox {

Result<Catalog> Open(const QString& connectionString) {
    auto connection = Ado::Connection::Open(connectionString);
    if (!connection)
        return DatabaseFailure(connection.reason());
    return Catalog(std::move(*connection));
}

std::optional<ShownNames> Names(const Table& table, SchemaKind kind) {
    const bool views = kind == SchemaKind::Views;
    if (IsBlank(table.Name) || table.Type != (views ? "VIEW" : "TABLE"))
        return std::nullopt;
    return ShownNames{views ? table.Name : Trim(table.Name), table.Name};
}

QStringList Cells(const Column& column) {
    return {column.Name, AdoTypeName(column.Type),
            IsNumericAdoType(column.Type) ? QString::number(column.Precision) : SizeCell(column.DefinedSize),
            ListCell({IsFlagSet(column.Attributes, Column::Fixed) ? "Fixed" : "", NullsWord(column)})};
}

constexpr BackEnd backEnd{.open = Open,
                          .tablesIncludeViews = true,
                          .listsViewColumns = false,
                          .reportsFailedCount = false,
                          .shownNames = Names,
                          .cells = Cells};

}  // namespace Adox

Result<SchemaListing> ListTables(const BackEnd& backEnd, const std::shared_ptr<Catalog>& catalog,
                                 const SchemaRequest& request) {
    auto tables = catalog->Tables();
    if (!tables)
        return tables.failure();
    const bool views = request.kind == SchemaKind::Views;
    if (views || !backEnd.tablesIncludeViews)
        tables->removeIf([views](const Table& table) { return table.isView() != views; });

    const bool counts = request.countsColumns && (!views || backEnd.listsViewColumns);
    const auto item = [=, kind = request.kind,
                       all = *tables](qsizetype position) -> Result<std::optional<SchemaItem>> {
        const Table& table = all[position];
        const auto names = backEnd.shownNames(table, kind);
        if (!names)
            return std::nullopt;
        const Result<qsizetype> columns = counts ? catalog->ColumnCount(table) : Failure{};
        if (counts && !columns && backEnd.reportsFailedCount)
            return columns.failure();
        return SchemaItem{
            {names->row, views ? "View" : "Table", columns ? QString::number(*columns) : "(Unknown)"},
            views ? "dbview" : "dbtable",
            {table.Owner, table.Name},
            names->node};
    };
    return SchemaListing{.count = tables->size(), .item = item};
}

Result<SchemaListing> ListColumns(const BackEnd& backEnd, const Catalog& catalog,
                                  const SchemaRequest& request) {
    if (request.kind == SchemaKind::ViewColumns && !backEnd.listsViewColumns)
        return SchemaListing{};
    const auto columns = catalog.Columns(request.table);
    if (!columns)
        return columns.failure();
    const auto item = [cells = backEnd.cells,
                       all = *columns](qsizetype position) -> Result<std::optional<SchemaItem>> {
        if (IsBlank(all[position].Name))
            return std::nullopt;
        return SchemaItem{cells(all[position]), "dbfield"};
    };
    return SchemaListing{.count = columns->size(), .item = item};
}

}  // namespace

Result<SchemaListing> OpenSchemaListing(const SchemaRequest& request) {
    const BackEnd& backEnd = request.provider == DP_SQL_SERVER_SQLDMO ? SqlDmo::backEnd : Adox::backEnd;
    auto catalog = backEnd.open(request.connectionString);
    if (!catalog)
        return catalog.failure();
    auto listing = request.kind == SchemaKind::Tables || request.kind == SchemaKind::Views
                       ? ListTables(backEnd, std::make_shared<Catalog>(std::move(*catalog)), request)
                       : ListColumns(backEnd, *catalog, request);
    if (!listing && !backEnd.reportsFailedCount)
        return SchemaListing{.supported = false};
    return listing;
}
