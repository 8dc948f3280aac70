#include "filters/CompressedHtml.h"

#include "core/TagScanner.h"

namespace {

/// Writes over the text that it is made from. Compressing never lengthens what it has read, so the writing
/// stays at or behind the reading, and each character is read before it can be written over.
class WrittenOver {
public:
    explicit WrittenOver(QChar* start) : m_start(start), m_end(start) {}

    void operator+=(QStringView text) { m_end = std::copy(text.begin(), text.end(), m_end); }

    /// Adds the text with one space for each run of white space; with `afterSpace`, a run at its start gives
    /// none.
    void addCollapsed(QStringView text, bool afterSpace) {
        for (const QChar character : text) {
            const bool space = IsHtmlSpace(character);
            *m_end = space ? QChar(u' ') : character;
            m_end += !(space && afterSpace);
            afterSpace = space;
        }
    }

    qsizetype size() const { return m_end - m_start; }

private:
    QChar* m_start;
    QChar* m_end;
};

}  // namespace

std::optional<qsizetype> CompressHtmlInPlace(QChar* page, qsizetype size, const ReportProgress& report) {
    const QStringView text(page, size);
    WrittenOver output(page);
    ProgressMeter meter(report, size);
    TagScanner scanner(text);
    bool pendingSpace = true;  // only text changes it, so spaces collapse across tags
    while (const auto piece = scanner.next()) {
        if (piece->kind == PieceKind::Text && piece->end() < size) {
            const bool endsInSpace = IsHtmlSpace(piece->text.back());
            output.addCollapsed(piece->text, pendingSpace);
            pendingSpace = endsInSpace;
        } else {
            output += piece->text;
        }
        if (!meter.mayGoOn(piece->end()))
            return std::nullopt;
    }
    return output.size();
}

std::optional<QString> CompressHtml(QStringView page, const ReportProgress& report) {
    QString text = page.toString();
    const auto size = CompressHtmlInPlace(text.data(), text.size(), report);
    if (!size)
        return std::nullopt;
    text.truncate(*size);
    return text;
}
