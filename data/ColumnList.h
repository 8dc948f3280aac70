#pragma once

#include "data/SchemaLoader.h"

#include <QTreeWidget>

/// The query builder's list of the columns of a table or a view, under a first row that stands for all of
/// them.
class ColumnList : public QTreeWidget {
public:
    explicit ColumnList(NVImageList images);

    /// Empties the list, and lists the columns of the table or view that the node stands for, if any. The
    /// columns of a view are known only through SQL-DMO.
    void listColumns(const QTreeWidgetItem* node, bool isView, DATA_PROVIDERS provider);
    /// What a double click on a row inserts: the column's name as SQL writes it, after its table's unless
    /// `alone`.
    QString insertion(const QTreeWidgetItem* row, bool alone) const;

private:
    NVImageList m_ImageList;
    QString m_listedTable;  // whose columns the list shows, as it is written in SQL
};
