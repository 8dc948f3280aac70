#include "wizards/text/TemplatePicture.h"
#include "tests/support/Programs.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>

#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>

#include <gtest/gtest.h>
#include <jpeglib.h>

namespace {

constexpr QSize PatternSize(64, 48);

/// Colours that change from pixel to pixel, so that the coded data is most of each file.
QImage Pattern(QSize size = PatternSize) {
    QImage picture(size, QImage::Format_RGB32);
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

enum class Coding { Huffman, Progressive, ScanPerComponent, Arithmetic, ArithmeticProgressive };

/// A JPEG made by libjpeg itself, which can code what Qt's writer cannot.
QByteArray LibJpeg(Coding coding, QSize size = PatternSize) {
    // One scan for each component, each of the whole picture, one after another.
    static const jpeg_scan_info ScanPerComponent[] = {
        {1, {0}, 0, 63, 0, 0}, {1, {1}, 0, 63, 0, 0}, {1, {2}, 0, 63, 0, 0}};
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* coded = nullptr;
    unsigned long codedSize = 0;
    jpeg_mem_dest(&encoder, &coded, &codedSize);
    encoder.image_width = size.width();
    encoder.image_height = size.height();
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    if (coding == Coding::Progressive || coding == Coding::ArithmeticProgressive)
        jpeg_simple_progression(&encoder);
    if (coding == Coding::ScanPerComponent) {
        encoder.scan_info = ScanPerComponent;
        encoder.num_scans = std::size(ScanPerComponent);
    }
    encoder.arith_code = coding == Coding::Arithmetic || coding == Coding::ArithmeticProgressive;
    jpeg_start_compress(&encoder, TRUE);
    QImage picture = Pattern(size).convertToFormat(QImage::Format_RGB888);
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW row = picture.scanLine(static_cast<int>(encoder.next_scanline));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    QByteArray result(reinterpret_cast<const char*>(coded), static_cast<qsizetype>(codedSize));
    std::free(coded);  // NOLINT(cppcoreguidelines-no-malloc): libjpeg's own block
    return result;
}

/// Where each scan of a JPEG begins.
std::vector<qsizetype> ScanStarts(const QByteArray& jpeg) {
    std::vector<qsizetype> scans;
    for (qsizetype at = jpeg.indexOf("\xFF\xDA"); at >= 0; at = jpeg.indexOf("\xFF\xDA", at + 2))
        scans.push_back(at);
    return scans;
}

QByteArray LittleEndian(qint64 value, int bytes) {
    QByteArray result;
    for (int index = 0; index < bytes; ++index)
        result += char(value >> (8 * index) & 0xFF);
    return result;
}

/// A bitmap of 8-bit colours coded in runs: each row as runs of five equal pixels and the end of its line,
/// `rowsCoded` of the rows, then the end of the bitmap unless `endCode` is false.
QByteArray Rle8Bitmap(int rowsCoded, bool endCode) {
    constexpr int Width = 40;
    constexpr int Height = 12;
    constexpr int PixelsAt = 14 + 40 + 256 * 4;
    QByteArray runs;
    for (int y = 0; y < rowsCoded; ++y) {
        for (int x = 0; x < Width; x += 5)
            runs += QByteArray(1, char(5)) + char((x / 5 * 30 + y * 7) % 256);
        runs += QByteArray("\0\0", 2);
    }
    if (endCode)
        runs += QByteArray("\0\1", 2);
    QByteArray bitmap = "BM" + LittleEndian(PixelsAt + runs.size(), 4) + LittleEndian(0, 4) +
                        LittleEndian(PixelsAt, 4) + LittleEndian(40, 4) + LittleEndian(Width, 4) +
                        LittleEndian(Height, 4) + LittleEndian(1, 2) + LittleEndian(8, 2) +
                        LittleEndian(1, 4) + LittleEndian(runs.size(), 4) + QByteArray(4 * 4, 0);
    for (int index = 0; index < 256; ++index)
        bitmap += LittleEndian(index * 0x010101, 4);
    return bitmap + runs;
}

/// The file's segments, with another put in right after its start marker.
QByteArray WithSegment(const QByteArray& jpeg, const QByteArray& marker, const QByteArray& content) {
    const QByteArray length = LittleEndian(content.size() + 2, 2);
    return QByteArray(jpeg).insert(2, marker + length[1] + length[0] + content);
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

TEST(TemplatePicture, IsTakenExactlyWhenEveryScanIsThereAndEveryPixelDecodes) {
    const QByteArray huffman = LibJpeg(Coding::Huffman);
    const QByteArray progressive = LibJpeg(Coding::Progressive);
    QByteArray jfif201 = huffman;
    ASSERT_TRUE(jfif201.mid(6, 5) == QByteArray("JFIF\0", 5));  // in a segment of 2 + 16 bytes
    jfif201[11] = 2;
    jfif201[12] = 1;
    const qsizetype secondScan = ScanStarts(progressive).at(1);
    const struct {
        const char* name;
        QByteArray whole;
        qsizetype mayLose;  ///< bytes at the end without which the picture is still whole
        QSize size = PatternSize;
    } cases[] = {
        {"Huffman JPEG", huffman, 2},
        {"progressive JPEG", progressive, 2},
        {"JPEG of a scan for each component", LibJpeg(Coding::ScanPerComponent), 2},
        // Its decoder makes up zeros where a scan's data ends, so it is whole only with its markers.
        {"arithmetic JPEG", LibJpeg(Coding::Arithmetic), 0},
        {"progressive arithmetic JPEG", LibJpeg(Coding::ArithmeticProgressive), 0},
        {"JFIF 2.01", jfif201, 2},
        // Without a JFIF marker, which would say how the colours are coded.
        {"Adobe marker with an unknown transform",
         WithSegment(QByteArray(huffman).remove(2, 2 + 16), "\xFF\xEE",
                     QByteArray("Adobe\0\x64\0\0\0\0\x07", 12)),
         2},
        {"stray bytes between two scans", QByteArray(progressive).insert(secondScan, "\x01\x02\x03"), 2},
        {"stray bytes before the end marker", QByteArray(huffman).insert(huffman.size() - 2, "\x01\x02\x03"),
         3 + 2},
        // Once every pixel is given, the end of the last line and of the bitmap may go.
        {"RLE8 bitmap", Rle8Bitmap(12, true), 2 + 2, {40, 12}},
        {"RLE8 bitmap without its end code", Rle8Bitmap(12, false), 2, {40, 12}},
        {"icon", Encoded("ICO"), 0},
        {"cursor", Encoded("CUR"), 0},
    };
    const TempFolder folder;
    for (const auto& c : cases) {
        const QByteArray& whole = c.whole;
        ASSERT_FALSE(QImage::fromData(whole).isNull()) << c.name;
        // Cut at many points, and before each scan.
        std::vector<qsizetype> cuts = ScanStarts(whole);
        for (int part = 1; part < 24; ++part)
            cuts.push_back(whole.size() * part / 24);
        for (qsizetype lost = 0; lost <= 4; ++lost)
            cuts.push_back(whole.size() - lost);
        for (const qsizetype cut : cuts) {
            const bool taken = cut >= whole.size() - c.mayLose;
            // Whatever the format, the name is that of a JPEG.
            const QImage picture = ReadTemplatePicture(folder.write("template.jpg", whole.first(cut)));
            EXPECT_EQ(picture.isNull() ? QSize() : picture.size(), taken ? c.size : QSize())
                << c.name << " cut at " << cut << " of " << whole.size();
        }
    }
    // Runs that stop short of the last row, though the end code follows them.
    EXPECT_TRUE(DecodeWholePicture(Rle8Bitmap(11, true)).isNull());
}

TEST(TemplatePicture, RefusesASizeThatNoTemplateHasBeforeDecodingIt) {
    const auto withJpegSize = [](int width, int height) {
        QByteArray jpeg = Encoded("JPEG");
        const qsizetype frame = jpeg.indexOf("\xFF\xC0");
        qToBigEndian(static_cast<quint16>(height), jpeg.data() + frame + 5);
        qToBigEndian(static_cast<quint16>(width), jpeg.data() + frame + 7);
        return jpeg;
    };
    QByteArray hugeBitmap = Encoded("BMP");
    hugeBitmap.replace(18, 8, LittleEndian(2147483647, 4) + LittleEndian(2147483647, 4));
    QByteArray hugePng = Encoded("PNG");
    qToBigEndian(quint32{30000}, hugePng.data() + 16);
    qToBigEndian(quint32{30000}, hugePng.data() + 20);
    QByteArray hugeScreen = Gif();
    hugeScreen.replace(6, 4, QByteArray(4, '\xFF'));
    const struct {
        const char* name;
        QByteArray data;
        bool taken;
    } cases[] = {
        {"JPEG of 8192 by 8", LibJpeg(Coding::Huffman, {8192, 8}), true},
        {"JPEG of 8 by 8193", LibJpeg(Coding::Progressive, {8, 8193}), false},
        {"JPEG of 1024 by 4096", LibJpeg(Coding::Huffman, {1024, 4096}), true},
        {"JPEG of 1024 by 4097", LibJpeg(Coding::Huffman, {1024, 4097}), false},
        {"JPEG that says 30000 by 30000", withJpegSize(30000, 30000), false},
        {"JPEG that says 65000 by 65000", withJpegSize(65000, 65000), false},
        {"bitmap that says 2147483647 by 2147483647", hugeBitmap, false},
        {"PNG that says 30000 by 30000", hugePng, false},
        {"GIF on a screen of 65535 by 65535", hugeScreen, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeWholePicture(c.data).isNull(), !c.taken) << c.name;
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
