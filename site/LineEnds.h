#pragma once

#include <QByteArray>

/// The values of the host's setting "SaveFormat". Any other number converts nothing, like Windows.
enum class LineFormat { Windows = 0, Unix = 1, Macintosh = 2 };

/// Every CR LF, lone CR and lone LF becomes LF for UNIX and CR for the Macintosh. Every other byte stays,
/// also in UTF-16 and UTF-32.
QByteArray WithLineFormat(const QByteArray& document, LineFormat format);
