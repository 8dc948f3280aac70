#include "wizards/text/TemplatePicture.h"
#include "tests/support/Programs.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

constexpr QSize PatternSize(64, 48);

/// Colours that change from pixel to pixel, so that the coded data is most of each file.
QImage Pattern() {
    QImage picture(PatternSize, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y,
                             qRgb((x * 37 + y * 11) % 256, (x * x + y * 5) % 256, (y * y * 3 + x) % 256));
    return picture;
}

QByteArray Encoded(const char* format, bool progressive = false) {
    QBuffer encoded;
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, format);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(Pattern())) << format;
    return encoded.data();
}

/// A GIF with colours of 3, 3 and 2 bits, which Qt cannot write. Its codes are the pixels themselves, so
/// that they are easily made; they grow from 9 bits to 12 as the decoder's table fills.
QByteArray Gif() {
    constexpr int Clear = 256;
    constexpr int End = 257;
    const QImage picture = Pattern();
    QByteArray gif = "GIF89a";
    const auto word = [&](int value) { gif += char(value & 0xFF) + QByteArray(1, char(value >> 8)); };
    word(picture.width());
    word(picture.height());
    gif += QByteArray::fromHex("f70000");  // a table of 256 colours
    for (int index = 0; index < 256; ++index)
        for (const int level : {(index >> 5) * 255 / 7, (index >> 2 & 7) * 255 / 7, (index & 3) * 85})
            gif += char(level);
    gif += ",";
    word(0);
    word(0);
    word(picture.width());
    word(picture.height());
    gif += QByteArray::fromHex("0008");  // no table of its own; codes of 8 bits and more

    QByteArray codes;
    quint32 bits = 0;
    int bitCount = 0;
    int width = 9;
    const auto put = [&](int code) {
        bits |= static_cast<quint32>(code) << bitCount;
        for (bitCount += width; bitCount >= 8; bitCount -= 8, bits >>= 8)
            codes += char(bits & 0xFF);
    };
    put(Clear);
    // The decoder adds an entry for every code but the first, and widens its codes when the table
    // reaches the next power of two.
    int tableSize = Clear + 2;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            put((qRed(pixel) >> 5) << 5 | (qGreen(pixel) >> 5) << 2 | qBlue(pixel) >> 6);
            if ((x > 0 || y > 0) && ++tableSize == 1 << width && width < 12)
                ++width;
        }
    put(End);
    if (bitCount > 0)
        codes += char(bits);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size()) + block;
    }
    return gif + QByteArray(1, '\0') + ";";
}

enum class Damage {
    None,
    CutAtAThird,
    CutAtTwoThirds,
    CutNearTheEnd,
    Overwritten,
    Scrambled,
    NoEndMarker,
    StrayBytes
};

struct Format {
    const char* name;
    QByteArray whole;
    qsizetype endMarker;  ///< bytes; 0 for a format without one
    bool wholeWithoutEndMarker;
    bool damageShows;
};

QByteArray Damaged(const Format& format, Damage damage) {
    const QByteArray& whole = format.whole;
    switch (damage) {
    case Damage::None: return whole;
    case Damage::CutAtAThird: return whole.first(whole.size() / 3);
    case Damage::CutAtTwoThirds: return whole.first(whole.size() * 2 / 3);
    case Damage::CutNearTheEnd: return whole.first(whole.size() - 16);
    case Damage::Overwritten: return QByteArray(whole).replace(whole.size() / 2, 32, QByteArray(32, '\xFF'));
    case Damage::Scrambled: {
        QByteArray scrambled = whole;
        for (qsizetype at = whole.size() / 2; at < whole.size() / 2 + 32; ++at)
            scrambled[at] = char(scrambled[at] ^ 0x5A);
        return scrambled;
    }
    case Damage::NoEndMarker: return whole.chopped(format.endMarker);
    case Damage::StrayBytes:
        // Between the first two segments of a JPEG; after the end of anything else.
        return format.name == QByteArray("JPEG") || format.name == QByteArray("progressive JPEG")
                   ? QByteArray(whole).insert(2 + 2 + (whole[4] << 8 | whole[5]), "\x01\x02\x03")
                   : whole + "\x01\x02\x03";
    }
    return {};
}

TEST(TemplatePicture, IsTakenOnlyWhereEveryPixelDecodes) {
    const Format formats[] = {
        {"JPEG", Encoded("JPEG"), 2, true, true},
        {"progressive JPEG", Encoded("JPEG", true), 2, true, true},
        // The decoder stops with an error where the end chunk should be.
        {"PNG", Encoded("PNG"), 12, false, true},
        {"GIF", Gif(), 1, true, true},
        // Every byte of an uncompressed bitmap is a pixel, so there is nothing to tell it from damage by.
        {"BMP", Encoded("BMP"), 0, false, false},
    };
    const TempFolder folder;
    for (const Format& format : formats) {
        ASSERT_FALSE(QImage::fromData(format.whole).isNull()) << format.name;
        for (const Damage damage :
             {Damage::None, Damage::CutAtAThird, Damage::CutAtTwoThirds, Damage::CutNearTheEnd,
              Damage::Overwritten, Damage::Scrambled, Damage::NoEndMarker, Damage::StrayBytes}) {
            if (damage == Damage::NoEndMarker && format.endMarker == 0)
                continue;
            const bool whole =
                damage == Damage::None || damage == Damage::StrayBytes ||
                (damage == Damage::NoEndMarker && format.wholeWithoutEndMarker) ||
                ((damage == Damage::Overwritten || damage == Damage::Scrambled) && !format.damageShows);
            // Whatever the format, the name is that of a JPEG.
            const QImage picture = ReadTemplatePicture(folder.write("template.jpg", Damaged(format, damage)));
            EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), whole ? PatternSize : QSize())
                << format.name << " damage " << static_cast<int>(damage);
        }
    }
}

TEST(TemplatePicture, TakesAJpegWithAThumbnailOrBytesAfterItsEnd) {
    const QByteArray whole = Encoded("JPEG");
    // A camera's thumbnail sits in a segment of its own, with an end marker of its own.
    const QByteArray thumbnail = Encoded("JPEG").first(200) + "\xFF\xD9";
    const int length = 2 + 4 + int(thumbnail.size());
    const QByteArray withThumbnail = QByteArray(whole).insert(
        2, "\xFF\xE1" + QByteArray(1, char(length >> 8)) + char(length & 0xFF) + "Thmb" + thumbnail);
    for (const QByteArray& data : {withThumbnail, whole + "trailing bytes", whole + QByteArray(300, '\0')})
        EXPECT_EQ(DecodeWholePicture(data).size(), PatternSize) << data.size();
}

TEST(TemplatePicture, RefusesAProgressiveJpegThatEndsBetweenItsScans) {
    // Each scan of a progressive JPEG adds detail to every pixel, so one that ends early is drawn blurred,
    // and only the end of the data tells.
    const QByteArray whole = Encoded("JPEG", true);
    std::vector<qsizetype> scans;
    for (qsizetype at = whole.indexOf("\xFF\xDA"); at >= 0; at = whole.indexOf("\xFF\xDA", at + 2))
        scans.push_back(at);
    ASSERT_GT(scans.size(), 2U);
    for (size_t scan = 1; scan < scans.size(); ++scan)
        EXPECT_TRUE(DecodeWholePicture(whole.first(scans[scan])).isNull()) << "before scan " << scan;
    EXPECT_EQ(DecodeWholePicture(whole.chopped(2)).size(), PatternSize);  // only the end marker missing
}

TEST(TemplatePicture, RefusesWhatIsNoPicture) {
    for (const QByteArray& data : {QByteArray(), QByteArray("no picture"), QByteArray("\xFF\xD8"),
                                   QByteArray("GIF89a"), QByteArray("BM"), QByteArray("\x89PNG\r\n\x1A\n")})
        EXPECT_TRUE(DecodeWholePicture(data).isNull()) << data.toHex().constData();
    EXPECT_TRUE(ReadTemplatePicture(TempFolder().path("missing.jpg")).isNull());
}

}  // namespace
