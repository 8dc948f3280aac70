/*
 * Encodes pictures in memory and hands the finished bytes to WriteFile, so a failed encoding never
 * touches the destination.
 */
#include "platform/utility/ImageFiles.h"

#include "platform/utility/Files.h"

#include <QBuffer>
#include <QImage>

namespace {

constexpr int JpegQuality = 95;  // small lettering blurs at the usual 75

Status WriteImageFile(const QString& path, const QImage& picture, const char* format, int quality = -1) {
    QBuffer encoded;
    if (!picture.save(&encoded, format, quality))
        return Failure{QString("The picture for \"%1\" could not be made.").arg(path)};
    return WriteFile(path, encoded.data());
}

}  // namespace

Status WriteBitmapFile(const QString& path, const QImage& picture) {
    return WriteImageFile(path, picture, "BMP");
}

Status JpegCompress(const QString& bitmapPath, const QString& jpegPath) {
    // A bitmap that cannot be read loads as a null image, which fails to save, so the failure
    // names `jpegPath`.
    return WriteImageFile(jpegPath, QImage(bitmapPath, "BMP"), "JPEG", JpegQuality);
}
