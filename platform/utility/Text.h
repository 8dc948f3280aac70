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

/// The first CR or LF from `from` on, or `end` when there is none.
const char16_t* FindLineEnd(const char16_t* from, const char16_t* end);
const char* FindLineEnd(const char* from, const char* end);

/// Calls `found(position, size)` for each CR LF (of size 2), lone CR and lone LF of a QStringView or a
/// QByteArrayView, in their order.
template <class View, class Found>
void ForEachLineEnd(View text, Found found) {
    const auto* const begin = [&] {
        if constexpr (std::is_same_v<View, QStringView>)
            return text.utf16();
        else
            return text.data();
    }();
    const auto* const end = begin + text.size();
    for (const auto* at = FindLineEnd(begin, end); at != end;) {
        const qsizetype size = *at == u'\r' && at + 1 != end && at[1] == u'\n' ? 2 : 1;
        found(at - begin, size);
        at = FindLineEnd(at + size, end);
    }
}

/// Every CR LF, lone CR and lone LF becomes `lineEnd`.
QString WithLineEnds(QStringView text, QStringView lineEnd);
/// The same, but a text whose lines end so already is not copied.
QString WithLineEnds(const QString& text, QStringView lineEnd);
/// Makes `target` the same, written over the memory that it has when that is its own and has room: a large
/// text then needs no fresh memory. Otherwise that memory is let go before the new memory is taken. `text`
/// must not lie in `target`.
void AssignWithLineEnds(QString& target, QStringView text, QStringView lineEnd);
inline QString ToCrLf(QStringView text) { return WithLineEnds(text, CrLf); }
inline QString ToCrLf(const QString& text) { return WithLineEnds(text, CrLf); }

/// Takes the text before the first delimiter, and the delimiter, off `source`; all of it when there is none.
/// Nothing is copied, so the result lives only as long as the text that `source` views.
QStringView PopToken(QStringView& source, QStringView delimiter);

using Placeholders = std::initializer_list<std::pair<QStringView, QString>>;

/// Replaces placeholders in one pass, so that a value that looks like one stays as it is.
/// Where two match at one place, the first listed wins.
QString FillTemplate(QStringView text, Placeholders placeholders);
