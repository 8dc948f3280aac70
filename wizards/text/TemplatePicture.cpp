#include "wizards/text/TemplatePicture.h"

#include "platform/utility/Files.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE
#include <functional>

#include <jpeglib.h>
// jerror.h lists the message codes; jpegint.h the state of the entropy decoder.
#include <jerror.h>
#include <jpegint.h>

namespace {

/// No template is larger. A template is the face of one button or bullet on a web page, drawn in a preview
/// of 438 by 89 pixels and read again at every keystroke in a caption. The time and memory that a picture
/// takes grow with its area: one of 2048 by 2048 pixels is checked and decoded in some 45 ms (90 ms when
/// progressive) and 30 MB, far more than a button needs. A side may be longer, as in a strip, up to what no
/// page is wide. A header that says more is refused before anything is decoded, so that a small file cannot
/// claim gigabytes and seconds.
constexpr qint64 MaxTemplatePixels = 2048 * 2048;
constexpr qint64 MaxTemplateSide = 8192;

bool FitsATemplate(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width <= MaxTemplateSide && height <= MaxTemplateSide &&
           width * height <= MaxTemplatePixels;
}

// JPEG. Qt's reader fills out what is missing and goes on, so libjpeg itself says whether all was there.

struct JpegCheck {
    jpeg_error_mgr manager;  // first, so that libjpeg's pointer to it is one to the whole
    std::jmp_buf escape;
    bool inScans;
    bool damaged;
};

/// The warnings by which the decoder says that it met coded data that it could not decode, and put zeros in
/// its place. The others (an unknown JFIF revision or Adobe transform, a bad ICC profile) concern no pixel;
/// stray bytes before a marker are weighed by their number.
constexpr int DamagedData[] = {JWRN_HUFF_BAD_CODE, JWRN_ARITH_BAD_CODE, JWRN_MUST_RESYNC,
                               JWRN_BOGUS_PROGRESSION, JWRN_NOT_SEQUENTIAL};

/// Coded data that is damaged puts the decoder out of step. It then mostly meets a code that is invalid, or
/// runs past the end of the scan's data; otherwise it finishes the scan's units early, and the rest of the
/// data is left over before the next marker, as long as the part that was skipped. A tool that leaves stray
/// bytes between a scan and the next segment leaves a few, and those are taken. Between the segments
/// before the first scan, where there are no codes to damage, any number is.
constexpr int MaxStrayBytes = 16;

[[noreturn]] void JpegFailed(j_common_ptr decoder) {
    std::longjmp(reinterpret_cast<JpegCheck*>(decoder->err)->escape, 1);
}

void JpegMessage(j_common_ptr decoder, int level) {
    if (level >= 0)
        return;  // a trace
    auto* check = reinterpret_cast<JpegCheck*>(decoder->err);
    const int code = decoder->err->msg_code;
    if (std::ranges::find(DamagedData, code) != std::end(DamagedData) ||
        (code == JWRN_EXTRANEOUS_DATA && check->inScans && decoder->err->msg_parm.i[0] > MaxStrayBytes))
        check->damaged = true;
}

/// Hands libjpeg the file, and where the file ends, an end marker of its own, as a file that is cut short
/// would need. That it was needed is noted: only libjpeg's state tells whether the data was then whole.
struct JpegSource {
    jpeg_source_mgr manager;  // first, as with the check
    bool ranOut;
};

constexpr JOCTET SuppliedEnd[] = {0xFF, JPEG_EOI};

void JpegSourceStarts(j_decompress_ptr) {}

boolean JpegSourceRanOut(j_decompress_ptr decoder) {
    auto* source = reinterpret_cast<JpegSource*>(decoder->src);
    source->ranOut = true;
    source->manager.next_input_byte = SuppliedEnd;
    source->manager.bytes_in_buffer = sizeof SuppliedEnd;
    return TRUE;
}

void JpegSourceSkips(j_decompress_ptr decoder, long count) {
    jpeg_source_mgr& manager = *decoder->src;
    for (; count > static_cast<long>(manager.bytes_in_buffer); JpegSourceRanOut(decoder))
        count -= static_cast<long>(manager.bytes_in_buffer);
    if (count > 0) {
        manager.next_input_byte += count;
        manager.bytes_in_buffer -= count;
    }
}

/// Whether every scan that the picture needs was read to its end, and every line of it put out. Nothing
/// here may need a destructor, since an error jumps out of the middle.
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
    JpegSource source{.manager = {.next_input_byte = reinterpret_cast<const JOCTET*>(data.constData()),
                                  .bytes_in_buffer = static_cast<size_t>(data.size()),
                                  .init_source = JpegSourceStarts,
                                  .fill_input_buffer = JpegSourceRanOut,
                                  .skip_input_data = JpegSourceSkips,
                                  .resync_to_restart = jpeg_resync_to_restart,
                                  .term_source = JpegSourceStarts},
                      .ranOut = false};
    decoder.src = &source.manager;
    jpeg_read_header(&decoder, TRUE);
    // A file cut within its headers, or one whose size no template has, is not decoded at all.
    bool whole = !source.ranOut && FitsATemplate(decoder.image_width, decoder.image_height);
    check.inScans = true;

    // The scans are read one by one, so that each is seen: which components it codes, and whether its
    // data ended before its last unit, where the Huffman decoder had to make up bits.
    std::array<bool, MAX_COMPONENTS> coded{};
    const auto noteScan = [&decoder, &coded] {
        for (int index = 0; index < decoder.comps_in_scan; ++index)
            coded.at(decoder.cur_comp_info[index]->component_index) = true;
    };
    if (whole) {
        noteScan();
        decoder.buffered_image = TRUE;
        jpeg_start_decompress(&decoder);
        for (int status = JPEG_SUSPENDED; status != JPEG_REACHED_EOI && whole;) {
            status = jpeg_consume_input(&decoder);
            if (status == JPEG_REACHED_SOS)
                noteScan();
            else if (status == JPEG_SCAN_COMPLETED && decoder.entropy->insufficient_data)
                whole = false;
        }
    }
    if (whole) {
        // Every component of a sequential picture has a scan of its own or shares one; each coefficient
        // of a progressive one has had all its bits, or the picture is blurred. An arithmetic decoder
        // makes up zeros at the end of each scan by design, so with it, data that ran out cannot be told
        // from data that was cut.
        whole = std::all_of(coded.begin(), coded.begin() + decoder.num_components, std::identity{}) &&
                !(decoder.arith_code && source.ranOut);
        if (decoder.progressive_mode)
            for (int component = 0; component < decoder.num_components; ++component)
                for (int coefficient = 0; coefficient < DCTSIZE2; ++coefficient)
                    whole = whole && decoder.coef_bits[component][coefficient] == 0;
    }
    if (whole) {
        jpeg_start_output(&decoder, decoder.input_scan_number);
        JSAMPARRAY row = (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                                      decoder.output_width * decoder.output_components, 1);
        JDIMENSION lines = 0;
        while (decoder.output_scanline < decoder.output_height)
            if (const JDIMENSION read = jpeg_read_scanlines(&decoder, row, 1); read > 0)
                lines += read;
            else
                break;
        jpeg_finish_output(&decoder);
        whole = lines == decoder.output_height && jpeg_input_complete(&decoder);
    }
    jpeg_destroy_decompress(&decoder);
    return whole && !check.damaged;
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
    bytes.skip(6);  // the signature
    // Qt draws the first image on a screen of this size.
    if (const qint64 screenWidth = bytes.word(), screenHeight = bytes.word();
        !FitsATemplate(screenWidth, screenHeight))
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
    if (!FitsATemplate(width, height) || imageFlags < 0 ||
        ((imageFlags & ColorTableFlag) && !bytes.skip(3 << ((imageFlags & 7) + 1))))
        return false;
    return GifCodesCover(bytes, width * height);
}

/// Whether the runs of a run-length coded bitmap give every one of its pixels. Runs past the end of a row
/// and the jumps of the delta code give none; the end-of-bitmap code may be missing once all are given.
bool BmpRunsCover(Bytes runs, bool fourBits, qint64 width, qint64 height) {
    enum Escape { EndOfLine = 0, EndOfBitmap = 1, Delta = 2 };
    const qint64 pixels = width * height;
    qint64 given = 0;
    qint64 x = 0;
    qint64 y = 0;
    const auto give = [&](qint64 count) {
        if (y < height)
            given += std::clamp(width - x, qint64{0}, count);
        x += count;
    };
    while (given < pixels) {
        const int count = runs.byte();
        const int value = runs.byte();
        if (value < 0)
            return false;
        if (count > 0) {
            give(count);
        } else if (value == EndOfLine) {
            x = 0;
            ++y;
        } else if (value == EndOfBitmap) {
            break;
        } else if (value == Delta) {
            const int right = runs.byte();
            const int down = runs.byte();
            if (down < 0)
                return false;
            x += right;
            y += down;
        } else {
            // So many pixels given one by one, padded to a whole number of words.
            const int dataBytes = fourBits ? (value + 1) / 2 : value;
            if (!runs.skip(dataBytes + dataBytes % 2))
                return false;
            give(value);
        }
    }
    return given >= pixels;
}

bool BmpDecodesWhole(const QByteArray& data) {
    enum Compression { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };
    constexpr int CoreHeader = 12;
    constexpr qint64 NegativeAt = 1LL << 31;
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
        height = height >= NegativeAt ? 2 * NegativeAt - height : height;  // negative: top down
        bytes.skip(2);
        bitsPerPixel = bytes.word();
        compression = bytes.dword();
    }
    // Before any product of the two, which could overflow.
    if (pixelsAt < 0 || !FitsATemplate(width, height) || bitsPerPixel <= 0)
        return false;
    if (compression == Rgb || compression == BitFields || compression == AlphaBitFields)
        return pixelsAt + (width * bitsPerPixel + 31) / 32 * 4 * height <= data.size();
    if (compression != Rle8 && compression != Rle4)
        return false;
    Bytes runs(data);
    return runs.skip(pixelsAt) && BmpRunsCover(runs, compression == Rle4, width, height);
}

constexpr char PngSignature[] = "\x89PNG\r\n\x1A\n";

/// Qt's reader gives nothing for a PNG that is damaged, so only its size is checked, in its header chunk.
bool PngFits(const QByteArray& data) {
    constexpr qsizetype WidthAt = 16;
    constexpr qsizetype HeaderEnd = WidthAt + 8;
    return data.size() >= HeaderEnd && FitsATemplate(qFromBigEndian<quint32>(data.constData() + WidthAt),
                                                     qFromBigEndian<quint32>(data.constData() + WidthAt + 4));
}

/// An icon or cursor file; Qt draws the first image of its directory, a PNG or a bitmap without its file
/// header, followed by a mask of one bit for each pixel.
bool IconDecodesWhole(const QByteArray& data) {
    constexpr int InfoHeader = 40;
    constexpr int PaletteBits = 8;
    Bytes bytes(data);
    bytes.skip(4);                            // reserved, and the kind: icon or cursor
    if (bytes.word() <= 0 || !bytes.skip(8))  // the count of images; the first one's size and colours
        return false;
    const qint64 size = bytes.dword();
    const qint64 at = bytes.dword();
    if (size <= 0 || at < 0 || at + size > data.size())
        return false;
    const QByteArray image = data.sliced(at, size);
    if (image.startsWith(PngSignature))
        return PngFits(image);
    Bytes header(image);
    const qint64 headerSize = header.dword();
    const qint64 width = header.dword();
    const qint64 height = header.dword() / 2;  // that of the picture and of its mask together
    header.skip(2);
    const int bitsPerPixel = header.word();
    const qint64 compression = header.dword();
    header.skip(12);
    const qint64 colorsUsed = header.dword();
    if (headerSize < InfoHeader || !FitsATemplate(width, height) || bitsPerPixel <= 0 || compression != 0 ||
        colorsUsed < 0 || colorsUsed > 1 << PaletteBits)
        return false;
    const qint64 palette =
        bitsPerPixel <= PaletteBits ? (colorsUsed > 0 ? colorsUsed : 1 << bitsPerPixel) : 0;
    const qint64 pictureRow = (width * bitsPerPixel + 31) / 32 * 4;
    const qint64 maskRow = (width + 31) / 32 * 4;
    return headerSize + palette * 4 + (pictureRow + maskRow) * height <= image.size();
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
    else if (data.startsWith(QByteArray("\0\0\1\0", 4)) || data.startsWith(QByteArray("\0\0\2\0", 4)))
        whole = IconDecodesWhole(data);
    else if (data.startsWith(PngSignature))
        whole = PngFits(data);
    return whole ? QImage::fromData(data) : QImage();
}

QImage ReadTemplatePicture(const QString& path) {
    const auto bytes = ReadFile(path);
    return bytes ? DecodeWholePicture(*bytes) : QImage();
}
