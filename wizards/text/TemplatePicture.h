#pragma once

#include <QByteArray>
#include <QImage>

/// The picture that a JPEG, PNG, GIF or BMP file holds, whatever its name says. It is null unless its
/// decoder reads every pixel without an error or a warning of damage: a file cut short, or coded data that is
/// damaged, would be drawn half black or with a band of noise. A JPEG that lacks only its end marker, or has
/// a few stray bytes between its segments, decodes whole and is taken.
QImage DecodeWholePicture(const QByteArray& data);

/// The same, for the picture in a file; null when the file cannot be read.
QImage ReadTemplatePicture(const QString& path);
