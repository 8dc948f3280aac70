#include "platform/utility/Encoding.h"

#include "platform/utility/Memory.h"
#include "platform/utility/Text.h"

#include <QStringDecoder>

namespace {

constexpr int FirstSpecialByte = 0x80;
constexpr QStringView SpecialCharacters =
    u"\u20AC\x81\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\x8D\u017D\x8F"
    u"\x90\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\x9D\u017E\u0178";
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

bool IsSpecial(int code) {
    return code >= FirstSpecialByte && code < FirstSpecialByte + SpecialCharacters.size();
}

}  // namespace

QChar FromAnsi(unsigned char byte) {
    return IsSpecial(byte) ? SpecialCharacters[byte - FirstSpecialByte] : QChar(char16_t{byte});
}

QString FromAnsi(QByteArrayView bytes) {
    QString text = QString::fromLatin1(bytes);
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
    if (!bytes.isValidUtf8())
        return {FromAnsi(bytes), Encoding::Ansi};
    QStringDecoder decoder(QStringDecoder::Utf8);  // drops the mark
    return {decoder(bytes), bytes.startsWith(ByteOrderMark) ? Encoding::Utf8WithMark : Encoding::Utf8};
}

DecodedText DecodeText(QByteArrayView bytes, QStringView lineEnd) {
    // In one pass, with no copy of the text: a large document would need twice its size again.
    const bool isUtf8 = bytes.isValidUtf8();
    QStringDecoder decoder(QStringDecoder::Utf8);  // drops the mark
    // Room for the most that it can take, so that it is never moved; pages that are not written take no
    // memory.
    QString text(bytes.size() * std::max<qsizetype>(lineEnd.size(), 1), Qt::Uninitialized);
    PrepareLargeBlock(text.data(), text.size() * qsizetype{sizeof(QChar)});
    QChar* end = text.data();
    const auto decode = [&](QByteArrayView part) {
        end = isUtf8 ? decoder.appendToBuffer(end, part)
                     : std::transform(part.begin(), part.end(), end,
                                      [](char byte) { return FromAnsi(static_cast<unsigned char>(byte)); });
    };
    qsizetype decoded = 0;
    ForEachLineEnd(bytes, [&](qsizetype at, qsizetype size) {
        decode(bytes.sliced(decoded, at - decoded));
        end = std::copy(lineEnd.begin(), lineEnd.end(), end);
        decoded = at + size;
    });
    decode(bytes.sliced(decoded));
    text.truncate(end - text.data());
    if (!isUtf8)
        return {std::move(text), Encoding::Ansi};
    return {std::move(text), bytes.startsWith(ByteOrderMark) ? Encoding::Utf8WithMark : Encoding::Utf8};
}

QByteArray EncodeText(QStringView text, Encoding encoding) {
    if (encoding == Encoding::Utf8)
        return text.toUtf8();
    if (encoding == Encoding::Ansi)
        if (const auto bytes = ToAnsi(text))
            return *bytes;
    return ByteOrderMark + text.toUtf8();
}

QByteArray EncodeText(QStringView text, Encoding encoding, QStringView lineEnd) {
    if (encoding == Encoding::Ansi)
        return EncodeText(WithLineEnds(text, lineEnd), encoding);

    // In one pass, with no copy of the text: a large document would need twice its size again.
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const QByteArrayView mark = encoding == Encoding::Utf8WithMark ? ByteOrderMark : "";
    QByteArray bytes(mark.size() +
                         encoder.requiredSpace(text.size() * std::max<qsizetype>(lineEnd.size(), 1)),
                     Qt::Uninitialized);
    PrepareLargeBlock(bytes.data(), bytes.size());
    char* end = std::copy(mark.begin(), mark.end(), bytes.data());
    qsizetype encoded = 0;
    ForEachLineEnd(text, [&](qsizetype at, qsizetype size) {
        end = encoder.appendToBuffer(end, text.sliced(encoded, at - encoded));
        end = encoder.appendToBuffer(end, lineEnd);
        encoded = at + size;
    });
    end = encoder.appendToBuffer(end, text.sliced(encoded));
    bytes.truncate(end - bytes.data());
    return bytes;
}
