#pragma once

#include "platform/utility/Colors.h"

#include <QFont>
#include <QImage>
#include <QStringList>

#include <optional>

enum class CaptionAlignment { Left = 0, Center = 1, Right = 2 };

struct ButtonCaption {
    QStringList lines;  ///< none on a bullet
    CaptionAlignment alignment = CaptionAlignment::Center;
    QFont font;
    ColorValue color = Colors::Black;
};

/// In points. Nothing for a text that is no number, or a size that no button can use.
std::optional<double> UsableFontSize(QStringView text);

/// Where a line of that size begins on a button. The block of lines is centred between top and bottom.
QPoint CaptionLinePosition(QSize button, QSize line, int index, int count, CaptionAlignment alignment);

/// The top-left corner of what is centred in `outer`. Halves go to the left and up, also below 0.
QPoint CenteredIn(QSize outer, QSize inner);

/// The template with the caption on it, cut at its edges. A null template gives a null picture.
QImage PaintButton(const QImage& background, const ButtonCaption& caption);
