#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Windows-1252. Its five unassigned bytes stand for the control characters of the same number,
/// so every byte survives the way there and back.
QChar FromAnsi(unsigned char byte);
QString FromAnsi(QByteArrayView bytes);
/// Nothing when the text holds a character that the code page lacks.
std::optional<QByteArray> ToAnsi(QStringView text);

enum class Encoding { Utf8, Utf8WithMark, Ansi };

struct DecodedText {
    QString text;
    Encoding encoding = Encoding::Utf8;
};

/// As UTF-8 when the bytes are valid UTF-8, otherwise as Windows-1252.
DecodedText DecodeText(QByteArrayView bytes);
/// The same, with every CR LF, lone CR and lone LF as `lineEnd`.
DecodedText DecodeText(QByteArrayView bytes, QStringView lineEnd);
/// Text that Windows-1252 cannot hold is written as marked UTF-8 rather than lose a character.
QByteArray EncodeText(QStringView text, Encoding encoding);
/// The same, with every CR LF, lone CR and lone LF written as `lineEnd`.
QByteArray EncodeText(QStringView text, Encoding encoding, QStringView lineEnd);
