#include "wizards/media/FittedName.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace {

/// Whether the text takes at most `lines` lines of `width` pixels, wrapped at blanks as a label wraps it.
/// Lines are counted, not measured: a line that draws some of its characters from a fallback font is taller
/// than the label's own font says, and no height would tell how many there are.
bool Fits(const QString& text, const QFont& font, int width, int lines) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(lines > 1 ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    bool narrowEnough = true;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // A word longer than the line stands out beyond it rather than being cut.
        narrowEnough = narrowEnough && line.naturalTextWidth() <= width;
        ++count;
    }
    layout.endLayout();
    return narrowEnough && count <= lines;
}

}  // namespace

QString WithFittedName(const QString& pattern, const QString& name, const QFont& font, int width, int lines) {
    const QFontMetrics metrics(font);
    const auto fits = [&](const QString& text) { return Fits(text, font, width, lines); };
    if (fits(pattern.arg(name)))
        return pattern.arg(name);
    // The widest cut of the name that fits, found by halving.
    int fitting = 0;
    for (int least = 1, most = metrics.horizontalAdvance(name); least <= most;) {
        const int middle = least + (most - least) / 2;
        if (fits(pattern.arg(metrics.elidedText(name, Qt::ElideRight, middle)))) {
            fitting = middle;
            least = middle + 1;
        } else {
            most = middle - 1;
        }
    }
    const QString cut = metrics.elidedText(name, Qt::ElideRight, fitting);
    return pattern.arg(cut.isEmpty() ? QString(QChar(0x2026)) : cut);
}
