#include "data/SchemaLoader.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/controls/Desktop.h"

#include <QTreeWidget>

namespace {

constexpr qsizetype MostItemsUnasked = 100;
constexpr int SecondsPerMinute = 60;

// A node keeps its table's name rather than its position, which moves when a query adds or drops a table.
constexpr int OwnerRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;

bool AcceptsSize(qsizetype count, SchemaKind kind) {
    const char* word = kind == SchemaKind::Tables ? "table" : kind == SchemaKind::Views ? "view" : "column";
    return count <= MostItemsUnasked ||
           AskYesNo(
               QString("This database contains %1 %2s.  Loading this amount of data may take some time.  "
                       "Would you like to continue?")
                   .arg(count)
                   .arg(word));
}

bool AcceptsLongRun(qsizetype next, qsizetype count, qint64 minutes) {
    DoEvents();
    return AskYesNo(
        QString("This query is taking a long time.  It has produced %1 of %2 results in %3 minutes "
                "thus far.  Would you still like to continue?")
            .arg(next)
            .arg(count)
            .arg(minutes));
}

/// False when the provider cannot list such items.
bool Load(SchemaRequest request, const std::function<void(const SchemaItem&)>& add) {
    const Hourglass hourglass;
    request.provider = Host().Plugin_CurrentDataProvider();
    request.connectionString = Host().Plugin_CurrentDataConnectionString();
    const auto listing = OpenSchemaListing(request);
    if (!Succeeded(listing))
        return true;
    std::ignore = Succeeded(ForEachSchemaItem(*listing, request.kind, add));
    return listing->supported;
}

QTreeWidgetItem* NewNode(const QString& text, const QIcon& picture) {
    auto* node = new QTreeWidgetItem({text});
    node->setIcon(0, picture);
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

}  // namespace

Status ForEachSchemaItem(const SchemaListing& listing, SchemaKind kind,
                         const std::function<void(const SchemaItem&)>& add,
                         const std::function<qint64()>& secondsNow) {
    if (!AcceptsSize(listing.count, kind))
        return {};
    const qint64 startMinute = secondsNow() / SecondsPerMinute;
    qint64 lastAsked = 0;
    for (qsizetype position = 0; position < listing.count; ++position) {
        const qint64 minutes = secondsNow() / SecondsPerMinute - startMinute;
        const bool isDue = minutes % 3 == 2 && std::exchange(lastAsked, minutes) != minutes;  // 2, 5, 8, ...
        if (isDue && !AcceptsLongRun(position + 1, listing.count, minutes))
            return {};
        const auto item = listing.item(position);
        if (!item)
            return item.failure();
        if (*item)
            add(**item);
    }
    return {};
}

void LoadSchemaItems(QTreeWidgetItem* ParentNode, SchemaKind kind, const NVImageList& Images) {
    QList<QTreeWidgetItem*> nodes;
    const bool supported = Load({.kind = kind, .countsColumns = false}, [&](const SchemaItem& item) {
        nodes << NewNode(item.node, Images.icon(item.picture));
        nodes.last()->setData(0, OwnerRole, item.table.Owner);
        nodes.last()->setData(0, NameRole, item.table.Name);
    });
    if (!supported)
        nodes << NewNode("Error: Not supported with this provider", Images.icon("error"));
    // All at once: the tree lays itself out anew for every node that is scrolled to.
    ParentNode->addChildren(nodes);
    if (!nodes.isEmpty())
        ParentNode->treeWidget()->scrollToItem(nodes.last());
}

void LoadSchemaItems(QTreeWidget* TargetList, SchemaKind kind, const NVImageList& Images,
                     const Ado::TableName& table) {
    QList<QTreeWidgetItem*> rows;
    Load({.kind = kind, .table = table}, [&](const SchemaItem& item) {
        rows << new QTreeWidgetItem(item.cells);
        rows.last()->setIcon(0, Images.icon(item.picture));
    });
    TargetList->addTopLevelItems(rows);
}

std::optional<Ado::TableName> TableOfNode(const QTreeWidgetItem* node) {
    if (!node || !node->data(0, NameRole).isValid())
        return std::nullopt;
    return Ado::TableName{node->data(0, OwnerRole).toString(), node->data(0, NameRole).toString()};
}
