#pragma once

#include <QColor>
#include <QString>

/// A 24-bit colour: red in the lowest byte, then green, then blue.
using ColorValue = int;

namespace Colors {
inline constexpr ColorValue Black = 0x000000;
inline constexpr ColorValue White = 0xFFFFFF;
inline constexpr ColorValue Silver = 0xC0C0C0;
inline constexpr ColorValue Red = 0x0000FF;
inline constexpr ColorValue Blue = 0xFF0000;
inline constexpr ColorValue Purple = 0x800080;
}  // namespace Colors

QColor ToQColor(ColorValue color);
ColorValue ToColorValue(const QColor& color);

/// "#RRGGBB".
QString ColorToHex(ColorValue color);

/// The text of an HTML colour, fit for an attribute value with or without quotes.
inline QString ColorToHtml(ColorValue color) { return ColorToHex(color); }
