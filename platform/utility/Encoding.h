#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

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
};

/// UTF-16 or UTF-32: even a line end takes more than one byte there.
bool IsWide(Encoding encoding);
/// The UTF-16 or UTF-32 that a byte-order mark names, or UTF-16 without a mark, known by its zero bytes;
/// nothing for a text of single bytes. Whether the bytes are valid in that encoding is not checked.
std::optional<Encoding> DetectWideEncoding(QByteArrayView bytes);

/// How many of each kind of line end a text holds.
struct LineEndCounts {
    qsizetype pairs = 0;  ///< CR LF
    qsizetype feeds = 0;
    qsizetype returns = 0;

    void add(QChar first, qsizetype size) { ++(size == 2 ? pairs : first == u'\n' ? feeds : returns); }
};

struct DecodedText {
    QString text;
    Encoding encoding = Encoding::Utf8;
    /// Those that the text had before they were changed, counted only where they are changed.
    LineEndCounts lineEnds;
};

/// As the UTF-16 or UTF-32 that DetectWideEncoding finds, when the bytes are valid in it; otherwise as UTF-8
/// when they are valid UTF-8, and as Windows-1252 when they are not.
DecodedText DecodeText(QByteArrayView bytes);
/// The same, with every CR LF, lone CR and lone LF as `lineEnd`. The line ends are counted as they were in
/// the bytes, or in the text for UTF-16 and UTF-32, where a byte of another character can look like one.
DecodedText DecodeText(QByteArrayView bytes, QStringView lineEnd);
/// Text that Windows-1252 cannot hold is written as marked UTF-8 rather than lose a character.
QByteArray EncodeText(QStringView text, Encoding encoding);
/// The same, with every CR LF, lone CR and lone LF written as `lineEnd`.
QByteArray EncodeText(QStringView text, Encoding encoding, QStringView lineEnd);
/// The same, handed to `write` a block at a time, so that a large text is not held a second time. Stops at
/// the first block that `write` refuses, and tells whether it took them all.
bool EncodeText(QStringView text, Encoding encoding, QStringView lineEnd,
                const std::function<bool(QByteArrayView)>& write);
