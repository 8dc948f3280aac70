#pragma once

#include <QByteArray>
#include <QImage>

/// The picture that a JPEG, PNG, GIF, BMP, icon or cursor file holds, whatever its name says. It is null
/// unless every scan of its coded data is there and every pixel decodes from it: a file cut short, or coded
/// data that is damaged, would be drawn half black, blurred or with a band of noise. A JPEG that lacks only
/// its end marker, or has a few stray bytes before a marker, decodes whole and is taken. A picture larger
/// than any template is refused from its header, before anything is decoded.
QImage DecodeWholePicture(const QByteArray& data);

/// The same, for the picture in a file; null when the file cannot be read.
QImage ReadTemplatePicture(const QString& path);
