#pragma once

// What the schema loader shows, read through SQL-DMO or ADOX.

#include "platform/ado/Catalog.h"
#include "platform/com/PluginTypes.h"

enum class SchemaKind { Tables = 1, TableColumns = 3, Views = 4, ViewColumns = 5 };

struct SchemaRequest {
    DATA_PROVIDERS provider = DP_ODBC;
    QString connectionString;
    SchemaKind kind = SchemaKind::Tables;
    Ado::TableName table;       // whose columns are listed
    bool countsColumns = true;  // of each table or view
};

struct SchemaItem {
    QStringList cells;  // its name; then its type and its column count, or its type, size and attributes
    QString picture;
    Ado::TableName table;  // of a table or a view
    QString node;          // the text of a table's or a view's node in a tree
};

/// Keeps its connection open for as long as it lives.
struct SchemaListing {
    bool supported = true;  // false: the provider could not count the items
    qsizetype count = 0;    // with those that are left out
    /// Nothing for an item that is left out; a failure ends the listing.
    std::function<Result<std::optional<SchemaItem>>(qsizetype position)> item;
};

/// A failure's reason is the whole message for the user.
Result<SchemaListing> OpenSchemaListing(const SchemaRequest& request);
