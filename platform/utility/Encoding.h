#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

/// Windows-1252. Its five unassigned bytes stand for the control characters of the same number,
/// so every byte survives the way there and back.
QChar FromAnsi(unsigned char byte);
QString FromAnsi(QByteArrayView bytes);
/// Nothing when the text holds a character that the code page lacks.
std::optional<QByteArray> ToAnsi(QStringView text);

/// How a file holds its text. The values of UTF-16 and UTF-32 name their byte order; a mark is the byte-order
/// mark at the start of the file.
enum class Encoding {
    Utf8,
    Utf8WithMark,
    Ansi,
    Utf16LE,
    Utf16LEWithMark,
    Utf16BE,
    Utf16BEWithMark,
    Utf32LEWithMark,
    Utf32BEWithMark,
    Utf32LE,
    Utf32BE,
};

/// UTF-16 or UTF-32: even a line end takes more than one byte there.
bool IsWide(Encoding encoding);
/// The UTF-16 or UTF-32 that a byte-order mark names; or, without a mark, the one in which the bytes are
/// valid and read as text by evidence that a few stray bytes in a text of single bytes cannot give: line ends
/// and U+0000 are none. Nothing for a text of single bytes. Whether marked bytes are valid is not checked.
std::optional<Encoding> DetectWideEncoding(QByteArrayView bytes);

enum class LineEndKind : char { Pair, Feed, Return };  // CR LF, LF, CR

/// How many of each kind of line end a text holds, and their order where they are not all of one kind.
struct LineEndCounts {
    qsizetype pairs = 0;  ///< CR LF
    qsizetype feeds = 0;
    qsizetype returns = 0;
    /// Empty while every line end so far is of one kind; afterwards one entry for each.
    std::vector<LineEndKind> order;

    void add(QChar first, qsizetype size) {
        const LineEndKind kind = size == 2        ? LineEndKind::Pair
                                 : first == u'\n' ? LineEndKind::Feed
                                                  : LineEndKind::Return;
        qsizetype& same = kind == LineEndKind::Pair ? pairs : kind == LineEndKind::Feed ? feeds : returns;
        if (order.empty() && same != total()) {
            // The first of a second kind: all before it were of the first kind.
            const LineEndKind first = pairs   ? LineEndKind::Pair
                                      : feeds ? LineEndKind::Feed
                                              : LineEndKind::Return;
            order.assign(static_cast<size_t>(total()), first);
        }
        if (!order.empty())
            order.push_back(kind);
        ++same;
    }
    qsizetype total() const { return pairs + feeds + returns; }
};

struct DecodedText {
    QString text;
    Encoding encoding = Encoding::Utf8;
    /// Those that the text had before they were changed, counted only where they are changed.
    LineEndCounts lineEnds;
    /// The bytes of a wide text after its last whole character, when the file was cut short.
    QByteArray tail;
};

/// As the UTF-16 or UTF-32 that DetectWideEncoding finds, when the bytes are valid in it (a surrogate without
/// its partner is kept where a mark names UTF-16, and a cut-off character goes to the tail); otherwise as
/// UTF-8 when they are valid UTF-8, and as Windows-1252 when they are not. Only the mark at the very start is
/// dropped.
DecodedText DecodeText(QByteArrayView bytes);
/// The same, with every CR LF, lone CR and lone LF as `lineEnd`. The line ends are counted as they were in
/// the bytes, or in the text for UTF-16 and UTF-32, where a byte of another character can look like one.
DecodedText DecodeText(QByteArrayView bytes, QStringView lineEnd);
/// As the character set that a declaration or a header names, under any name that ICU knows it by, with a
/// replacement character for bytes that are not valid in it; a byte-order mark at the start wins over the
/// name, as it does in a browser. With no name, as DecodeText reads it. Nothing when the name is unknown.
std::optional<QString> DecodeNamedText(QByteArrayView bytes, QByteArrayView charset);
/// Text that Windows-1252 cannot hold is written as marked UTF-8 rather than lose a character.
QByteArray EncodeText(QStringView text, Encoding encoding);
/// The same, with every CR LF, lone CR and lone LF written as `lineEnd`.
QByteArray EncodeText(QStringView text, Encoding encoding, QStringView lineEnd);
/// The same, handed to `write` a block at a time, so that a large text is not held a second time. Stops at
/// the first block that `write` refuses, and tells whether it took them all.
bool EncodeText(QStringView text, Encoding encoding, QStringView lineEnd,
                const std::function<bool(QByteArrayView)>& write);
/// The text with each of its line ends of the kind that `order` gives in turn, and those beyond it as
/// `lineEnd`.
QString WithLineEnds(QStringView text, std::span<const LineEndKind> order, QStringView lineEnd);
