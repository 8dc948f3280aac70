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

enum JpegMarker : unsigned char {
    Fill = 0xFF,
    Stuffed = 0x00,  // an 0xFF of the coded data
    Temporary = 0x01,
    FirstRestart = 0xD0,
    LastRestart = 0xD7,
    StartOfImage = 0xD8,
    EndOfImage = 0xD9,
    StartOfScan = 0xDA,
};

bool StandsAlone(unsigned char marker) {
    return marker == Temporary || (marker >= FirstRestart && marker <= LastRestart);
}

/// Where the coded data of a scan ends: at the first marker that belongs to no coded data.
qsizetype EndOfScan(const QByteArray& data, qsizetype position) {
    const auto at = [&](qsizetype index) { return static_cast<unsigned char>(data[index]); };
    while (position + 1 < data.size()) {
        if (at(position) == Fill && at(position + 1) != Stuffed && at(position + 1) != Fill &&
            !StandsAlone(at(position + 1)))
            return position;
        ++position;
    }
    return data.size();
}

}  // namespace

bool IsWholeJpeg(const QByteArray& data) {
    const auto at = [&](qsizetype index) { return static_cast<unsigned char>(data[index]); };
    if (data.size() < 2 || at(0) != Fill || at(1) != StartOfImage)
        return false;
    // Each segment but the coded data of a scan gives its length, so that a picture inside one, such as a
    // thumbnail with an end marker of its own, is passed over.
    for (qsizetype position = 2; position + 1 < data.size();) {
        const unsigned char marker = at(position + 1);
        if (at(position) != Fill)
            return false;
        if (marker == Fill || StandsAlone(marker)) {
            position += marker == Fill ? 1 : 2;
            continue;
        }
        if (marker == EndOfImage)
            return true;
        if (position + 4 > data.size())
            return false;
        const int length = at(position + 2) << 8 | at(position + 3);
        if (length < 2 || position + 2 + length > data.size())
            return false;
        position += 2 + length;
        if (marker == StartOfScan)
            position = EndOfScan(data, position);
    }
    return false;
}

QImage ReadWholePicture(const QString& path) {
    const auto bytes = ReadFile(path);
    if (!bytes)
        return {};
    const bool isJpeg = bytes->startsWith("\xFF\xD8");
    return isJpeg && !IsWholeJpeg(*bytes) ? QImage() : QImage::fromData(*bytes);
}

Status WriteBitmapFile(const QString& path, const QImage& picture) {
    return WriteImageFile(path, picture, "BMP");
}

Status JpegCompress(const QString& bitmapPath, const QString& jpegPath) {
    return WriteImageFile(jpegPath, QImage(bitmapPath, "BMP"), "JPEG", JpegQuality);
}
