#pragma once

// Text is measured and drawn in the painter's font, in pixels.

#include "platform/utility/Colors.h"

#include <QPainter>

int GetTextHeight(const QPainter& painter);
int GetTextWidth(const QPainter& painter, const QString& text);
/// `topLeft` is the corner of the text's line. What lies behind the text stays.
void DrawTextAt(QPainter& painter, QPoint topLeft, const QString& text, ColorValue color);

/// From the one colour at the left edge to the other at the right.
void GradientFill(QPainter& painter, const QRect& area, ColorValue left, ColorValue right);
