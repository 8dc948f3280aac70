#pragma once

#include "platform/controls/Controls.h"
#include "wizards/structure/TableGrid.h"

#include <QScrollArea>
#include <QSpinBox>

#include <functional>
#include <optional>

/// The grid designer: the drawn grid in its scroll area, the spinners of the counts of columns and rows and
/// of the spans of the selected cell, and the selection. It edits the table that it is given; what the user
/// says of a cell stays with the form, which hears when the selection moves.
class TableDesigner : public QObject {
public:
    explicit TableDesigner(TableModel& table);

    std::optional<CellPosition> selected() const { return m_selected; }
    /// Keeps the cell selected so far, then selects the cell that is seen at the position; none for nothing.
    void SelectCell(std::optional<CellPosition> position);
    /// Hands the selected cell to `keepCell`, unless the grid was made smaller than its place.
    void keepSelectedCell();
    /// After the table was replaced: nothing is selected, and nothing of the old selection is kept.
    void tableReplaced();

    /// Where the user's entries for a cell go, and where those of a cell that is selected come from.
    std::function<void(CellPosition)> keepCell;
    std::function<void(const CellAttributes&)> showCell;
    /// After a press on the grid has selected a cell.
    std::function<void()> afterPress;

    TableGrid* const picSample;
    QScrollArea* const scrollArea = new QScrollArea(ControlNursery::place());  ///< what pages show
    QSpinBox* const vsbColumns = Spinner("vsbColumns", 1, 999, 2);
    QSpinBox* const vsbRows = Spinner("vsbRows", 1, 999, 2);
    QSpinBox* const vsbColspan = Spinner("vsbColspan", 1, 999, 1);
    QSpinBox* const vsbRowspan = Spinner("vsbRowspan", 1, 999, 1);

private:
    void showGrid();
    void resizeTable();

    TableModel& m_table;
    std::optional<CellPosition> m_selected;
};
