#pragma once

#include "site/PublishList.h"

#include <QTreeView>

/// The list of the files to publish, which a click on a header sorts.
class PublishFileView : public QTreeView {
public:
    explicit PublishFileView(const NVImageList& hostPictures);

    /// In the order of their names, all selected.
    void setItems(PublishItems items);
    /// In the order that they stand.
    PublishItems selectedItems() const;

    void loadColumnWidths(const HostObject& host);
    void saveColumnWidths(const HostObject& host) const;

protected:
    /// The texts of the names and the dates go on over the room to their right: the empty part of the cell
    /// beside them, and the list's width beyond its last column.
    void paintEvent(QPaintEvent* event) override;

private:
    class Model;
    class Spilling;

    int roomRightOf(const QModelIndex& cell) const;

    void ListViewSortByColumn(int column, Qt::SortOrder order);

    Model* m_model;
    Spilling* m_spilling;
};
