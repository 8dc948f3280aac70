#pragma once

#include <QString>

#include <optional>

/// The number that the whole text spells, with "." as its separator. Nothing for any other text,
/// and for a number too large to be of use.
std::optional<double> TypedNumber(QStringView text);

/// In plain decimal form, without an exponent or needless zeros.
QString NumberText(double number);

/// What the user is told when the field with that caption holds no usable number.
QString NumberWanted(const QString& caption);
