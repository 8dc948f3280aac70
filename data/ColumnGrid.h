#pragma once

#include <QTableWidget>

/// The SQL wizard's output columns, held in memory only. Filling in its last row starts another.
class ColumnGrid : public QTableWidget {
public:
    ColumnGrid();

private:
    void AddNew();
};
