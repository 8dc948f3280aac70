#pragma once

#include <QPainter>
#include <QPalette>

/// A cell or a frame, as both designers draw it: outlined in black, and highlighted when it is selected.
inline void DrawDesignerBox(QPainter& painter, QRect outline, const QPalette& palette, bool selected) {
    painter.fillRect(outline, Qt::black);
    if (const QRect inside = outline.adjusted(1, 1, -1, -1); inside.isValid())
        painter.fillRect(inside, selected ? palette.highlight() : palette.light());
}
