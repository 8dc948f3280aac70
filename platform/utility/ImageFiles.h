#pragma once

// An existing file is replaced only once its successor is complete.

#include "platform/utility/Result.h"

class QByteArray;
class QImage;

/// The picture in the file; a null one when it cannot be read, or when it is a JPEG whose data stops
/// before its end, which a decoder would fill out in grey.
QImage ReadWholePicture(const QString& path);
/// Whether JPEG data runs on to its end marker.
bool IsWholeJpeg(const QByteArray& data);

Status WriteBitmapFile(const QString& path, const QImage& picture);
/// Turns a bitmap file into a JPEG file, whatever the extension of its name.
Status JpegCompress(const QString& bitmapPath, const QString& jpegPath);
