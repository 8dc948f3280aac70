#pragma once

#include "platform/utility/Colors.h"

#include <array>
#include <optional>

class QWidget;

using CustomColors = std::array<ColorValue, 64>;

/// What the colour dialog carries over from one use to the next. The host keeps it.
struct ColorChooserParams {
    int palette = 0;     // P1: the palette that was shown last
    QString title;       // P2: the dialog's title, if the host has one for it
    int customSlot = 0;  // P3: the custom colour to be filled next
};

/// The chosen colour; nothing after Cancel. The custom colours and `params` may change either way.
std::optional<ColorValue> ShowColorDialog(QWidget* owner, CustomColors& customColors,
                                          ColorChooserParams& params);
