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

private:
    class Model;

    void ListViewSortByColumn(int column, Qt::SortOrder order);

    Model* m_model;
};
