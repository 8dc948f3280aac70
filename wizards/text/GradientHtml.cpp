#include "wizards/text/GradientHtml.h"

#include "platform/utility/Numbers.h"
#include "platform/utility/Text.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {

/// As a reader counts them: a letter with its marks is one, and so is a surrogate pair.
std::vector<QStringView> Characters(QStringView text) {
    std::vector<QStringView> characters;
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0; start < text.size();) {
        // Unicode joins CR and LF too; here each has its own step.
        const qsizetype end = text[start] == u'\r' ? start + 1 : boundaries.toNextBoundary();
        characters.push_back(text.sliced(start, end - start));
        boundaries.setPosition(start = end);
    }
    return characters;
}

ColorValue Between(const QColor& start, const QColor& end, double share) {
    const auto channel = [share](int from, int to) { return RoundHalfEven(from + (to - from) * share); };
    return ToColorValue({channel(start.red(), end.red()), channel(start.green(), end.green()),
                         channel(start.blue(), end.blue())});
}

}  // namespace

Result<QString> BuildGradientHtml(QStringView text, ColorValue start, ColorValue end) {
    const std::vector<QStringView> characters = Characters(TrimView(text));
    if (characters.size() < 2)
        return Failure{"Please specify a longer string of text."};

    const auto lastStep = static_cast<double>(characters.size() - 1);
    QString html;
    for (size_t step = 0; step < characters.size(); ++step) {
        const ColorValue color =
            Between(ToQColor(start), ToQColor(end), static_cast<double>(step) / lastStep);
        if (characters[step] == u" ")
            html += CrLf;
        else
            html += QStringView(u"<FONT COLOR=%1>%2</FONT>").arg(ColorToHex(color), characters[step]);
    }
    return html;
}
