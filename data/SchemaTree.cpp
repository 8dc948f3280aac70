#include "data/SchemaTree.h"

#include <QScopedValueRollback>

SchemaTree::SchemaTree(NVImageList images, bool withViews) : m_ImageList(std::move(images)) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    addRoot("Tables", "dbtables");
    if (withViews)
        m_views = addRoot("Views", "dbviews");

    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { fill(node); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* node) { qDeleteAll(node->takeChildren()); });
    connect(this, &QTreeWidget::itemClicked, this, [this](const QTreeWidgetItem* node) { NodeClick(node); });
}

QTreeWidgetItem* SchemaTree::addRoot(const QString& text, const QString& picture) {
    auto* root = new QTreeWidgetItem(this, {text});
    root->setIcon(0, m_ImageList.icon(picture));
    root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return root;
}

void SchemaTree::fill(QTreeWidgetItem* node) {
    if (node->parent() || m_filling)
        return;
    const QScopedValueRollback filling(m_filling, true);
    LoadSchemaItems(node, node == m_views ? SchemaKind::Views : SchemaKind::Tables, m_ImageList);
}

void SchemaTree::keyPressEvent(QKeyEvent* event) {
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() && currentItem() != before)
        NodeClick(currentItem());
}
