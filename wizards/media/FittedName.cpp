#include "wizards/media/FittedName.h"

#include <QFontMetrics>

#include <climits>

QString WithFittedName(const QString& pattern, const QString& name, const QFont& font, int width, int lines) {
    const QFontMetrics metrics(font);
    const int flags = lines > 1 ? Qt::TextWordWrap : Qt::TextSingleLine;
    const auto fits = [&](const QString& text) {
        const QRect room = metrics.boundingRect(QRect(0, 0, width, INT_MAX), flags, text);
        return room.width() <= width && room.height() <= lines * metrics.lineSpacing();
    };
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
