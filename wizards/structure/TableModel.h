#pragma once

#include "platform/utility/Colors.h"

#include <vector>

/// Columns and rows count from 1.
struct CellPosition {
    int column = 1;
    int row = 1;

    bool operator==(const CellPosition&) const = default;
};

/// What the user says of a cell, as typed.
struct CellAttributes {
    QString Content;
    bool Header = false;
    QString Align;
    QString VAlign;
    bool NoWrap = false;
    QString Width;
    bool BGColorOn = false;
    ColorValue BGColor = Colors::Silver;
};

struct TableCell : CellAttributes {
    bool Hidden = false;  // covered by the span of its owner
    int OwnerCol = 0;
    int OwnerRow = 0;
    int Colspan = 1;
    int Rowspan = 1;
};

/// The grid. Every operation keeps this true: the area of a cell's spans lies inside the grid,
/// and each other position in it is hidden, has spans of 1 and names that cell as its owner.
class TableModel {
public:
    static constexpr int MaxCells = 1'000'000;

    explicit TableModel(int columns = 2, int rows = 2);

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    bool contains(CellPosition position) const {
        return position.column <= m_columns && position.row <= m_rows;
    }

    const TableCell& cell(CellPosition position) const { return Cells[index(position)]; }
    CellAttributes& attributes(CellPosition position) { return Cells[index(position)]; }
    /// The cell that is seen at a position: the one there, or the one whose span covers it.
    CellPosition ownerOf(CellPosition position) const;

    /// Spans that cross a new edge are cut.
    void resize(int columns, int rows);

    // How far a cell can span before it meets the edge, a covered cell or one that spans.
    int maxColspan(CellPosition position) const;
    int maxRowspan(CellPosition position) const;
    // Within those limits. A cell that is uncovered again has the attributes that it had.
    void setColspan(CellPosition position, int span);
    void setRowspan(CellPosition position, int span);

private:
    size_t index(CellPosition position) const;
    bool isFree(CellPosition topLeft, int columns, int rows) const;
    void setSpans(CellPosition owner, int colspan, int rowspan);
    void setCovered(CellPosition owner, bool covered);

    int m_columns;
    int m_rows;
    std::vector<TableCell> Cells;  // row by row
};
