#include "site/LineEnds.h"

#include "platform/utility/Encoding.h"

#include <algorithm>
#include <string_view>

namespace {

using namespace std::string_view_literals;

/// How a document begins, with a byte order mark or with "<", and how its encoding writes CR and LF.
struct Spelling {
    std::string_view start, cr, lf;
};

constexpr Spelling Spellings[] = {
    {"\xFF\xFE\0\0"sv, "\r\0\0\0"sv, "\n\0\0\0"sv},
    {"\0\0\xFE\xFF"sv, "\0\0\0\r"sv, "\0\0\0\n"sv},
    {"\xFF\xFE"sv, "\r\0"sv, "\n\0"sv},
    {"\xFE\xFF"sv, "\0\r"sv, "\0\n"sv},
    {"<\0"sv, "\r\0"sv, "\n\0"sv},
    {"\0<"sv, "\0\r"sv, "\0\n"sv},
};
constexpr Spelling Utf16LittleEndian = Spellings[2];
constexpr Spelling Utf16BigEndian = Spellings[3];
constexpr Spelling SingleBytes{""sv, "\r"sv, "\n"sv};

Spelling SpellingOf(std::string_view bytes) {
    if (const auto marked = std::ranges::find_if(
            Spellings, [&](const Spelling& spelling) { return bytes.starts_with(spelling.start); });
        marked != std::end(Spellings))
        return *marked;
    switch (
        DetectWideEncoding(QByteArrayView(bytes.data(), qsizetype(bytes.size()))).value_or(Encoding::Ansi)) {
    case Encoding::Utf16LE: return Utf16LittleEndian;
    case Encoding::Utf16BE: return Utf16BigEndian;
    default: return SingleBytes;
    }
}

/// Most documents: line by line, into room for the whole, as nothing is ever longer than before.
QByteArray WithSingleByteLineFormat(std::string_view bytes, char lineEnd) {
    QByteArray converted(qsizetype(bytes.size()), Qt::Uninitialized);
    char* out = converted.data();
    const auto next = [&](char character, size_t from) { return bytes.find(character, from); };
    size_t lineStart = 0;
    size_t cr = next('\r', 0);
    size_t lf = next('\n', 0);
    while (cr != lf) {  // both are npos once no line end is left
        const size_t at = std::min(cr, lf);
        out = std::copy(bytes.data() + lineStart, bytes.data() + at, out);
        *out++ = lineEnd;
        lineStart = at + (at == cr && lf == cr + 1 ? 2 : 1);
        if (cr < lineStart)
            cr = next('\r', lineStart);
        if (lf < lineStart)
            lf = next('\n', lineStart);
    }
    out = std::copy(bytes.data() + lineStart, bytes.data() + bytes.size(), out);
    converted.truncate(out - converted.constData());
    return converted;
}

}  // namespace

QByteArray WithLineFormat(const QByteArray& document, LineFormat format) {
    if (format != LineFormat::Unix && format != LineFormat::Macintosh)
        return document;
    const std::string_view bytes(document.constData(), document.size());
    const auto [start, cr, lf] = SpellingOf(bytes);
    const size_t unit = cr.size();
    if (unit == 1)
        return WithSingleByteLineFormat(bytes, format == LineFormat::Unix ? '\n' : '\r');

    QByteArray converted;
    converted.reserve(document.size());
    size_t lineStart = 0;
    for (size_t at = 0; at < bytes.size(); at += unit) {
        const std::string_view character = bytes.substr(at, unit);
        if (character != cr && character != lf)
            continue;
        converted.append(bytes.substr(lineStart, at - lineStart))
            .append(format == LineFormat::Unix ? lf : cr);
        if (character == cr && bytes.substr(at + unit).starts_with(lf))
            at += unit;
        lineStart = at + unit;
    }
    return converted.append(bytes.substr(lineStart));
}
