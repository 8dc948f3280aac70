#pragma once

#include <QString>

/// The nearest whole number, a half going to the even one. What no int can hold gives the nearest that can.
int RoundHalfEven(double value);

/// The number at the start of the text, spaces ignored, with "." as its separator, or in hexadecimal after
/// "&H" and in octal after "&O"; 0 when there is none.
double LeadingNumber(QStringView text);

inline bool IsFlagSet(int value, int bits) { return (value & bits) == bits; }
