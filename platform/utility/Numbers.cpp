#include "platform/utility/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

int RoundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    const double bounded = std::clamp<double>(value, INT_MIN, INT_MAX);
    return static_cast<int>(bounded - std::remainder(bounded, 1.0));
}

// What [+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)? matches at the start, read by hand: a regular expression
// costs more to prepare than all the numbers that a form reads.
double LeadingNumber(QStringView text) {
    const QString compact = text.toString().remove(u' ');
    const auto at = [&](qsizetype index, QStringView characters) {
        return index < compact.size() && characters.contains(compact[index]);
    };
    const auto digitsFrom = [&](qsizetype index) {
        while (at(index, u"0123456789"))
            ++index;
        return index;
    };
    qsizetype end = at(0, u"+-") ? 1 : 0;
    if (const qsizetype whole = digitsFrom(end); whole > end)
        end = at(whole, u".") ? digitsFrom(whole + 1) : whole;
    else if (at(end, u".") && digitsFrom(end + 1) > end + 1)
        end = digitsFrom(end + 1);
    else
        return 0;
    if (at(end, u"eE")) {
        const qsizetype sign = end + 1;
        const qsizetype exponent = at(sign, u"+-") ? sign + 1 : sign;
        if (const qsizetype digits = digitsFrom(exponent); digits > exponent)
            end = digits;
    }
    return QStringView(compact).first(end).toDouble();
}
