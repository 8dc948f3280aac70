/*
 * Stores the grid as one vector in which covered cells stay in place, hidden, under the span of
 * their owner. Changes of a span go through setSpans(), which uncovers the old area and covers the
 * new one. setCovered() checks nothing itself: it relies on the limits from maxColspan() and
 * maxRowspan(), which let a span grow over free cells only.
 */
#include "wizards/structure/TableModel.h"

#include <algorithm>

TableModel::TableModel(int columns, int rows)
    : m_columns(columns), m_rows(rows), Cells(static_cast<size_t>(columns) * rows) {}

size_t TableModel::index(CellPosition position) const {
    // In a grid of 4 columns, column 3 of row 2 is at (2 - 1) * 4 + 3 - 1 = 6.
    return static_cast<size_t>(position.row - 1) * m_columns + position.column - 1;
}

CellPosition TableModel::ownerOf(CellPosition position) const {
    const TableCell& there = cell(position);
    return there.Hidden ? CellPosition{there.OwnerCol, there.OwnerRow} : position;
}

void TableModel::resize(int columns, int rows) {
    TableModel resized(columns, rows);
    for (int row = 1; row <= std::min(rows, m_rows); ++row) {
        for (int column = 1; column <= std::min(columns, m_columns); ++column) {
            TableCell& kept = resized.Cells[resized.index({column, row})];
            kept = std::move(Cells[index({column, row})]);
            // A cell in column 3 that spans 3 keeps 4 - 3 + 1 = 2 when the grid is cut to 4
            // columns. Owners stand above or to the left of what they cover, so a covered cell
            // that stays keeps its owner.
            kept.Colspan = std::min(kept.Colspan, columns - column + 1);
            kept.Rowspan = std::min(kept.Rowspan, rows - row + 1);
        }
    }
    *this = std::move(resized);
}

bool TableModel::isFree(CellPosition topLeft, int columns, int rows) const {
    for (int row = topLeft.row; row < topLeft.row + rows; ++row) {
        for (int column = topLeft.column; column < topLeft.column + columns; ++column) {
            // Being off the grid counts as not free, which is what ends the loops in maxColspan()
            // and maxRowspan() at the edge.
            if (!contains({column, row}))
                return false;
            const TableCell& there = cell({column, row});
            if (there.Hidden || there.Colspan > 1 || there.Rowspan > 1)
                return false;
        }
    }
    return true;
}

int TableModel::maxColspan(CellPosition position) const {
    int span = cell(position).Colspan;
    // Tries one more column at a time, over all the rows that the cell spans: one taken position
    // in any of them stops it.
    while (isFree({position.column + span, position.row}, 1, cell(position).Rowspan))
        ++span;
    return span;
}

int TableModel::maxRowspan(CellPosition position) const {
    int span = cell(position).Rowspan;
    while (isFree({position.column, position.row + span}, cell(position).Colspan, 1))
        ++span;
    return span;
}

void TableModel::setColspan(CellPosition position, int span) {
    setSpans(position, std::clamp(span, 1, maxColspan(position)), cell(position).Rowspan);
}

void TableModel::setRowspan(CellPosition position, int span) {
    setSpans(position, cell(position).Colspan, std::clamp(span, 1, maxRowspan(position)));
}

void TableModel::setSpans(CellPosition owner, int colspan, int rowspan) {
    // Has to come before the new spans are stored, because setCovered() reads the area from the
    // owner. Otherwise the cells that a smaller span gives up would stay hidden.
    setCovered(owner, false);
    Cells[index(owner)].Colspan = colspan;
    Cells[index(owner)].Rowspan = rowspan;
    setCovered(owner, true);
}

void TableModel::setCovered(CellPosition owner, bool covered) {
    const TableCell& spanning = cell(owner);
    for (int row = owner.row; row < owner.row + spanning.Rowspan; ++row) {
        for (int column = owner.column; column < owner.column + spanning.Colspan; ++column) {
            TableCell& there = Cells[index({column, row})];
            // The owner lies in its own area, and comparing addresses keeps it visible. The owner
            // fields are set either way, but ownerOf() reads them only for a hidden cell.
            there.Hidden = covered && &there != &spanning;
            there.OwnerCol = owner.column;
            there.OwnerRow = owner.row;
        }
    }
}
