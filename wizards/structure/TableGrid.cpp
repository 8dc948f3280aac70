/*
 * Draws the table model as evenly spaced boxes and turns a mouse press back into a cell position.
 * Drawing and hit testing share the whole-pixel pitch() that follows from the widget's present
 * size, so a press finds the cell that is seen there.
 */
#include "wizards/structure/TableGrid.h"

#include "wizards/structure/DesignerBox.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int Border = 2;
constexpr int SmallestPitch = 10;
}  // namespace

void TableGrid::redraw(std::optional<CellPosition> selected) {
    m_selected = selected;
    setMinimumSize(m_table.columns() * SmallestPitch + Border, m_table.rows() * SmallestPitch + Border);
    update();
}

/// From one cell to the next, gap included.
QSize TableGrid::pitch() const {
    // At least 1 each way, because positionAt() divides by it.
    return QSize((width() - Border) / m_table.columns(), (height() - Border) / m_table.rows())
        .expandedTo({1, 1});
}

CellPosition TableGrid::positionAt(QPoint point) const {
    // Whole-pixel steps leave a strip over at the right and bottom, which the clamp gives to the
    // last column or row. With a width of 202 and 3 columns the step is 66, and x = 200 gives 200
    // / 66 + 1 = 4, clamped to 3.
    return {std::clamp(point.x() / pitch().width() + 1, 1, m_table.columns()),
            std::clamp(point.y() / pitch().height() + 1, 1, m_table.rows())};
}

QRect TableGrid::outlineOf(CellPosition position) const {
    const TableCell& cell = m_table.cell(position);
    const QSize step = pitch();
    // With a step of 66, column 1 covers pixels 1 to 65 and column 2 starts at 67, which leaves a
    // gap of one pixel.
    return {(position.column - 1) * step.width() + 1, (position.row - 1) * step.height() + 1,
            cell.Colspan * step.width() - 1, cell.Rowspan * step.height() - 1};
}

void TableGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const CellPosition first = positionAt(event->rect().topLeft());
    const CellPosition last = positionAt(event->rect().bottomRight());
    for (int row = first.row; row <= last.row; ++row) {
        for (int column = first.column; column <= last.column; ++column) {
            // A cell that spans is drawn once, at the first of its positions that is in sight.
            const CellPosition owner = m_table.ownerOf({column, row});
            // If the repainted part starts in column 3 and the owner stands in column 2, the cell
            // is drawn at column 3, with its whole outline.
            if (column != std::max(owner.column, first.column) || row != std::max(owner.row, first.row))
                continue;
            DrawDesignerBox(painter, outlineOf(owner), palette(), owner == m_selected);
        }
    }
}

void TableGrid::mousePressEvent(QMouseEvent* event) { onPress(positionAt(event->position().toPoint())); }
