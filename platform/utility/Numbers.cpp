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

namespace {

constexpr struct Radix {
    QStringView prefix;
    int base;
} Radixes[] = {{u"&H", 16}, {u"&O", 8}};

/// The digits after the prefix, up to the first that is none. A value that fits in 16 bits is a signed 16-bit
/// number, and one that fits in 32 bits a signed 32-bit one, as stored settings and colours were written:
/// "&HFFFF" is -1, and "&HFFFFFF" is 16777215. More than 32 bits read as 0.
double PrefixedNumber(QStringView digits, int base) {
    constexpr quint64 Most16Bits = 0xFFFF;
    constexpr quint64 Most32Bits = 0xFFFF'FFFF;
    quint64 value = 0;
    for (const QChar character : digits) {
        const int digit = QStringView(u"0123456789ABCDEF").first(base).indexOf(character.toUpper());
        if (digit < 0)
            break;
        value = value * base + digit;
        if (value > Most32Bits)
            return 0;
    }
    if (value <= Most16Bits)
        return static_cast<qint16>(value);
    return static_cast<qint32>(value);
}

}  // namespace

// What [+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)? matches at the start, read by hand: a regular expression
// costs more to prepare than all the numbers that a form reads.
double LeadingNumber(QStringView text) {
    const QString compact = text.toString().remove(u' ');
    for (const Radix& radix : Radixes)
        if (compact.startsWith(radix.prefix, Qt::CaseInsensitive))
            return PrefixedNumber(QStringView(compact).sliced(radix.prefix.size()), radix.base);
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
