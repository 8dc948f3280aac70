/*
 * Checks that table import grows evenly with the cells, and that drawing depends on the visible
 * cells and not on the size of the table.
 */
#include "bench/Targets.h"
#include "wizards/structure/TableGrid.h"
#include "wizards/structure/TableHtml.h"
#include "wizards/structure/TableImport.h"

#include <QScrollArea>

namespace {

Timed ParseAndGenerate(int rows) {
    return [rows](benchmark::State& state) {
        const QString data = (QString("some value,").repeated(20) + "\r\n").repeated(rows);
        for (auto _ : state)
            benchmark::DoNotOptimize(BuildTableHtml(*ParseTableData(data, DataFormats[0]), {}));
    };
}

Timed Draw(int columns, int rows) {
    return [columns, rows](benchmark::State& state) {
        const TableModel table(columns, rows);
        QScrollArea area;
        auto* grid = new TableGrid(table);
        grid->redraw({});
        area.setWidget(grid);
        area.setWidgetResizable(true);
        area.resize(600, 300);
        // Renders what the 600 x 300 area shows. The large table has 998,001 cells against 1,800,
        // so a ratio near 1 means that hidden cells cost next to nothing.
        for (auto _ : state)
            benchmark::DoNotOptimize(area.grab());
    };
}

const Ratio parsing("Table: parsing and generating ten times the cells", 13, ParseAndGenerate(10'000),
                    ParseAndGenerate(1'000));
const Ratio drawing("Table: drawing 999 x 999 cells / 60 x 30, which just fill the box", 1.2, Draw(999, 999),
                    Draw(60, 30));

}  // namespace
