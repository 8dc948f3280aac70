/*
 * Turns the text of a number field into a double and back without regard to the locale, and words
 * the complaint about an unusable one.
 */
#include "wizards/media/TypedNumber.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {
constexpr double TooLarge = 1e12;
}

std::optional<double> TypedNumber(QStringView text) {
    bool isNumber = false;
    // "inf" and "nan" parse as numbers too, but neither passes the comparison with TooLarge.
    const double number = text.toDouble(&isNumber);
    return isNumber && std::abs(number) < TooLarge ? std::optional(number) : std::nullopt;
}

QString NumberText(double number) {
    // Without the rounding, 1.1 * 1000 would be written with the error of its last bit.
    const double rounded = QString::number(number, 'g', std::numeric_limits<double>::digits10).toDouble();
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
}

QString NumberWanted(const QString& caption) {
    return QString("Please enter a valid number for \"%1\".").arg(caption);
}
