#pragma once

#include "wizards/structure/TableModel.h"

#include <QWidget>

#include <functional>
#include <optional>

/// The drawn grid. It never gets so small that a cell could not be clicked, so it belongs in a scroll area;
/// only the cells in sight are drawn.
class TableGrid : public QWidget {
public:
    explicit TableGrid(const TableModel& table) : m_table(table) {}

    /// To be called after every change of the table or the selection.
    void redraw(std::optional<CellPosition> selected);

    /// Gets the position under a press of any mouse button.
    std::function<void(CellPosition)> onPress;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QSize pitch() const;
    CellPosition positionAt(QPoint point) const;
    QRect outlineOf(CellPosition position) const;

    const TableModel& m_table;
    std::optional<CellPosition> m_selected;
};
