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
    {Encoding::Utf32LE, QStringConverter::Utf32LE, ""sv},
    {Encoding::Utf32BE, QStringConverter::Utf32BE, ""sv},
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

/// Whether a text holds the character hardly ever: a control character but a tab, a line end or a form feed,
/// or a non-character. Binary data read as UTF-16 or UTF-32 gives them in numbers, from its small numbers.
bool IsUnlikelyInText(char32_t unit) {
    constexpr char32_t FormFeed = 0x0C;
    constexpr char32_t Delete = 0x7F;
    constexpr char32_t LastControl = 0x9F;
    if (unit == u'\t' || unit == u'\n' || unit == u'\r' || unit == FormFeed)
        return false;
    return unit < u' ' || (unit >= Delete && unit <= LastControl) || unit == 0xFFFE || unit == 0xFFFF;
}

/// A text may hold a U+0000 or a control character, one in this many characters at most.
constexpr qsizetype CharactersForEachUnlikely = 64;

bool FewEnoughUnlikely(qsizetype unlikely, qsizetype characters) {
    return unlikely <= std::max<qsizetype>(1, characters / CharactersForEachUnlikely);
}

/// Qt reads a surrogate or a number beyond U+10FFFF without a word, and would not write it back the same.
/// Without a mark, more than a few U+0000 or control characters tell that these are no text: UTF-16 rather,
/// whose every other character is U+0000 read so, or binary data, whose small numbers read so.
bool IsValidUtf32(QByteArrayView units, bool bigEndian, bool marked) {
    qsizetype unlikely = 0;
    for (qsizetype at = 0; at + 4 <= units.size(); at += 4) {
        char32_t code = 0;
        for (int byte = 0; byte < 4; ++byte)
            code |= char32_t{static_cast<unsigned char>(units[at + byte])}
                    << 8 * (bigEndian ? 3 - byte : byte);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        unlikely += IsUnlikelyInText(code);
    }
    return marked || FewEnoughUnlikely(unlikely, units.size() / 4);
}

/// Every character of UTF-32 has a zero byte and a byte of at most 0x10 at the same places, which a text of
/// single bytes has for one character at most. One character at least lies in the first plane, as a line end
/// or a space does: where none does, the bytes read as UTF-16 rather.
bool IsUnmarkedUtf32(QByteArrayView bytes, bool bigEndian) {
    constexpr qsizetype FewestCharacters = 2;
    const auto inFirstPlane = [&](qsizetype at) {
        return bytes[at + (bigEndian ? 0 : 3)] == '\0' && bytes[at + (bigEndian ? 1 : 2)] == '\0';
    };
    bool firstPlane = false;
    for (qsizetype at = 0; at + 4 <= bytes.size() && !firstPlane; at += 4)
        firstPlane = inFirstPlane(at);
    return bytes.size() / 4 >= FewestCharacters && firstPlane && IsValidUtf32(bytes, bigEndian, false);
}

/// Whether a text of single bytes holds the byte as text: printable ASCII, a tab or a line end, or a byte of
/// a character beyond ASCII in UTF-8 or Windows-1252. The other control characters and DEL it hardly ever
/// holds.
bool IsTextByte(unsigned char byte) {
    constexpr unsigned char Delete = 0x7F;
    return byte >= ' ' ? byte != Delete : byte == '\t' || byte == '\n' || byte == '\r';
}

/// The bytes read as UTF-16 in one byte order, as far as telling whether they are text needs.
struct Utf16Reading {
    bool valid = true;      // no surrogate without its partner
    qsizetype narrow = 0;   // characters below U+0100 but line ends and those unlikely in text
    qsizetype control = 0;  // characters above U+00FF with a control byte other than zero in them
    qsizetype lineEnds = 0;
    qsizetype unlikely =
        0;  // U+0000, control characters but tab, line ends and form feed, and non-characters
};

/// A text of single bytes read as UTF-16 makes pairs of its bytes: of two bytes of text, a character that
/// reads as text of its own (ASCII pairs fall among the CJK ideographs), and of a stray zero byte, one below
/// U+0100. So the evidence of UTF-16 is the characters that no pair of text bytes makes: those below U+0100,
/// and those with a control byte in them, as the characters of Greek, Cyrillic or a CJK text often have. A
/// line end and U+0000 are none: a stray zero byte before a line feed makes the one, and two zero bytes the
/// other.
Utf16Reading ReadAsUtf16(QByteArrayView bytes, bool bigEndian) {
    const qsizetype size = bytes.size() / 2 * 2;
    const auto unitAt = [&](qsizetype at) {
        const auto byte = [&](qsizetype offset) {
            return char16_t{static_cast<unsigned char>(bytes[at + offset])};
        };
        return bigEndian ? char16_t(byte(0) << 8 | byte(1)) : char16_t(byte(1) << 8 | byte(0));
    };
    Utf16Reading reading;
    for (qsizetype at = 0; at < size; at += 2) {
        const char16_t unit = unitAt(at);
        const auto low = static_cast<unsigned char>(unit & 0xFF);
        const auto high = static_cast<unsigned char>(unit >> 8);
        if (QChar::isLowSurrogate(unit) ||
            (QChar::isHighSurrogate(unit) && (at + 4 > size || !QChar::isLowSurrogate(unitAt(at + 2))))) {
            reading.valid = false;
            return reading;
        }
        if (QChar::isHighSurrogate(unit)) {
            at += 2;
        } else if (IsUnlikelyInText(unit)) {
            ++reading.unlikely;
        } else if (unit == u'\r' || unit == u'\n') {
            ++reading.lineEnds;
        } else if (high == 0) {
            ++reading.narrow;
        } else {
            reading.control += (low != 0 && !IsTextByte(low)) || !IsTextByte(high);
        }
    }
    return reading;
}

/// UTF-16 without a mark is taken only on evidence that a few stray bytes in a text of single bytes cannot
/// give: a share of the text that they do not reach. Stray zero bytes make characters below U+0100, each
/// of its own, so those must be a larger share than the characters with control bytes, which only stray
/// control bytes make. Where both byte orders have the evidence, the one with more characters below U+0100,
/// whose zero byte stands where the order puts the high byte, and then with more line ends, is the text's.
std::optional<Encoding> DetectUnmarkedUtf16(QByteArrayView bytes) {
    // At least one character in this many below U+0100, or in the other many with a control byte.
    constexpr qsizetype UnitsForEachNarrow = 4;
    constexpr qsizetype UnitsForEachControl = 16;
    constexpr qsizetype FewestEvidence = 2;
    const qsizetype units = bytes.size() / 2;
    const auto isText = [&](const Utf16Reading& reading) {
        return reading.valid && reading.narrow + reading.control >= FewestEvidence &&
               FewEnoughUnlikely(reading.unlikely, units) &&
               reading.narrow * UnitsForEachNarrow + reading.control * UnitsForEachControl >= units;
    };
    const Utf16Reading little = ReadAsUtf16(bytes, false);
    const Utf16Reading big = ReadAsUtf16(bytes, true);
    const auto rank = [](const Utf16Reading& reading) {
        return std::pair(reading.narrow + reading.lineEnds, reading.lineEnds);
    };
    if (isText(little) && (!isText(big) || rank(little) > rank(big)))
        return Encoding::Utf16LE;
    if (isText(big) && (!isText(little) || rank(big) > rank(little)))
        return Encoding::Utf16BE;
    return std::nullopt;
}

/// Nothing when the bytes are no valid UTF-16 or UTF-32, and so are left to the rule for single bytes. A
/// surrogate without its partner stays where a mark names UTF-16: the text around it is UTF-16 all the same,
/// and Qt writes it back as it was.
std::optional<DecodedText> DecodeWideText(QByteArrayView bytes) {
    const std::optional<Encoding> encoding = DetectWideEncoding(bytes);
    if (!encoding)
        return std::nullopt;
    const UnicodeForm& form = FormOf(*encoding);
    const QByteArrayView rest = bytes.sliced(qsizetype(form.mark.size()));
    const QByteArrayView units = rest.first(rest.size() - rest.size() % (IsUtf32(form) ? 4 : 2));
    if (IsUtf32(form) && !IsValidUtf32(units, form.converter == QStringConverter::Utf32BE, true))
        return std::nullopt;
    // The mark is off already, so a second one is a character of the text.
    QStringDecoder decoder(form.converter, QStringConverter::Flag::ConvertInitialBom);
    return DecodedText{decoder(units), *encoding, {}, rest.sliced(units.size()).toByteArray()};
}

/// Decodes valid UTF-8 to `out`, with every CR LF, lone CR and lone LF as `lineEnd`, and counts those. `out`
/// has room for as many characters as there are bytes, times the length of `lineEnd` where that is longer
/// than one. Qt is given only what is not ASCII: a line of a few dozen bytes takes it several times as long,
/// as it decodes much of a short text one byte at a time. The line ends are sought in the same pass: a search
/// of each line apart costs more than its decoding.
QChar* AppendUtf8(QStringDecoder& decoder, QByteArrayView bytes, QStringView lineEnd, LineEndCounts& counts,
                  QChar* out) {
    const auto isLineEnd = [](char byte) { return byte == '\r' || byte == '\n'; };
    const char* from = bytes.begin();
    const char* const end = bytes.end();
    while (from != end) {
#ifdef __SSE2__
        for (; end - from >= 16; from += 16, out += 16) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            // The characters are written whole; those from the first line end or byte that is not ASCII on
            // are written over again.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(units, _mm_setzero_si128()));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8),
                             _mm_unpackhi_epi8(units, _mm_setzero_si128()));
            const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(units, _mm_set1_epi8('\r')),
                                              _mm_cmpeq_epi8(units, _mm_set1_epi8('\n')));
            if (const auto others = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(units, ends)))) {
                from += std::countr_zero(others);
                out += std::countr_zero(others);
                break;
            }
        }
#endif
        for (; from != end && static_cast<unsigned char>(*from) < 0x80 && !isLineEnd(*from); ++from)
            *out++ = QChar(char16_t{static_cast<unsigned char>(*from)});
        if (from == end)
            break;
        if (isLineEnd(*from)) {
            const qsizetype size = *from == '\r' && end - from > 1 && from[1] == '\n' ? 2 : 1;
            counts.add(QChar::fromLatin1(*from), size);
            out = std::copy(lineEnd.begin(), lineEnd.end(), out);
            from += size;
            continue;
        }
        // Valid UTF-8 has no ASCII within a character, so these are whole characters.
        const char* ascii =
            std::find_if(from, end, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
        out = decoder.appendToBuffer(out, QByteArrayView(from, ascii));
        from = ascii;
    }
    return out;
}

/// Encodes text as UTF-8 to `out`, with every CR LF, lone CR and lone LF as `lineEnd`: runs of ASCII are
/// narrowed here, and only the rest goes through Qt, for the same reasons.
char* AppendAsUtf8(QStringEncoder& encoder, QStringView text, QByteArrayView lineEnd, char* out) {
    const auto isLineEnd = [](char16_t unit) { return unit == u'\r' || unit == u'\n'; };
    const char16_t* from = text.utf16();
    const char16_t* const end = from + text.size();
    while (from != end) {
#ifdef __SSE2__
        for (; end - from >= 16; from += 16, out += 16) {
            // The first of the characters that are not ASCII or end a line, and those after it, are written
            // over again.
            const auto plain = [](__m128i units) {
                const __m128i ascii = _mm_cmpeq_epi16(
                    _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80))), _mm_setzero_si128());
                const __m128i ends = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16('\r')),
                                                  _mm_cmpeq_epi16(units, _mm_set1_epi16('\n')));
                return _mm_andnot_si128(ends, ascii);
            };
            const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
            const auto others =
                ~static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(plain(first), plain(second)))) &
                0xFFFF;
            if (others) {
                from += std::countr_zero(others);
                out += std::countr_zero(others);
                break;
            }
        }
#endif
        for (; from != end && *from < 0x80 && !isLineEnd(*from); ++from)
            *out++ = static_cast<char>(*from);
        if (from == end)
            break;
        if (isLineEnd(*from)) {
            from += *from == u'\r' && end - from > 1 && from[1] == u'\n' ? 2 : 1;
            out = std::copy(lineEnd.begin(), lineEnd.end(), out);
            continue;
        }
        // The run ends only at ASCII, so that no pair of surrogates is cut apart.
        const char16_t* ascii = std::find_if(from, end, [](char16_t unit) { return unit < 0x80; });
        out = encoder.appendToBuffer(out, QStringView(from, ascii));
        from = ascii;
    }
    return out;
}

/// Room for the most that the text can take.
qsizetype MostEncoded(const QStringEncoder& encoder, qsizetype size, QStringView lineEnd) {
    return encoder.requiredSpace(size * std::max<qsizetype>(lineEnd.size(), 1));
}

/// Encodes the text, with every CR LF, lone CR and lone LF as `lineEnd`, to `out`, which has the room that
/// MostEncoded tells.
char* AppendEncoded(const UnicodeForm& form, QStringEncoder& encoder, QStringView text, QStringView lineEnd,
                    char* out) {
    if (form.converter == QStringConverter::Utf8)
        return AppendAsUtf8(encoder, text, QByteArray(encoder(lineEnd)), out);
    const auto encode = [&](QStringView part) { out = encoder.appendToBuffer(out, part); };
    qsizetype encoded = 0;
    ForEachLineEnd(text, [&](qsizetype at, qsizetype size) {
        encode(text.sliced(encoded, at - encoded));
        encode(lineEnd);
        encoded = at + size;
    });
    encode(text.sliced(encoded));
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
    if (!bytes.contains('\0'))  // a text of single bytes, or UTF-16 in a script above U+00FF
        return std::nullopt;
    if (IsUnmarkedUtf32(bytes, false))
        return Encoding::Utf32LE;
    if (IsUnmarkedUtf32(bytes, true))
        return Encoding::Utf32BE;
    return DetectUnmarkedUtf16(bytes);
}

QString WithLineEnds(QStringView text, std::span<const LineEndKind> order, QStringView lineEnd) {
    static const QString Spellings[] = {CrLf, "\n", "\r"};
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    size_t index = 0;
    ForEachLineEnd(text, [&](qsizetype at, qsizetype size) {
        result.append(text.sliced(copied, at - copied));
        result.append(index < order.size() ? QStringView(Spellings[static_cast<int>(order[index])])
                                           : lineEnd);
        ++index;
        copied = at + size;
    });
    return result.append(text.sliced(copied));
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
        return {WithLineEnds(wide->text, lineEnd), wide->encoding, std::move(counts), wide->tail};
    }

    // In one pass, with no copy of the text: a large document would need twice its size again.
    const bool isUtf8 = bytes.isValidUtf8();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // Room for the most that it can take, so that it is never moved; pages that are not written take no
    // memory.
    QString text(bytes.size() * std::max<qsizetype>(lineEnd.size(), 1), Qt::Uninitialized);
    PrepareLargeBlock(text.data(), text.size() * qsizetype{sizeof(QChar)});
    QChar* end = text.data();
    LineEndCounts counts;
    if (isUtf8) {
        const bool marked = bytes.startsWith(ByteOrderMark);
        end = AppendUtf8(decoder, marked ? bytes.sliced(std::size(ByteOrderMark) - 1) : bytes, lineEnd,
                         counts, end);
    } else {
        const auto decode = [&](QByteArrayView part) {
            end = std::transform(part.begin(), part.end(), end,
                                 [](char byte) { return FromAnsi(static_cast<unsigned char>(byte)); });
        };
        qsizetype decoded = 0;
        ForEachLineEnd(bytes, [&](qsizetype at, qsizetype size) {
            counts.add(QChar::fromLatin1(bytes[at]), size);
            decode(bytes.sliced(decoded, at - decoded));
            end = std::copy(lineEnd.begin(), lineEnd.end(), end);
            decoded = at + size;
        });
        decode(bytes.sliced(decoded));
    }
    text.truncate(end - text.data());
    if (!isUtf8)
        return {std::move(text), Encoding::Ansi, std::move(counts)};
    return {std::move(text), bytes.startsWith(ByteOrderMark) ? Encoding::Utf8WithMark : Encoding::Utf8,
            std::move(counts)};
}

std::optional<QString> DecodeNamedText(QByteArrayView bytes, QByteArrayView charset) {
    const bool marked =
        bytes.startsWith(ByteOrderMark) || std::ranges::any_of(UnicodeForms, [&](const UnicodeForm& form) {
            return IsWide(form.encoding) && !form.mark.empty() && bytes.startsWith(form.mark);
        });
    if (charset.trimmed().isEmpty() || marked)
        return DecodeText(bytes).text;
    QStringDecoder decoder(charset.trimmed().toByteArray().constData());
    if (!decoder.isValid())
        return std::nullopt;
    return QString(decoder(bytes));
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
    QByteArray bytes(mark.size() + MostEncoded(encoder, text.size(), lineEnd), Qt::Uninitialized);
    PrepareLargeBlock(bytes.data(), bytes.size());
    char* end =
        AppendEncoded(form, encoder, text, lineEnd, std::copy(mark.begin(), mark.end(), bytes.data()));
    bytes.truncate(end - bytes.data());
    return bytes;
}

bool EncodeText(QStringView text, Encoding encoding, QStringView lineEnd,
                const std::function<bool(QByteArrayView)>& write) {
    // Text that Windows-1252 cannot hold makes the whole file UTF-8, which only its end can tell.
    if (encoding == Encoding::Ansi)
        return write(EncodeText(text, encoding, lineEnd));

    // Enough characters for each block to be worth its writing, few enough for it to stay in the cache.
    constexpr qsizetype BlockSize = 64 * 1024;
    const UnicodeForm& form = FormOf(encoding);
    QStringEncoder encoder(form.converter, QStringEncoder::Flag::Stateless);
    QByteArrayView mark(form.mark);
    QByteArray block;
    for (qsizetype start = 0; start < text.size() || !mark.isEmpty();) {
        qsizetype end = std::min(start + BlockSize, text.size());
        // No CR LF and no pair of surrogates is cut apart.
        while (end < text.size() && (text[end - 1] == u'\r' || text[end - 1].isHighSurrogate()))
            ++end;
        const QStringView part = text.sliced(start, end - start);
        block.resize(mark.size() + MostEncoded(encoder, part.size(), lineEnd));
        const char* written =
            AppendEncoded(form, encoder, part, lineEnd, std::copy(mark.begin(), mark.end(), block.data()));
        if (!write(QByteArrayView(block.constData(), written)))
            return false;
        mark = {};
        start = end;
    }
    return true;
}
