#include "filters/CompressedHtml.h"

#include "core/TagScanner.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>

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
        const QChar* from = text.begin();
        while (from != text.end()) {
#ifdef __SSE2__
            // Eight characters at a time while their only white space is single spaces, which stay as they
            // are.
            for (; text.end() - from >= 8; from += 8, m_end += 8) {
                const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
                const auto where = [&](char16_t unit) {
                    return static_cast<unsigned>(
                        _mm_movemask_epi8(_mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(unit)))));
                };
                const unsigned blanks = where(u' ');
                if ((where(u'\t') | where(u'\r') | where(u'\n')) != 0 ||
                    (blanks & (blanks << 2 | (afterSpace ? 3U : 0U))) != 0)
                    break;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(m_end), units);
                afterSpace = blanks >> 14 != 0;
            }
#endif
            for (const QChar* stop = std::min(from + 8, text.end()); from != stop; ++from) {
                const bool space = IsHtmlSpace(*from);
                *m_end = space ? QChar(u' ') : *from;
                m_end += !(space && afterSpace);
                afterSpace = space;
            }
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
        // The text after the last piece of markup is never compressed: it is usually the line end after
        // the page's end tag, which the file keeps.
        if (piece->kind == PieceKind::Text && piece->end() < size) {
            const bool endsInSpace = IsHtmlSpace(piece->text.back());
            output.addCollapsed(piece->text, pendingSpace);
            pendingSpace = endsInSpace;
        } else {
            // Kept text shows as it is written, however it ends, so the element reads as a word: the space
            // after it stays. A script or a style sheet shows nothing.
            const KeptElement* opened = piece->kind == PieceKind::Tag ? scanner.openedKeptElement() : nullptr;
            if (opened && opened->contents == KeptContents::Text)
                pendingSpace = false;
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
