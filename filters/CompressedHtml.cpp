#include "filters/CompressedHtml.h"

#include "core/TagScanner.h"
#include "filters/TextBuilder.h"

std::optional<QString> CompressHtml(QStringView page, const ReportProgress& report) {
    TextBuilder output(page.size());
    ProgressMeter meter(report, page.size());
    TagScanner scanner(page);
    bool pendingSpace = true;  // only text changes it, so spaces collapse across tags
    while (const auto piece = scanner.next()) {
        if (piece->kind == PieceKind::Text && piece->end() < page.size()) {
            output.addCollapsed(piece->text, IsHtmlSpace, pendingSpace);
            pendingSpace = IsHtmlSpace(piece->text.back());
        } else {
            output += piece->text;
        }
        if (!meter.mayGoOn(piece->end()))
            return std::nullopt;
    }
    return std::move(output).take();
}
