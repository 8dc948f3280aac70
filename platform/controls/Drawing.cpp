#include "platform/controls/Drawing.h"

int GetTextHeight(const QPainter& painter) { return painter.fontMetrics().height(); }

int GetTextWidth(const QPainter& painter, const QString& text) {
    return painter.fontMetrics().horizontalAdvance(text);
}

void DrawTextAt(QPainter& painter, QPoint topLeft, const QString& text, ColorValue color) {
    painter.setPen(ToQColor(color));
    painter.drawText(topLeft + QPoint(0, painter.fontMetrics().ascent()), text);
}

void GradientFill(QPainter& painter, const QRect& area, ColorValue left, ColorValue right) {
    // A pixel takes the colour at its middle.
    QLinearGradient gradient(area.left() + 0.5, 0, area.right() + 0.5, 0);
    gradient.setStops({{0, ToQColor(left)}, {1, ToQColor(right)}});
    painter.fillRect(area, gradient);
}
