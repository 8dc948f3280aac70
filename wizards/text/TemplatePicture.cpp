#include "wizards/text/TemplatePicture.h"

#include "platform/utility/Files.h"

#include <array>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE

#include <jpeglib.h>
// jerror.h lists the message codes.
#include <jerror.h>

namespace {

// JPEG. Qt's reader fills out what is missing and goes on, so libjpeg itself says whether all was there.

struct JpegCheck {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is one to the whole
    std::jmp_buf escape;
    bool pastHeaders;
    bool damaged;
};

[[noreturn]] void JpegFailed(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegCheck*>(decoder->err)->escape, 1);
}

void JpegMessage(j_common_ptr decoder, int level) {
    if (level >= 0)
        return;  // a trace
    auto* check = reinterpret_cast<JpegCheck*>(decoder->err);
    // Data that ends without its end marker, and stray bytes between the segments before the first scan,
    // leave every pixel as it was coded. Bytes left over after a scan mean that its codes gave all pixels
    // before its data ended, as damaged codes do.
    const int code = decoder->err->msg_code;
    if (code != JWRN_JPEG_EOF && (code != JWRN_EXTRANEOUS_DATA || check->pastHeaders))
        check->damaged = true;
}

/// Nothing here may need a destructor, since an error jumps out of the middle.
bool JpegDecodesWhole(const QByteArray& data) {
    jpeg_decompress_struct decoder{};
    JpegCheck check{};
    decoder.err = jpeg_std_error(&check.manager);
    check.manager.error_exit = JpegFailed;
    check.manager.emit_message = JpegMessage;
    if (setjmp(check.escape)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&decoder, TRUE);
    check.pastHeaders = true;
    jpeg_start_decompress(&decoder);
    // A progressive JPEG has been read whole by now. Where its data ended between two scans, nothing warns of
    // damage, but some of its coefficients still lack their last bits, and the picture is blurred.
    if (decoder.progressive_mode)
        for (int component = 0; component < decoder.num_components; ++component)
            for (int coefficient = 0; coefficient < DCTSIZE2; ++coefficient)
                check.damaged = check.damaged || decoder.coef_bits[component][coefficient] != 0;
    JSAMPARRAY row = (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                                  decoder.output_width * decoder.output_components, 1);
    while (decoder.output_scanline < decoder.output_height)
        jpeg_read_scanlines(&decoder, row, 1);
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return !check.damaged;
}

// GIF and BMP. Qt's readers draw what they got of a file that was cut short, without a word.

class Bytes {
public:
    explicit Bytes(const QByteArray& data) : m_data(data) {}

    bool has(qsizetype count) const { return m_position + count <= m_data.size(); }
    int byte() { return has(1) ? static_cast<unsigned char>(m_data[m_position++]) : -1; }
    int word() { return has(2) ? byte() | byte() << 8 : -1; }
    qint64 dword() { return has(4) ? static_cast<qint64>(word()) | static_cast<qint64>(word()) << 16 : -1; }
    bool skip(qsizetype count) {
        m_position += count;
        return m_position <= m_data.size();
    }

private:
    const QByteArray& m_data;
    qsizetype m_position = 0;
};

/// Passes over the sub-blocks of an extension.
bool SkipSubBlocks(Bytes& bytes) {
    for (int length = bytes.byte(); length != 0; length = bytes.byte())
        if (length < 0 || !bytes.skip(length))
            return false;
    return true;
}

/// Whether the LZW codes of the first image are all valid and give at least `pixels` pixels. Only the
/// length of each code's string is followed; the pixels themselves are no matter here.
bool GifCodesCover(Bytes& bytes, qint64 pixels) {
    constexpr int MaxCodes = 4096;
    const int smallest = bytes.byte();
    if (smallest < 2 || smallest > 8)
        return false;
    const int clear = 1 << smallest;
    const int end = clear + 1;
    std::array<qint64, MaxCodes> lengths{};
    for (int code = 0; code < clear; ++code)
        lengths[code] = 1;
    int next = clear + 2;
    int width = smallest + 1;
    int previous = -1;
    quint32 bits = 0;
    int bitCount = 0;
    qint64 decoded = 0;
    for (int length = bytes.byte(); length > 0; length = bytes.byte()) {
        for (int index = 0; index < length; ++index) {
            const int byte = bytes.byte();
            if (byte < 0)
                return false;
            bits |= static_cast<quint32>(byte) << bitCount;
            for (bitCount += 8; bitCount >= width;) {
                const int code = static_cast<int>(bits & ((1u << width) - 1));
                bits >>= width;
                bitCount -= width;
                if (code == clear) {
                    next = clear + 2;
                    width = smallest + 1;
                    previous = -1;
                    continue;
                }
                if (code == end)
                    return decoded >= pixels;
                if (previous < 0) {
                    if (code >= clear)
                        return false;
                    decoded += 1;
                } else {
                    if (code > next || (code == next && next >= MaxCodes))
                        return false;
                    decoded += code == next ? lengths[previous] + 1 : lengths[code];
                    if (next < MaxCodes) {
                        lengths[next] = lengths[previous] + 1;
                        if (++next == 1 << width && width < 12)
                            ++width;
                    }
                }
                previous = code;
                if (decoded >= pixels)
                    return true;
            }
        }
    }
    return decoded >= pixels;
}

bool GifDecodesWhole(const QByteArray& data) {
    constexpr int Extension = 0x21;
    constexpr int ImageDescriptor = 0x2C;
    constexpr int ColorTableFlag = 0x80;
    Bytes bytes(data);
    if (!bytes.skip(6 + 4))  // signature, screen size
        return false;
    const int screenFlags = bytes.byte();
    if (!bytes.skip(2) || ((screenFlags & ColorTableFlag) && !bytes.skip(3 << ((screenFlags & 7) + 1))))
        return false;
    int block = bytes.byte();
    for (; block == Extension; block = bytes.byte())
        if (!bytes.skip(1) || !SkipSubBlocks(bytes))
            return false;
    if (block != ImageDescriptor || !bytes.skip(4))  // the first image, and its place on the screen
        return false;
    const qint64 width = bytes.word();
    const qint64 height = bytes.word();
    const int imageFlags = bytes.byte();
    if (imageFlags < 0 || ((imageFlags & ColorTableFlag) && !bytes.skip(3 << ((imageFlags & 7) + 1))))
        return false;
    return GifCodesCover(bytes, width * height);
}

bool BmpDecodesWhole(const QByteArray& data) {
    enum Compression { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };
    constexpr int CoreHeader = 12;
    Bytes bytes(data);
    if (!bytes.skip(10))
        return false;
    const qint64 pixelsAt = bytes.dword();
    const qint64 headerSize = bytes.dword();
    qint64 width = 0;
    qint64 height = 0;
    int bitsPerPixel = 0;
    qint64 compression = Rgb;
    if (headerSize == CoreHeader) {
        width = bytes.word();
        height = bytes.word();
        bytes.skip(2);
        bitsPerPixel = bytes.word();
    } else {
        width = bytes.dword();
        height = bytes.dword();
        height = height >= 1LL << 31 ? (1LL << 32) - height : height;  // negative: top down
        bytes.skip(2);
        bitsPerPixel = bytes.word();
        compression = bytes.dword();
    }
    if (pixelsAt < 0 || width <= 0 || height <= 0 || bitsPerPixel <= 0)
        return false;
    if (compression == Rgb || compression == BitFields || compression == AlphaBitFields)
        return pixelsAt + (width * bitsPerPixel + 31) / 32 * 4 * height <= data.size();
    if (compression != Rle8 && compression != Rle4)
        return false;
    // Run-length data is whole when it runs on to its end-of-bitmap code.
    Bytes runs(data);
    if (!runs.skip(pixelsAt))
        return false;
    for (;;) {
        const int count = runs.byte();
        const int value = runs.byte();
        if (value < 0)
            return false;
        if (count > 0)
            continue;
        if (value == 1)
            return true;
        if (value == 2 && !runs.skip(2))
            return false;
        if (value >= 3) {
            const int dataBytes = compression == Rle8 ? value : (value + 1) / 2;
            if (!runs.skip(dataBytes + dataBytes % 2))
                return false;
        }
    }
}

}  // namespace

QImage DecodeWholePicture(const QByteArray& data) {
    bool whole = false;
    if (data.startsWith("\xFF\xD8"))
        whole = JpegDecodesWhole(data);
    else if (data.startsWith("GIF87a") || data.startsWith("GIF89a"))
        whole = GifDecodesWhole(data);
    else if (data.startsWith("BM"))
        whole = BmpDecodesWhole(data);
    else
        whole = data.startsWith("\x89PNG\r\n\x1A\n");  // Qt's reader gives nothing for a damaged one
    return whole ? QImage::fromData(data) : QImage();
}

QImage ReadTemplatePicture(const QString& path) {
    const auto bytes = ReadFile(path);
    return bytes ? DecodeWholePicture(*bytes) : QImage();
}
