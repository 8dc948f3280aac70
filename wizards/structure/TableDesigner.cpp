/*
 * Ties the spinners, the drawn grid and the selection to one table model. An edit in a spinner
 * changes the model first; showGrid() then sets spinners and drawing from what the model holds, so
 * a value that the model has limited shows as limited. SelectCell() has the old cell's entries
 * kept before it shows the new cell, while tableReplaced() drops the selection without that.
 */
#include "wizards/structure/TableDesigner.h"

namespace {

constexpr int UsualMaxCount = 999;

void ShowNumber(QSpinBox* spinner, int value, int minimum, int maximum) {
    // Without the blocker, setting a value would run the handlers for the user's edits, which end
    // in showGrid() and so come back here.
    const QSignalBlocker notAnEdit(spinner);
    spinner->setRange(minimum, maximum);
    spinner->setValue(value);
}

/// The range grows to fit imported data, but never lets the grid pass its limit.
void ShowCount(QSpinBox* spinner, int count, int otherCount) {
    // The present maximum counts too, so that a widened range does not shrink just because the
    // count goes down. With 2000 rows, the columns stop at 1000000 / 2000 = 500, below the usual
    // 999.
    ShowNumber(
        spinner, count, 1,
        std::min(std::max({UsualMaxCount, count, spinner->maximum()}), TableModel::MaxCells / otherCount));
}

}  // namespace

TableDesigner::TableDesigner(TableModel& table)
    : picSample(Named<TableGrid>("picSample", table)), m_table(table) {
    scrollArea->setWidget(picSample);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFocusPolicy(Qt::NoFocus);
    picSample->setFocusPolicy(Qt::ClickFocus);  // so that a click completes a number still being typed
    for (QSpinBox* spinner : {vsbColumns, vsbRows, vsbColspan, vsbRowspan})
        SetBold(spinner);

    picSample->onPress = [this](CellPosition position) {
        SelectCell(position);
        if (afterPress)
            afterPress();
    };
    for (QSpinBox* count : {vsbColumns, vsbRows})
        connect(count, &QSpinBox::valueChanged, this, [this] { resizeTable(); });
    // The span spinners are disabled while nothing is selected, so the handlers can rely on a
    // selected cell.
    connect(vsbColspan, &QSpinBox::valueChanged, this, [this](int span) {
        m_table.setColspan(*m_selected, span);
        showGrid();
    });
    connect(vsbRowspan, &QSpinBox::valueChanged, this, [this](int span) {
        m_table.setRowspan(*m_selected, span);
        showGrid();
    });
    showGrid();
}

void TableDesigner::SelectCell(std::optional<CellPosition> position) {
    keepSelectedCell();
    // A position under a span selects the cell that covers it, so a hidden cell is not selected.
    m_selected = position ? std::optional(m_table.ownerOf(*position)) : std::nullopt;
    if (m_selected && showCell)
        showCell(m_table.cell(*m_selected));
    showGrid();
}

void TableDesigner::keepSelectedCell() {
    if (m_selected && m_table.contains(*m_selected) && keepCell)
        keepCell(*m_selected);
}

void TableDesigner::tableReplaced() {
    m_selected.reset();
    showGrid();
}

void TableDesigner::showGrid() {
    ShowCount(vsbColumns, m_table.columns(), m_table.rows());
    ShowCount(vsbRows, m_table.rows(), m_table.columns());
    if (m_selected) {
        ShowNumber(vsbColspan, m_table.cell(*m_selected).Colspan, 1, m_table.maxColspan(*m_selected));
        ShowNumber(vsbRowspan, m_table.cell(*m_selected).Rowspan, 1, m_table.maxRowspan(*m_selected));
    } else {
        ShowNumber(vsbColspan, 0, 0, 0);
        ShowNumber(vsbRowspan, 0, 0, 0);
    }
    vsbColspan->setEnabled(m_selected.has_value());
    vsbRowspan->setEnabled(m_selected.has_value());
    picSample->redraw(m_selected);
}

void TableDesigner::resizeTable() {
    m_table.resize(vsbColumns->value(), vsbRows->value());
    // The table already has its new size here, so a selection that is now off the grid has to
    // become none before it is looked up.
    SelectCell(m_selected && m_table.contains(*m_selected) ? m_selected : std::nullopt);
}
