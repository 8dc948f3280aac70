#pragma once

// Lists the schema of the host's current data connection. Each call has a connection of its own, reports its
// own failures, and adds to what its target already holds.

#include "data/SchemaListing.h"
#include "platform/com/ImageList.h"

#include <QDateTime>

class QTreeWidget;
class QTreeWidgetItem;

/// Tables or views, as children of a tree's node.
void LoadSchemaItems(QTreeWidgetItem* ParentNode, SchemaKind kind, const NVImageList& Images);
/// Tables, views or the columns of `table`, as rows of a list.
void LoadSchemaItems(QTreeWidget* TargetList, SchemaKind kind, const NVImageList& Images,
                     const Ado::TableName& table = {});

/// The table or view that a node stands for, if any.
std::optional<Ado::TableName> TableOfNode(const QTreeWidgetItem* node);

/// Hands each item to `add`, asking the user first when they are many, and again when it takes long. The
/// items before a failure stay added.
Status ForEachSchemaItem(const SchemaListing& listing, SchemaKind kind,
                         const std::function<void(const SchemaItem&)>& add,
                         const std::function<qint64()>& secondsNow = QDateTime::currentSecsSinceEpoch);
