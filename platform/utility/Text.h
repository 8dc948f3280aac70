#pragma once

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

inline const QString CrLf = QStringLiteral("\r\n");

/// Takes the space character, and no other white space, off both ends.
QStringView TrimView(QStringView text);
inline QString Trim(QStringView text) { return TrimView(text).toString(); }
/// Whether the text holds nothing but spaces.
bool IsBlank(QStringView text);
/// Whether it holds a line end, a NUL or any other character below the space.
bool HasControlCharacter(QStringView text);

/// Calls `found(position, size)` for each CR LF (of size 2), lone CR and lone LF of a QStringView or a
/// QByteArrayView, in their order.
template <class View, class Found>
void ForEachLineEnd(View text, Found found) {
    using Unit = std::remove_cvref_t<decltype(text[0])>;
    qsizetype nextReturn = text.indexOf(Unit(u'\r'));
    qsizetype nextFeed = text.indexOf(Unit(u'\n'));
    while (nextReturn >= 0 || nextFeed >= 0) {
        const qsizetype at = nextReturn < 0 ? nextFeed
                             : nextFeed < 0 ? nextReturn
                                            : std::min(nextReturn, nextFeed);
        const qsizetype size = at == nextReturn && nextFeed == at + 1 ? 2 : 1;
        found(at, size);
        if (nextReturn >= 0 && nextReturn < at + size)
            nextReturn = text.indexOf(Unit(u'\r'), at + size);
        if (nextFeed >= 0 && nextFeed < at + size)
            nextFeed = text.indexOf(Unit(u'\n'), at + size);
    }
}

/// Every CR LF, lone CR and lone LF becomes `lineEnd`.
QString WithLineEnds(QStringView text, QStringView lineEnd);
/// The same, but a text whose lines end so already is not copied.
QString WithLineEnds(const QString& text, QStringView lineEnd);
inline QString ToCrLf(QStringView text) { return WithLineEnds(text, CrLf); }
inline QString ToCrLf(const QString& text) { return WithLineEnds(text, CrLf); }

/// Takes the text before the first delimiter, and the delimiter, off `source`; all of it when there is none.
/// Nothing is copied, so the result lives only as long as the text that `source` views.
QStringView PopToken(QStringView& source, QStringView delimiter);

using Placeholders = std::initializer_list<std::pair<QStringView, QString>>;

/// Replaces placeholders in one pass, so that a value that looks like one stays as it is.
/// Where two match at one place, the first listed wins.
QString FillTemplate(QStringView text, Placeholders placeholders);
