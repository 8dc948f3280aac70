#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

inline const QString CrLf = QStringLiteral("\r\n");

/// Takes the space character, and no other white space, off both ends.
QStringView TrimView(QStringView text);
inline QString Trim(QStringView text) { return TrimView(text).toString(); }
/// Whether the text holds nothing but spaces.
bool IsBlank(QStringView text);
/// Whether it holds a line end, a NUL or any other character below the space.
bool HasControlCharacter(QStringView text);

/// Every CR LF, lone CR and lone LF becomes `lineEnd`.
QString WithLineEnds(QStringView text, QStringView lineEnd);
inline QString ToCrLf(QStringView text) { return WithLineEnds(text, CrLf); }

/// Takes the text before the first delimiter, and the delimiter, off `source`; all of it when there is none.
/// Nothing is copied, so the result lives only as long as the text that `source` views.
QStringView PopToken(QStringView& source, QStringView delimiter);

using Placeholders = std::initializer_list<std::pair<QStringView, QString>>;

/// Replaces placeholders in one pass, so that a value that looks like one stays as it is.
/// Where two match at one place, the first listed wins.
QString FillTemplate(QStringView text, Placeholders placeholders);
