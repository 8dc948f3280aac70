#pragma once

// An existing file is replaced only once its successor is complete.

#include "platform/utility/Result.h"

class QImage;

Status WriteBitmapFile(const QString& path, const QImage& picture);
/// Turns a bitmap file into a JPEG file, whatever the extension of its name.
Status JpegCompress(const QString& bitmapPath, const QString& jpegPath);
