#pragma once

#include "platform/utility/FileTime.h"

#include <QString>

/// "2024-03-09 14:05:59", in local time. A project record stores it to tell later whether the file has
/// changed, so it must have seconds and fit 20 characters.
QString FileDateText(FileTime time);

/// Whole kilobytes, rounded up: "12 KB".
QString FileSizeText(qint64 bytes);
