/*
 * Writes a table model as HTML, with a TR for each row and a TD or TH for each cell that is not
 * hidden. Hidden cells are passed over because the COLSPAN or ROWSPAN of their owner already fills
 * their places; a tag for them would push the rest of the row to the right.
 */
#include "wizards/structure/TableHtml.h"

#include "core/StartTag.h"
#include "platform/utility/Text.h"

namespace {

QString TableTag(const TableAttributes& table) {
    return StartTag("TABLE")
        .bare("BORDER", table.border)
        .bare("WIDTH", table.width)
        .quoted("ALIGN", table.align)
        .bare("CELLSPACING", table.cellspacing)
        .bare("CELLPADDING", table.cellpadding)
        .quoted("FRAME", table.frame)
        .quoted("RULES", table.rules)
        .color("BGCOLOR", table.background)
        .color("BORDERCOLOR", table.borderColor)
        .text();
}

// HTML takes a missing span as 1, so a span of 1 gives an empty text instead of a number.
QString SpanText(int span) { return span > 1 ? QString::number(span) : QString(); }

QString CellHtml(const TableCell& cell, CellPosition position, EmptyCells emptyCells) {
    const char* name = cell.Header ? "TH" : "TD";
    const QString tag = StartTag(name)
                            .bare("WIDTH", cell.Width)
                            .bare("COLSPAN", SpanText(cell.Colspan))
                            .bare("ROWSPAN", SpanText(cell.Rowspan))
                            .quoted("ALIGN", cell.Align)
                            .quoted("VALIGN", cell.VAlign)
                            .flag("NOWRAP", cell.NoWrap)
                            .color("BGCOLOR", cell.BGColorOn ? std::optional(cell.BGColor) : std::nullopt)
                            .text();
    QString body;
    if (!IsBlank(cell.Content))
        body = u'\t' + Trim(cell.Content) + CrLf;
    else if (emptyCells == EmptyCells::GetSampleText)
        body = QString("[Cell %1, %2]").arg(position.row).arg(position.column);
    return u'\t' + tag + CrLf + body + "\t</" + name + u'>' + CrLf;
}

}  // namespace

QString BuildTableHtml(const TableModel& table, const TableAttributes& attributes, EmptyCells emptyCells) {
    QString html = TableTag(attributes) + CrLf;
    for (int row = 1; row <= table.rows(); ++row) {
        // A row whose cells are all hidden still gets its TR, since the ROWSPAN values above it
        // count that row.
        html += "<TR>\r\n";
        for (int column = 1; column <= table.columns(); ++column)
            if (const TableCell& cell = table.cell({column, row}); !cell.Hidden)
                html += CellHtml(cell, {column, row}, emptyCells);
        html += "</TR>\r\n";
    }
    html += "</TABLE>\r\n";
    return html;
}
