#pragma once

#include "data/SchemaLoader.h"

#include <QTreeWidget>

/// The query builder's tree. "Tables" and "Views" are read from the database each time they are opened.
class SchemaTree : public QTreeWidget {
public:
    SchemaTree(NVImageList images, bool withViews);

    bool isView(const QTreeWidgetItem* node) const { return m_views && node->parent() == m_views; }

    /// Runs when the user has clicked a node, or moved to it with the keys.
    std::function<void(const QTreeWidgetItem* node)> NodeClick = [](const QTreeWidgetItem*) {};

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTreeWidgetItem* addRoot(const QString& text, const QString& picture);
    void fill(QTreeWidgetItem* node);

    NVImageList m_ImageList;
    QTreeWidgetItem* m_views = nullptr;
    bool m_filling = false;
};
