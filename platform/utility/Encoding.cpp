#include "platform/utility/Encoding.h"

#include "platform/utility/Memory.h"
#include "platform/utility/Text.h"

#include <QStringDecoder>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <string_view>

namespace {

using namespace std::string_view_literals;

constexpr int FirstSpecialByte = 0x80;
constexpr QStringView SpecialCharacters =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

bool IsSpecial(int code) {
    return code >= FirstSpecialByte && code < FirstSpecialByte + SpecialCharacters.size();
}

struct UnicodeForm {
    Encoding encoding;
    QStringConverter::Encoding converter;
    std::string_view mark;
};

// UTF-32 comes first: its little-endian mark begins with that of UTF-16.
constexpr UnicodeForm UnicodeForms[] = {
    {Encoding::Utf32LEWithMark, QStringConverter::Utf32LE, "\xFF\xFE\0\0"sv},
    {Encoding::Utf32BEWithMark, QStringConverter::Utf32BE, "\0\0\xFE\xFF"sv},
    {Encoding::Utf16LEWithMark, QStringConverter::Utf16LE, "\xFF\xFE"sv},
    {Encoding::Utf16BEWithMark, QStringConverter::Utf16BE, "\xFE\xFF"sv},
    {Encoding::Utf16LE, QStringConverter::Utf16LE, ""sv},
    {Encoding::Utf16BE, QStringConverter::Utf16BE, ""sv},
    {Encoding::Utf8WithMark, QStringConverter::Utf8, ByteOrderMark},
    {Encoding::Utf8, QStringConverter::Utf8, ""sv},
};

/// Not for Windows-1252.
const UnicodeForm& FormOf(Encoding encoding) {
    return *std::ranges::find(UnicodeForms, encoding, &UnicodeForm::encoding);
}

bool IsUtf32(const UnicodeForm& form) {
    return form.converter == QStringConverter::Utf32LE || form.converter == QStringConverter::Utf32BE;
}

/// Qt reads a surrogate or a number beyond U+10FFFF without a word, and would not write it back the same.
bool IsValidUtf32(QByteArrayView units, bool bigEndian) {
    for (qsizetype at = 0; at < units.size(); at += 4) {
        char32_t code = 0;
        for (int byte = 0; byte < 4; ++byte)
            code |= char32_t{static_cast<unsigned char>(units[at + byte])}
                    << 8 * (bigEndian ? 3 - byte : byte);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
    }
    return true;
}

/// Nothing when the bytes are no valid UTF-16 or UTF-32, and so are left to the rule for single bytes.
std::optional<DecodedText> DecodeWideText(QByteArrayView bytes) {
    const std::optional<Encoding> encoding = DetectWideEncoding(bytes);
    if (!encoding)
        return std::nullopt;
    const UnicodeForm& form = FormOf(*encoding);
    const QByteArrayView units = bytes.sliced(qsizetype(form.mark.size()));
    if (units.size() % (IsUtf32(form) ? 4 : 2) != 0 ||
        (IsUtf32(form) && !IsValidUtf32(units, form.converter == QStringConverter::Utf32BE)))
        return std::nullopt;
    // The mark is off already, so a second one is a character of the text.
    QStringDecoder decoder(form.converter, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(units);
    // Qt passes an unpaired surrogate through.
    if (!QStringView(text).isValidUtf16())
        return std::nullopt;
    return DecodedText{std::move(text), *encoding};
}

/// Decodes valid UTF-8 to `out`, which has room for as many characters as there are bytes. Qt is given only
/// what is not ASCII: a line of a few dozen bytes takes it several times as long, as it decodes much of a
/// short text one byte at a time.
QChar* AppendUtf8(QStringDecoder& decoder, QByteArrayView bytes, QChar* out) {
    const char* from = bytes.begin();
    const char* const end = bytes.end();
    while (from != end) {
#ifdef __SSE2__
        for (; end - from >= 16; from += 16, out += 16) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            // The characters are written whole; those from the first byte that is not ASCII on are written
            // over again.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(units, _mm_setzero_si128()));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8),
                             _mm_unpackhi_epi8(units, _mm_setzero_si128()));
            if (const auto others = static_cast<unsigned>(_mm_movemask_epi8(units))) {
                from += std::countr_zero(others);
                out += std::countr_zero(others);
                break;
            }
        }
#endif
        for (; from != end && static_cast<unsigned char>(*from) < 0x80; ++from)
            *out++ = QChar(char16_t{static_cast<unsigned char>(*from)});
        if (from == end)
            break;
        // Valid UTF-8 has no ASCII within a character, so these are whole characters.
        const char* ascii =
            std::find_if(from, end, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
        out = decoder.appendToBuffer(out, QByteArrayView(from, ascii));
        from = ascii;
    }
    return out;
}

/// Encodes text as UTF-8 to `out`: runs of ASCII are narrowed here, and only the rest goes through Qt, for
/// the same reason.
char* AppendAsUtf8(QStringEncoder& encoder, QStringView text, char* out) {
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
    while (from != end) {
#ifdef __SSE2__
        const __m128i others = _mm_set1_epi16(static_cast<short>(0xFF80));
        for (; end - from >= 16; from += 16, out += 16) {
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 8));
            const __m128i high = _mm_and_si128(_mm_or_si128(first, second), others);
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
        }
#endif
        for (; from != end && *from < 0x80; ++from)
            *out++ = static_cast<char>(*from);
        if (from == end)
            break;
        // The run ends only at ASCII, so that no pair of surrogates is cut apart.
        const char16_t* ascii = std::find_if(from, end, [](char16_t unit) { return unit < 0x80; });
        out = encoder.appendToBuffer(out, QStringView(from, ascii));
        from = ascii;
    }
    return out;
}

}  // namespace

bool IsWide(Encoding encoding) {
    return encoding != Encoding::Utf8 && encoding != Encoding::Utf8WithMark && encoding != Encoding::Ansi;
}

std::optional<Encoding> DetectWideEncoding(QByteArrayView bytes) {
    for (const UnicodeForm& form : UnicodeForms)
        if (IsWide(form.encoding) && !form.mark.empty() && bytes.startsWith(form.mark))
            return form.encoding;

    // A text of single bytes has no zero byte. In UTF-16, each character below U+0100 has one, in its high
    // half: behind it in little-endian order, before it in big-endian.
    if (bytes.size() % 2 != 0 || !bytes.contains('\0'))
        return std::nullopt;
    qsizetype zerosBefore = 0;
    qsizetype zerosBehind = 0;
    for (qsizetype at = 0; at < bytes.size(); at += 2) {
        // A text holds no U+0000: this is UTF-32, or no text at all.
        if (bytes[at] == '\0' && bytes[at + 1] == '\0')
            return std::nullopt;
        zerosBefore += bytes[at] == '\0';
        zerosBehind += bytes[at + 1] == '\0';
    }
    // A stray zero byte makes no UTF-16 of a text of single bytes. UTF-16 text has a space, a line end or a
    // tag among every few dozen characters, even where its script lies above U+00FF.
    constexpr qsizetype CharactersPerZero = 32;
    const qsizetype enough = std::max<qsizetype>(bytes.size() / 2 / CharactersPerZero, 1);
    if (zerosBehind > zerosBefore && zerosBehind >= enough)
        return Encoding::Utf16LE;
    if (zerosBefore > zerosBehind && zerosBefore >= enough)
        return Encoding::Utf16BE;
    return std::nullopt;
}

QChar FromAnsi(unsigned char byte) {
    return IsSpecial(byte) ? SpecialCharacters[byte - FirstSpecialByte] : QChar(char16_t{byte});
}

QString FromAnsi(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
    // Most texts are plain ASCII, which Latin-1 reads as the code page does.
    if (std::ranges::none_of(bytes, [](char byte) { return IsSpecial(static_cast<unsigned char>(byte)); }))
        return text;
    for (QChar& character : text)
        character = FromAnsi(character.cell());
    return text;
}

std::optional<QByteArray> ToAnsi(QStringView text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (character.row() == 0 && !IsSpecial(character.cell()))
            bytes += static_cast<char>(character.cell());
        else if (const qsizetype index = SpecialCharacters.indexOf(character); index >= 0)
            bytes += static_cast<char>(FirstSpecialByte + index);
        else
            return std::nullopt;
    }
    return bytes;
}

DecodedText DecodeText(QByteArrayView bytes) {
    if (std::optional<DecodedText> wide = DecodeWideText(bytes))
        return std::move(*wide);
    if (!bytes.isValidUtf8())
        return {FromAnsi(bytes), Encoding::Ansi};
    QStringDecoder decoder(QStringDecoder::Utf8);  // drops the mark
    return {decoder(bytes), bytes.startsWith(ByteOrderMark) ? Encoding::Utf8WithMark : Encoding::Utf8};
}

DecodedText DecodeText(QByteArrayView bytes, QStringView lineEnd) {
    if (const std::optional<DecodedText> wide = DecodeWideText(bytes)) {
        LineEndCounts counts;
        ForEachLineEnd(QStringView(wide->text),
                       [&](qsizetype at, qsizetype size) { counts.add(wide->text[at], size); });
        return {WithLineEnds(wide->text, lineEnd), wide->encoding, counts};
    }

    // In one pass, with no copy of the text: a large document would need twice its size again.
    const bool isUtf8 = bytes.isValidUtf8();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // Room for the most that it can take, so that it is never moved; pages that are not written take no
    // memory.
    QString text(bytes.size() * std::max<qsizetype>(lineEnd.size(), 1), Qt::Uninitialized);
    PrepareLargeBlock(text.data(), text.size() * qsizetype{sizeof(QChar)});
    QChar* end = text.data();
    bool first = true;
    const auto decode = [&](QByteArrayView part) {
        if (part.isEmpty())
            return;
        // The mark is dropped where Qt's decoder would drop it: at the start of the first part that it is
        // given.
        if (std::exchange(first, false) && isUtf8 && part.startsWith(ByteOrderMark))
            part = part.sliced(std::size(ByteOrderMark) - 1);
        end = isUtf8 ? AppendUtf8(decoder, part, end)
                     : std::transform(part.begin(), part.end(), end,
                                      [](char byte) { return FromAnsi(static_cast<unsigned char>(byte)); });
    };
    qsizetype decoded = 0;
    LineEndCounts counts;
    ForEachLineEnd(bytes, [&](qsizetype at, qsizetype size) {
        counts.add(QChar::fromLatin1(bytes[at]), size);
        decode(bytes.sliced(decoded, at - decoded));
        end = std::copy(lineEnd.begin(), lineEnd.end(), end);
        decoded = at + size;
    });
    decode(bytes.sliced(decoded));
    text.truncate(end - text.data());
    if (!isUtf8)
        return {std::move(text), Encoding::Ansi, counts};
    return {std::move(text), bytes.startsWith(ByteOrderMark) ? Encoding::Utf8WithMark : Encoding::Utf8,
            counts};
}

QByteArray EncodeText(QStringView text, Encoding encoding) {
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    if (encoding == Encoding::Ansi)
        if (const auto bytes = ToAnsi(text))
            return *bytes;
    if (IsWide(encoding)) {
        const UnicodeForm& form = FormOf(encoding);
        QStringEncoder encoder(form.converter, QStringEncoder::Flag::Stateless);
        return QByteArrayView(form.mark).toByteArray() + QByteArray(encoder(text));
    }
    return ByteOrderMark + text.toUtf8();
}

QByteArray EncodeText(QStringView text, Encoding encoding, QStringView lineEnd) {
    if (encoding == Encoding::Ansi)
        return EncodeText(WithLineEnds(text, lineEnd), encoding);

    // In one pass, with no copy of the text: a large document would need twice its size again.
    const UnicodeForm& form = FormOf(encoding);
    QStringEncoder encoder(form.converter, QStringEncoder::Flag::Stateless);
    const QByteArrayView mark(form.mark);
    QByteArray bytes(mark.size() +
                         encoder.requiredSpace(text.size() * std::max<qsizetype>(lineEnd.size(), 1)),
                     Qt::Uninitialized);
    PrepareLargeBlock(bytes.data(), bytes.size());
    char* end = std::copy(mark.begin(), mark.end(), bytes.data());
    const bool isUtf8 = form.converter == QStringConverter::Utf8;
    const auto encode = [&](QStringView part) {
        end = isUtf8 ? AppendAsUtf8(encoder, part, end) : encoder.appendToBuffer(end, part);
    };
    qsizetype encoded = 0;
    ForEachLineEnd(text, [&](qsizetype at, qsizetype size) {
        encode(text.sliced(encoded, at - encoded));
        encode(lineEnd);
        encoded = at + size;
    });
    encode(text.sliced(encoded));
    bytes.truncate(end - bytes.data());
    return bytes;
}
