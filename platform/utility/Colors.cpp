#include "platform/utility/Colors.h"

QColor ToQColor(ColorValue color) { return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF}; }

ColorValue ToColorValue(const QColor& color) { return color.red() | color.green() << 8 | color.blue() << 16; }

QString ColorToHex(ColorValue color) { return ToQColor(color).name().toUpper(); }
