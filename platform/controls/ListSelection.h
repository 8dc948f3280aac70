#pragma once

#include "platform/controls/Layout.h"

#include <QTreeView>

#include <vector>

// Long lists in which several rows can be selected.

void MakeMultiSelectList(QTreeView* list);

/// For each row whether it is selected.
std::vector<bool> SelectedRows(const QTreeView* list);
void SetSelectedRows(QTreeView* list, const std::vector<bool>& selected);

/// The list's buttons "cmdSelectAll" and "cmdSelectNone", whose names end with `suffix`.
Item SelectButtons(QTreeView* list, const QString& suffix = {});
/// The list above those buttons.
Item WithSelectButtons(QTreeView* list, const QString& suffix = {});

/// The elements that stand in the selected rows.
template <class Elements>
Elements SelectedOf(const Elements& elements, const QTreeView* list) {
    Elements chosen;
    auto element = elements.begin();
    for (const bool selected : SelectedRows(list)) {
        if (selected)
            chosen.push_back(*element);
        ++element;
    }
    return chosen;
}
