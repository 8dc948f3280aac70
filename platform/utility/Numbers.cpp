#include "platform/utility/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <cmath>

int RoundHalfEven(double value) {
    if (std::isnan(value))
        return 0;
    const double bounded = std::clamp<double>(value, INT_MIN, INT_MAX);
    return static_cast<int>(bounded - std::remainder(bounded, 1.0));
}

double LeadingNumber(QStringView text) {
    static const QRegularExpression number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    return number.match(text.toString().remove(u' ')).captured().toDouble();
}
