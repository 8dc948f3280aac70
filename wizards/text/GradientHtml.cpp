#include "wizards/text/GradientHtml.h"

#include "platform/utility/Numbers.h"
#include "platform/utility/Text.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// <FONT COLOR=#RRGGBB>c</FONT>
constexpr QStringView FontStart = u"<FONT COLOR=";
constexpr qsizetype ColorSize = 7;
constexpr QStringView FontEnd = u"</FONT>";

/// Calls `found` for each character as a reader counts them: a letter with its marks is one, and so is a
/// surrogate pair. `boundaries` looks at `text`.
template <class Found>
void ForEachCharacter(QTextBoundaryFinder& boundaries, QStringView text, Found found) {
    boundaries.toStart();
    for (qsizetype start = 0; start < text.size();) {
        // Unicode joins CR and LF too; here each has its own step.
        const qsizetype end = text[start] == u'\r' ? start + 1 : boundaries.toNextBoundary();
        found(text.sliced(start, end - start));
        boundaries.setPosition(start = end);
    }
}

qsizetype SizeOf(QStringView character) {
    return character == u" " ? CrLf.size()
                             : FontStart.size() + ColorSize + 1 + character.size() + FontEnd.size();
}

ColorValue Between(const QColor& start, const QColor& end, double share) {
    const auto channel = [share](int from, int to) { return RoundHalfEven(from + (to - from) * share); };
    return ToColorValue({channel(start.red(), end.red()), channel(start.green(), end.green()),
                         channel(start.blue(), end.blue())});
}

/// ColorToHex's "#RRGGBB", written in place.
QChar* WriteColor(QChar* at, ColorValue color) {
    constexpr char16_t Digits[] = u"0123456789ABCDEF";
    *at++ = u'#';
    for (const int shift : {0, 8, 16}) {
        const int channel = (color >> shift) & 0xFF;
        *at++ = Digits[channel >> 4];
        *at++ = Digits[channel & 0xF];
    }
    return at;
}

}  // namespace

Result<QString> BuildGradientHtml(QStringView text, ColorValue start, ColorValue end) {
    text = TrimView(text);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    // Measured first and written once: a text that grew as it went would be copied at every step of its
    // growth, and one for a long text several times its size.
    qsizetype steps = 0;
    qsizetype size = 0;
    ForEachCharacter(boundaries, text, [&](QStringView character) {
        ++steps;
        size += SizeOf(character);
    });
    if (steps < 2)
        return Failure{"Please specify a longer string of text."};

    const QColor startColor = ToQColor(start);
    const QColor endColor = ToQColor(end);
    const auto lastStep = static_cast<double>(steps - 1);
    QString html(size, Qt::Uninitialized);
    QChar* at = html.data();
    qsizetype step = 0;
    ForEachCharacter(boundaries, text, [&](QStringView character) {
        const double share = static_cast<double>(step++) / lastStep;
        if (character == u" ") {
            at = std::ranges::copy(CrLf, at).out;
            return;
        }
        at = std::ranges::copy(FontStart, at).out;
        at = WriteColor(at, Between(startColor, endColor, share));
        *at++ = u'>';
        at = std::ranges::copy(character, at).out;
        at = std::ranges::copy(FontEnd, at).out;
    });
    return html;
}
