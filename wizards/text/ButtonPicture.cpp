#include "wizards/text/ButtonPicture.h"

#include "platform/controls/Drawing.h"

#include <cmath>

namespace {

constexpr int SideMargin = 15;
constexpr double SmallestFontSize = 1;
constexpr double LargestFontSize = 500;
constexpr int WebDotsPerMeter = 3780;  // 96 to the inch

int HalfRoundedDown(int number) { return static_cast<int>(std::floor(number / 2.0)); }

/// The width of a box that, centred on the button, begins where the line is to begin.
int CaptionLineExtent(int textWidth, int buttonWidth, CaptionAlignment alignment) {
    switch (alignment) {
    case CaptionAlignment::Left: return buttonWidth - 2 * SideMargin;
    case CaptionAlignment::Right: return 2 * textWidth - buttonWidth + 2 * SideMargin;
    default: return textWidth;
    }
}

}  // namespace

std::optional<double> UsableFontSize(QStringView text) {
    const double points = text.toDouble();
    return points >= SmallestFontSize && points <= LargestFontSize ? std::optional(points) : std::nullopt;
}

QPoint CenteredIn(QSize outer, QSize inner) {
    return {HalfRoundedDown(outer.width() - inner.width()), HalfRoundedDown(outer.height() - inner.height())};
}

QPoint CaptionLinePosition(QSize button, QSize line, int index, int count, CaptionAlignment alignment) {
    const QSize block(CaptionLineExtent(line.width(), button.width(), alignment), count * line.height());
    return CenteredIn(button, block) + QPoint(0, index * line.height());
}

QImage PaintButton(const QImage& background, const ButtonCaption& caption) {
    if (background.isNull())
        return {};
    // The picture must not depend on the resolution that the template claims, or on the screen that drew it.
    QImage button = background.convertToFormat(QImage::Format_RGB32);
    button.setDevicePixelRatio(1);
    button.setDotsPerMeterX(WebDotsPerMeter);
    button.setDotsPerMeterY(WebDotsPerMeter);
    QFont font = caption.font;
    font.setStyleStrategy(QFont::NoSubpixelAntialias);

    QPainter painter(&button);
    painter.setFont(font);
    const int count = static_cast<int>(caption.lines.size());
    for (int index = 0; index < count; ++index) {
        const QString& text = caption.lines[index];
        const QSize line(GetTextWidth(painter, text), GetTextHeight(painter));
        DrawTextAt(painter, CaptionLinePosition(button.size(), line, index, count, caption.alignment), text,
                   caption.color);
    }
    painter.end();
    return button;
}
