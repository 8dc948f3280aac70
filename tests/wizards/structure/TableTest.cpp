/*
 * Checks the table model with its spans, the import of delimited text into it and the HTML written
 * from it. Cells are addressed by column, then row, both counted from 1. A span belongs to its top
 * left cell, and the cells it covers are hidden but keep their content.
 */
#include "tests/support/Printers.h"
#include "wizards/structure/TableHtml.h"
#include "wizards/structure/TableImport.h"

#include <random>

namespace {

// These names depend on the order of the formats in DataFormats.
const DataFormat& Commas = DataFormats[0];
const DataFormat& Lines = DataFormats[1];
const DataFormat& Tabs = DataFormats[2];

/// The contents, as "a|b/c|d".
QString Contents(const TableModel& table) {
    QStringList rows;
    for (int row = 1; row <= table.rows(); ++row) {
        QStringList cells;
        for (int column = 1; column <= table.columns(); ++column)
            cells << table.cell({column, row}).Content;
        rows << cells.join(u'|');
    }
    return rows.join(u'/');
}

/// The areas of the visible cells must tile the grid, and each covered position must name its owner.
bool SpansAreSound(const TableModel& table) {
    int area = 0;
    for (int row = 1; row <= table.rows(); ++row) {
        for (int column = 1; column <= table.columns(); ++column) {
            const TableCell& cell = table.cell({column, row});
            if (cell.Hidden && cell.Colspan * cell.Rowspan != 1)
                return false;
            // Walks the covered positions row by row: in a span two columns wide, step 3 is one to
            // the right and one down. Hidden cells add no area.
            for (int i = 0; !cell.Hidden && i < cell.Colspan * cell.Rowspan; ++i, ++area) {
                const CellPosition covered{column + i % cell.Colspan, row + i / cell.Colspan};
                if (!table.contains(covered) || table.ownerOf(covered) != CellPosition{column, row})
                    return false;
            }
        }
    }
    // Each position has one owner, so none was counted twice. An equal area then means that none
    // was left out.
    return area == table.columns() * table.rows();
}

TEST(TableModel, ASpanStopsAtTheEdgeAndAtOtherSpans) {
    TableModel table(3, 3);
    EXPECT_EQ(table.maxColspan({1, 1}), 3);
    table.setRowspan({2, 1}, 2);
    // The span in column 2 covers rows 1 and 2, so cells to its left cannot widen in those rows,
    // while row 3 is free. A cell's own span does not limit it, which is why its greatest rowspan
    // is still 3.
    EXPECT_EQ(table.maxColspan({1, 1}), 1);
    EXPECT_EQ(table.maxColspan({1, 2}), 1);
    EXPECT_EQ(table.maxColspan({1, 3}), 3);
    EXPECT_EQ(table.maxRowspan({2, 1}), 3);
}

TEST(TableModel, CoveredCellsComeBackAsTheyWereAndShrinkingCutsSpans) {
    TableModel table = *ParseTableData(u"a,b,c", Commas);
    table.setColspan({1, 1}, 3);
    // The span of 3 is cut to 2 and column 3 is lost. Removing the span then shows b again, and
    // the added row is empty.
    table.resize(2, 2);
    EXPECT_EQ(table.cell({1, 1}).Colspan, 2);
    table.setColspan({1, 1}, 1);
    EXPECT_FALSE(table.cell({2, 1}).Hidden);
    EXPECT_EQ(Contents(table), "a|b/|");
}

TEST(TableModel, SpansStaySoundUnderRandomOperations) {
    std::mt19937 random(7);
    const auto upTo = [&](int limit) { return 1 + static_cast<int>(random() % limit); };
    TableModel table;
    for (int operation = 0; operation < 20'000; ++operation) {
        // Spans are set on visible cells, so a covered position is first traced to its owner.
        const CellPosition cell = table.ownerOf({upTo(table.columns()), upTo(table.rows())});
        const int kind = upTo(11);
        // One operation in eleven resizes, on average, and the others are shared evenly between
        // column and row spans. The wanted spans may reach past the edge or into other spans,
        // which the model has to prevent.
        if (kind == 1)
            table.resize(upTo(8), upTo(8));
        else if (kind % 2 == 0)
            table.setColspan(cell, upTo(4));
        else
            table.setRowspan(cell, upTo(4));
        ASSERT_TRUE(SpansAreSound(table)) << operation;
    }
}

// Blank lines are skipped and short rows are filled up to the widest. Blanks before the very first
// cell go, but those around b stay. Quotes do not protect a comma, and a leading tab makes an
// empty first cell.
TEST(TableImport, SplitsDataIntoRowsAndCells) {
    const struct {
        const DataFormat& format;
        QString data, contents;
    } cases[] = {
        {Commas, "a,b\r\nc\r\n \r\nd,e,f\r\n", "a|b|/c||/d|e|f"},
        {Commas, "  a, b ,\r\n,c\r\nd,,e", "a| b |/|c|/d||e"},
        {Commas, "\"a,b\"", "\"a|b\""},
        {Tabs, "\ta\r\nb,c\td", "|a/b,c|d"},
        {Lines, SampleData(Lines), "Row 1 Column 1|Row 1 Column 2/Row 2 Column 1|Row 2 Column 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Contents(*ParseTableData(c.data, c.format)), c.contents) << c.data;
}

TEST(TableImport, RefusesNoDataAndMoreThanAMillionCells) {
    EXPECT_EQ(ParseTableData(u" \r\n  \r\n", Commas).reason(),
              "Please enter data into the text box before continuing.");
    // Fewer than 5000 characters ask for over a million cells, because each of the 1000 rows is
    // filled up to the width of the first, which is at least 1001.
    const QString oneLongRow = QString("x,").repeated(1001) + QString("\r\ny").repeated(999);
    EXPECT_THAT(ParseTableData(oneLongRow, Commas).reason(), Has("more than a million cells"));
}

TEST(TableHtml, WritesEveryAttributeInOrder) {
    TableModel table(2, 2);
    table.attributes({1, 1}) = {" <B>Name</B> ", true, " Left", "To\"p", true, " 50% ", true, Colors::Red};
    table.setColspan({1, 1}, 2);
    // One cell now covers the whole table, so the second row is written without cells.
    table.setRowspan({1, 1}, 2);
    EXPECT_EQ(
        BuildTableHtml(table,
                       {"1", " 80% ", "<%=a(\"x\")%>", "2", "3", "Box", "All", Colors::Silver, Colors::Blue}),
        "<TABLE BORDER=1 WIDTH=80% ALIGN=\"<%=a(\"x\")%>\" CELLSPACING=2 CELLPADDING=3 FRAME=\"Box\" "
        "RULES=\"All\" BGCOLOR=#C0C0C0 BORDERCOLOR=#0000FF>\r\n"
        "<TR>\r\n"
        "\t<TH WIDTH=50% COLSPAN=2 ROWSPAN=2 ALIGN=\"Left\" VALIGN=\"To&quot;p\" NOWRAP BGCOLOR=#FF0000>\r\n"
        "\t<B>Name</B>\r\n"
        "\t</TH>\r\n"
        "</TR>\r\n"
        "<TR>\r\n"
        "</TR>\r\n"
        "</TABLE>\r\n");
}

TEST(TableHtml, OnlyThePreviewFillsEmptyCells) {
    TableModel table(2, 1);
    // Content made of blanks counts as empty.
    table.attributes({2, 1}).Content = "  ";
    EXPECT_EQ(BuildTableHtml(table, {}),
              "<TABLE>\r\n<TR>\r\n\t<TD>\r\n\t</TD>\r\n\t<TD>\r\n\t</TD>\r\n</TR>\r\n</TABLE>\r\n");
    // The sample text names the row first, so the cell at column 2 in row 1 reads 1, 2.
    EXPECT_THAT(BuildTableHtml(table, {}, EmptyCells::GetSampleText),
                Has("\t<TD>\r\n[Cell 1, 2]\t</TD>\r\n"));
}

}  // namespace
