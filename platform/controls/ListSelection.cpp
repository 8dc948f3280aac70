/*
 * Sets up lists with multiple selection and converts between Qt's selection ranges and one flag
 * per row. SelectedRows and SetSelectedRows are each other's inverse, so a selection can be read,
 * kept and put back as long as the rows stay the same.
 */
#include "platform/controls/ListSelection.h"

#include "platform/controls/Controls.h"

void MakeMultiSelectList(QTreeView* list) {
    ListViewInit(list);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Both go by ranges: row by row, Qt takes a time that grows with the square of the rows.

std::vector<bool> SelectedRows(const QTreeView* list) {
    std::vector<bool> selected(list->model()->rowCount());
    // A range over rows 2 to 4 has top 2 and height 3, and sets flags 2, 3 and 4.
    for (const QItemSelectionRange& range : list->selectionModel()->selection())
        std::fill_n(selected.begin() + range.top(), range.height(), true);
    return selected;
}

void SetSelectedRows(QTreeView* list, const std::vector<bool>& selected) {
    const auto index = [&](auto place) {
        return list->model()->index(static_cast<int>(place - selected.begin()), 0);
    };
    QItemSelection selection;
    // Each round turns one run of set flags into one range: 0 1 1 0 1 gives rows 1 to 2, then row
    // 4. With no flag set the loop does not run, and the empty selection clears the list.
    for (auto first = std::ranges::find(selected, true); first != selected.end();) {
        const auto end = std::find(first, selected.end(), false);
        // `end` is one past the run, hence the step back. The range reaches to the last column, so
        // that whole rows are selected.
        selection.select(index(first), index(end - 1).siblingAtColumn(list->model()->columnCount() - 1));
        first = std::find(end, selected.end(), true);
    }
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

Item SelectButtons(QTreeView* list, const QString& suffix) {
    QPushButton* all = Button("cmdSelectAll" + suffix, "Select &All");
    QPushButton* none = Button("cmdSelectNone" + suffix, "Select N&one");
    OnClick(all, [list] { list->selectAll(); });
    OnClick(none, [list] { list->clearSelection(); });
    return Row{all, none};
}

Item WithSelectButtons(QTreeView* list, const QString& suffix) {
    return Column{list, Row{Stretch{}, SelectButtons(list, suffix)}};
}
