/*
 * Checks the helpers for text, numbers, encodings, markup, paths, files, the registry and
 * scrambling, mostly with tables of inputs and expected results. The encoding tests carry the most
 * weight: they decode bytes to text, encode it again and compare, so that a file which is opened
 * and saved keeps its bytes. Tests of code that works in blocks shift the critical characters
 * through a range of positions. Two tests change state of the whole process, the file size limit
 * and the configuration folder, and put the earlier value back before they end.
 */
#include "platform/utility/Encoding.h"
#include "platform/utility/Files.h"
#include "platform/utility/ImageFiles.h"
#include "platform/utility/Markup.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Registry.h"
#include "platform/utility/Scramble.h"
#include "platform/utility/Text.h"
#include "tests/support/Printers.h"
#include "tests/support/Programs.h"

#include <QFileInfo>
#include <QImage>
#include <QStringEncoder>

#include <climits>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

using namespace Qt::StringLiterals;

TEST(Text, TrimsSpacesOnlyAndConvertsEveryKindOfLineEnd) {
    // The two outer spaces go, while the tab and the line end stay, because they are not spaces.
    EXPECT_EQ(Trim(u"  \ta b\r\n "), "\ta b\r\n");
    // A carriage return directly before a line feed counts as one line end with it, but a feed
    // followed by a return is two. So "\r\r\n\n\r" splits into \r, \r\n, \n and \r and gives four
    // feeds.
    const struct {
        const char16_t* text;
        const char16_t* lineEnd;
        const char16_t* converted;
    } cases[] = {
        {u"a\nb\rc\r\nd\n\re\r", u"\r\n", u"a\r\nb\r\nc\r\nd\r\n\r\ne\r\n"},
        {u"a\r\nb\r\n", u"\r\n", u"a\r\nb\r\n"},
        {u"a\r\nb\nc", u"\r\n", u"a\r\nb\r\nc"},
        {u"\r\r\n\n\r", u"\n", u"\n\n\n\n"},
        {u"a\r\nb", u"\r", u"a\rb"},
        {u"", u"\n", u""},
    };
    for (const auto& [text, lineEnd, converted] : cases) {
        EXPECT_EQ(WithLineEnds(QStringView(text), lineEnd), converted) << QStringView(text).toString();
        EXPECT_EQ(WithLineEnds(QStringView(text).toString(), lineEnd), converted)
            << QStringView(text).toString();
        // Into memory that has room, into none, and into memory that another text shares.
        const QString before = "0123456789abcdef0123";
        // Built from the raw characters, this string has its own memory for 20 characters, and the
        // longest result in the table has 17. The plain copy in shared, by contrast, uses the same
        // memory as before.
        QString own(before.constData(), before.size());
        QString none;
        QString shared = before;
        for (QString* target : {&own, &none, &shared}) {
            AssignWithLineEnds(*target, text, lineEnd);
            EXPECT_EQ(*target, converted) << QStringView(text).toString();
        }
        // Writing to shared must detach it first; otherwise the change would show up here in
        // before.
        EXPECT_EQ(before, "0123456789abcdef0123");
    }
}

TEST(Text, FindsEachLineEndWhereverItLiesInTheBlocksThatAreSearchedAtOnce) {
    using Found = std::vector<std::pair<qsizetype, qsizetype>>;
    // The generic parameter lets one helper serve both UTF-16 views and byte views, whose
    // positions count different units.
    const auto lineEnds = [](auto text) {
        Found found;
        ForEachLineEnd(text, [&](qsizetype at, qsizetype size) { found.emplace_back(at, size); });
        return found;
    };
    for (const QString lineEnd : {"\r", "\n", "\r\n"})
        for (qsizetype at = 0; at < 40; ++at) {
            // A second one some way behind, and a non-ASCII character that must not look like one.
            const QString text = QString(at, u'\u0d0a') + lineEnd + QString(1 + at % 19, u'x') + '\n' + "é";
            // With at = 20 and "\r\n", the first line end lies at 20 with size 2, two x follow,
            // and the second lies at 20 + 2 + 1 + 1 = 24.
            const Found expected{{at, lineEnd.size()}, {at + lineEnd.size() + 1 + at % 19, 1}};
            EXPECT_EQ(lineEnds(QStringView(text)), expected) << at << lineEnd.size();
            const QByteArray bytes = text.toUtf8();
            // For at = 20 the first line end therefore moves to byte 60 and the second to 64; the
            // gap between them is ASCII and keeps its length.
            const qsizetype wide = 3 * at;  // U+0D0A takes three bytes
            EXPECT_EQ(lineEnds(QByteArrayView(bytes)),
                      (Found{{wide, lineEnd.size()}, {wide + lineEnd.size() + 1 + at % 19, 1}}))
                << at << lineEnd.size();
        }
}

TEST(Text, FillsPlaceholdersInOnePass) {
    // The "%2" that replaces %1 is not looked at again, which a replacement one placeholder after
    // another would do. A placeholder without a value, here %3, stays as it is, and so does a lone
    // percent sign.
    EXPECT_EQ(FillTemplate(u"%1 %2 %3%", {{u"%1", "%2"}, {u"%2", "b"}}), "%2 b %3%");
}

TEST(Numbers, RoundsHalvesToEvenAndReadsLeadingNumbers) {
    // Ties go to the even neighbour, so 0.5 gives 0 and both 1.5 and 2.5 give 2. A value beyond
    // the range of int is held at its limit instead of overflowing.
    const std::pair<double, int> roundings[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},
                                                {2.51, 3}, {-3.5, -4}, {1e30, INT_MAX}};
    for (const auto& [value, rounded] : roundings)
        EXPECT_EQ(RoundHalfEven(value), rounded) << value;
    // Spaces are skipped even between digits, and reading stops at the first character that does
    // not fit, so "1,5" gives 1 and "4e" drops its unfinished exponent. After &H, up to four
    // digits make a signed 16-bit number and longer ones a signed 32-bit number: FFFF is -1, 10000
    // is 65536, and 80000005 is 2147483653 - 4294967296 = -2147483643. Nine digits exceed that and
    // give 0, as does a sign before the prefix.
    const std::pair<QString, double> readings[] = {{" 1 2px", 12},
                                                   {"-.5", -0.5},
                                                   {"1,5", 1},
                                                   {"2e2", 200},
                                                   {"x1", 0},
                                                   {"3.e1", 30},
                                                   {"4e", 4},
                                                   {"5E-1x", 0.5},
                                                   {"+.", 0},
                                                   {"-", 0},
                                                   {"", 0},
                                                   {"&H1", 1},
                                                   {"&O7", 7},
                                                   {"& h 1f", 31},
                                                   {"&o78", 7},
                                                   {"&H", 0},
                                                   {"&Hx1", 0},
                                                   {"&O8", 0},
                                                   {"-&H1", 0},
                                                   {"&H7FFF", 32767},
                                                   {"&HFFFF", -1},
                                                   {"&H10000", 65536},
                                                   {"&HFFFFFF", 16777215},
                                                   {"&H80000005", -2147483643},
                                                   {"&H100000000", 0}};
    for (const auto& [text, value] : readings)
        EXPECT_EQ(LeadingNumber(text), value) << text;
}

TEST(Encoding, ConvertsUtf8WhereverItsCharactersLieInTheBlocksThatAreConvertedAtOnce) {
    for (qsizetype at = 0; at < 40; ++at) {
        // The three characters in the middle take two, three and four bytes in UTF-8, and the
        // growing run of a moves them through the block positions. The U+FEFF at the end must
        // survive, since a mark counts as one at the start of a file only.
        const QString text =
            QString(at, u'a') + u"é漢😀"_s + QString(at % 19, u'b') + "\r\n" + QString(at, u'c') + u"\uFEFF"_s;
        EXPECT_EQ(DecodeText(text.toUtf8(), CrLf).text, text) << at;
        EXPECT_EQ(DecodeText(text.toUtf8(), u"\n").text, QString(text).replace(CrLf, "\n")) << at;
        // With a surrogate that has lost its pair, as Qt writes it.
        const QString broken = text + QChar(0xD800) + CrLf + QString(at, u'd');
        // Qt's own encoder is the yardstick for the damaged text. The lone surrogate is followed
        // by a line end, so it can find no partner there.
        EXPECT_EQ(EncodeText(broken, Encoding::Utf8, CrLf),
                  QByteArray(QStringEncoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless)(broken)))
            << at;
    }
    // The mark at the start is no character of the text, and one further on is.
    const std::pair<QByteArray, QString> marks[] = {{"\xEF\xBB\xBF\xEF\xBB\xBF\xC3\xA9", u"\uFEFFé"_s},
                                                    {"a\n\xEF\xBB\xBF", u"a\r\n\uFEFF"_s},
                                                    {"\n\xEF\xBB\xBF<", u"\r\n\uFEFF<"_s},
                                                    {"\xC3\xA9\xEF\xBB\xBF", u"é\uFEFF"_s}};
    for (const auto& [file, text] : marks)
        EXPECT_EQ(DecodeText(file, CrLf).text, text) << file.toHex().toStdString();
}

TEST(Encoding, WritesALargeTextInBlocksThatJoinToWhatItWritesAtOnce) {
    // Each block may end at any of the places in the pattern.
    const QString pattern = u"ab\r\n😀\r\ré\n"_s;
    // The pattern has ten UTF-16 units, the smiley counting as two, so the offsets 0 to 9 bring
    // each of them in turn to a given place in the text. The delicate cuts are those inside \r\n
    // and between the two halves of the smiley.
    for (qsizetype offset = 0; offset < pattern.size(); ++offset) {
        const QString text = QString(offset, u'x') + pattern.repeated(20'000);
        for (const Encoding encoding : {Encoding::Utf8, Encoding::Utf8WithMark, Encoding::Ansi,
                                        Encoding::Utf16BEWithMark, Encoding::Utf32LEWithMark})
            for (const QStringView lineEnd : {QStringView(u"\n"), QStringView(CrLf)}) {
                QByteArray joined;
                int blocks = 0;
                EXPECT_TRUE(EncodeText(text, encoding, lineEnd, [&](QByteArrayView block) {
                    joined += block;
                    ++blocks;
                    return true;
                }));
                // Not printed when they differ: each is a few hundred kilobytes.
                EXPECT_TRUE(joined == EncodeText(text, encoding, lineEnd)) << offset << ' ' << int(encoding);
                // Ansi hands over the whole result in one call, while the other encodings tested
                // here need several for these 200,000 units.
                EXPECT_EQ(blocks > 1, encoding != Encoding::Ansi);
            }
    }
    int calls = 0;
    // A receiver that returns false ends the writing: it is not called again, and EncodeText
    // reports the failure to its caller.
    EXPECT_FALSE(EncodeText(pattern.repeated(20'000), Encoding::Utf8, u"\n", [&](QByteArrayView) {
        ++calls;
        return false;
    }));
    EXPECT_EQ(calls, 1);
}

TEST(Encoding, EveryFileSurvivesTheWayBack) {
    // All 256 byte values together are not valid UTF-8, so they are read as single bytes, and each
    // value must map to a character that maps back to it.
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    for (const QByteArray& bytes :
         {everyByte, QByteArray("é€😀"), QByteArray("\xEF\xBB\xBFmarked"), QByteArray("cut \xC3")}) {
        const DecodedText decoded = DecodeText(bytes);
        EXPECT_EQ(EncodeText(decoded.text, decoded.encoding), bytes);
    }
    // The leading 0x80 cannot start a UTF-8 character, so these are single bytes. Those from 0x80
    // to 0x9F must become printable characters such as the euro sign, not control characters.
    EXPECT_EQ(DecodeText("\x80\x93\x9F\xE9").text, "€“Ÿé");
    // Ansi has no byte for the second character, so EncodeText falls back to marked UTF-8, which
    // DecodeText then recognizes by its mark.
    EXPECT_EQ(DecodeText(EncodeText(u"é漢", Encoding::Ansi)).text, "é漢");
}

TEST(Encoding, ConvertsLineEndsOnTheWayInAndOut) {
    const struct {
        QByteArray file;
        const char16_t* text;
        Encoding encoding;
        // What EncodeText gives for the decoded text with line feeds as line ends. A mark the file
        // had comes back although the text does not contain it, because the encoding records it.
        QByteArray savedWithFeeds;
    } cases[] = {
        {"a\nb\r\nc\rd", u"a\r\nb\r\nc\r\nd", Encoding::Utf8, "a\nb\nc\nd"},
        {"\xEF\xBB\xBF\xC3\xA9\r\n\xF0\x9F\x98\x80\r", u"é\r\n😀\r\n", Encoding::Utf8WithMark,
         "\xEF\xBB\xBF\xC3\xA9\n\xF0\x9F\x98\x80\n"},
        {"\xE9\r\x80\n\r\n", u"é\r\n€\r\n\r\n", Encoding::Ansi, "\xE9\n\x80\n\n"},
        {"cut \xC3\n", u"cut Ã\r\n", Encoding::Ansi, "cut \xC3\n"},
        {"", u"", Encoding::Utf8, ""},
    };
    for (const auto& [file, text, encoding, savedWithFeeds] : cases) {
        // Mixed line ends all become CrLf here, so the original mixture cannot be restored from
        // the text; that is why the table lists the saved form separately. In the row "cut \xC3\n"
        // the C3 lacks its second byte, so the whole file is read as single bytes and C3 becomes
        // Ã.
        const DecodedText decoded = DecodeText(file, CrLf);
        EXPECT_EQ(decoded.text, text) << file.toHex().toStdString();
        EXPECT_EQ(decoded.encoding, encoding) << file.toHex().toStdString();
        EXPECT_EQ(EncodeText(decoded.text, encoding, u"\n"), savedWithFeeds) << file.toHex().toStdString();
    }
    // The fallback to marked UTF-8 applies the requested line end too: mark, three bytes for the
    // character, then a lone carriage return.
    EXPECT_EQ(EncodeText(u"漢\r\n", Encoding::Ansi, u"\r"), "\xEF\xBB\xBF\xE6\xBC\xA2\r");
}

TEST(Encoding, ReadsUtf16AndUtf32AndWritesThemBackAsTheyWere) {
    const auto hex = [](const char* units) { return QByteArray::fromHex(units); };  // spaces are skipped
    // These are 1 + 126 + 1 = 128 bytes, a length that would fit UTF-16 and UTF-32 alike, so the
    // size cannot settle the question. E9 followed by x is not valid UTF-8 either, which leaves
    // single bytes.
    const QByteArray strayZero = "\xE9" + QByteArray(126, 'x') + QByteArray(1, '\0');
    // The UTF-32 mark fffe0000 begins with the UTF-16 mark fffe, so the longer one has to be
    // considered first; otherwise the rest would read as UTF-16 with a U+0000 in front.
    const struct {
        QByteArray file;
        QString text;
        Encoding encoding;
        QByteArray savedWithFeeds;
    } cases[] = {
        {hex("fffe a903 0d00 0a00 3c00 7000 3e00"), u"Ω\r\n<p>"_s, Encoding::Utf16LEWithMark,
         hex("fffe a903 0a00 3c00 7000 3e00")},
        {hex("feff d83d de00 000d 0061"), u"😀\r\na"_s, Encoding::Utf16BEWithMark,
         hex("feff d83d de00 000a 0061")},
        // The 0D of č is no line end.
        {hex("0d01 0a00 6100 0d00"), u"č\r\na\r\n"_s, Encoding::Utf16LE, hex("0d01 0a00 6100 0a00")},
        {hex("0061 0062 000a 4e00"), u"ab\r\n一"_s, Encoding::Utf16BE, hex("0061 0062 000a 4e00")},
        {hex("fffe0000 a9030000 0d000000 00f60100"), u"Ω\r\n😀"_s, Encoding::Utf32LEWithMark,
         hex("fffe0000 a9030000 0a000000 00f60100")},
        {hex("0000feff 0000000a 00000041"), u"\r\nA"_s, Encoding::Utf32BEWithMark,
         hex("0000feff 0000000a 00000041")},
        {hex("fffe fffe 4100"), u"\uFEFFA"_s, Encoding::Utf16LEWithMark, hex("fffe fffe 4100")},
        // Damaged, but marked: the byte of a cut-off character is kept apart, and a surrogate without its
        // partner stays.
        {hex("fffe 4100 42"), u"A"_s, Encoding::Utf16LEWithMark, hex("fffe 4100")},
        {hex("fffe 00d8 4100"), QChar(0xD800) + u"A"_s, Encoding::Utf16LEWithMark, hex("fffe 00d8 4100")},
        // UTF-32 that Qt would not write back as it was: read as single bytes.
        {hex("fffe0000 3dd80000 00de0000"), u"ÿþ\0\0=Ø\0\0\0Þ\0\0"_s, Encoding::Ansi,
         hex("fffe0000 3dd80000 00de0000")},
        {hex("61000000 62000000"), u"ab"_s, Encoding::Utf32LE, hex("61000000 62000000")},
        {hex("0000004e 0000000a"), u"N\r\n"_s, Encoding::Utf32BE, hex("0000004e 0000000a")},
        {strayZero, FromAnsi(strayZero), Encoding::Ansi, strayZero},
    };
    for (const auto& [file, text, encoding, savedWithFeeds] : cases) {
        const DecodedText decoded = DecodeText(file, CrLf);
        EXPECT_EQ(decoded.text, text) << file.toHex(' ').toStdString();
        EXPECT_EQ(decoded.encoding, encoding) << file.toHex(' ').toStdString();
        EXPECT_EQ(EncodeText(decoded.text, encoding, u"\n"), savedWithFeeds) << file.toHex(' ').toStdString();
        // Without a line end argument the text stays as it was, and tail holds bytes that make no
        // whole character. For "fffe 4100 42" the text is A and the tail is 42, so encoded text
        // plus tail equals the file. The check above leaves the tail out, so 42 is missing from
        // its expected bytes.
        const DecodedText asItIs = DecodeText(file);
        EXPECT_EQ(EncodeText(asItIs.text, asItIs.encoding) + asItIs.tail, file)
            << file.toHex(' ').toStdString();
    }
}

TEST(Encoding, TakesUnmarkedWideTextOnlyOnEvidenceThatStrayBytesCannotGive) {
    // No mark is requested from the encoder, so detection has just the bytes of the text itself to
    // go by.
    const auto utf16 = [](const QString& text, QStringConverter::Encoding order) {
        return QByteArray(QStringEncoder(order, QStringEncoder::Flag::Stateless)(text));
    };
    // These characters leave few zero bytes, and the first one, U+4E0A, even contains the byte of
    // a line feed, so neither counting zeros nor looking for 0A bytes is enough.
    const QString cjk = u"上下左右の一行です。\r\n二行目も漢字ばかり。\r\n"_s;
    const struct {
        QByteArray file;
        // The encoding that must be detected, or nullopt where the file must not be taken for wide
        // text. The literals that contain zero bytes come with their length, because a zero would
        // otherwise end them early.
        std::optional<Encoding> wide;
    } cases[] = {
        // Single bytes with a zero or two, such as a C string's.
        {QByteArray("{\\rtf1\\pard Hello world.\\par}\0", 30), std::nullopt},
        {QByteArray("Hello world.\n\0", 14), std::nullopt},
        {QByteArray("<p>one</p>\r\n<p>two</p>\0\r\n\0x", 28), std::nullopt},
        {QByteArray("ab\0\0", 4), std::nullopt},
        {QByteArray(1000, 'x') + QByteArray(2, '\0'), std::nullopt},
        // Text, even where its script leaves few zero bytes.
        {utf16(cjk, QStringConverter::Utf16LE), Encoding::Utf16LE},
        {utf16(cjk, QStringConverter::Utf16BE), Encoding::Utf16BE},
        {utf16(u"Hi"_s, QStringConverter::Utf16LE), Encoding::Utf16LE},
        {utf16(cjk, QStringConverter::Utf32LE), Encoding::Utf32LE},
        {utf16(u"😀😀\n"_s, QStringConverter::Utf32BE), Encoding::Utf32BE},
        // Wide, but no valid text: a surrogate without its partner.
        {utf16(u"ab\r\n"_s + QChar(0xDC00) + u"\r\n"_s, QStringConverter::Utf16LE), std::nullopt},
        // A U+0000 is a character like any other.
        {utf16(u"ab\r\n\0\r\n"_s, QStringConverter::Utf16BE), Encoding::Utf16BE},
        // A stray zero byte before each line feed makes line ends of the pairs, and CJK of the rest.
        {QByteArray("{\\rtf1\0\n\\pard theta iota eta\\par\0\n}", 36), std::nullopt},
        // Binary data, whose small numbers read as control characters: the start of a PNG, and a table of
        // 32-bit numbers.
        {QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\b\x06\0\0\0\x1F\xF3\xFF"
                    "a\0\0\0\tpHYs\0\0\x0E\xC4\0\0\x0E\xC4\x01\x95+\x0E\x1B",
                    54),
         std::nullopt},
        {QByteArray("\x01\0\0\0\x02\0\0\0\x03\0\0\0\x10\0\0\0\x20\0\0\0\x41\0\0\0\r\0\0\0\n\0\0\0", 32),
         std::nullopt},
    };
    for (const auto& [file, wide] : cases) {
        EXPECT_EQ(DetectWideEncoding(file), wide) << file.toHex(' ').toStdString();
        // DecodeText has to reach the same verdict as the detection alone, whichever narrow
        // encoding it then picks.
        EXPECT_EQ(IsWide(DecodeText(file, CrLf).encoding), wide.has_value()) << file.toHex(' ').toStdString();
    }
}

/// Text in each encoding, with each kind of line end, whole and cut, reads back as that encoding and that
/// text; and text of single bytes with stray zero bytes, wherever they fall, reads as single bytes.
TEST(Encoding, ReadsEveryEncodingAsItselfAndStrayZerosAsNoWideText) {
    const QString samples[] = {u"Grüße aus Köln,\nzwei Zeilen.\n"_s, u"Привет, мир.\nВторая строка.\n"_s,
                               u"上下左右の一行です。\n二行目も漢字ばかり。\n"_s, u"one\0two\nthree\n"_s,
                               u"😀 smile\n😀\n"_s};
    const Encoding encodings[] = {
        Encoding::Utf8,    Encoding::Utf8WithMark,    Encoding::Utf16LE, Encoding::Utf16LEWithMark,
        Encoding::Utf16BE, Encoding::Utf16BEWithMark, Encoding::Utf32LE, Encoding::Utf32LEWithMark,
        Encoding::Utf32BE, Encoding::Utf32BEWithMark};
    // Replaces the line feeds of a sample with the given ends in rotation. Each end takes two
    // characters in ends, with a full stop as filler that is removed again. "\r\n\n.\r." holds
    // three pairs, so the feeds become \r\n, \n, \r and then \r\n again. Full stops in the sample
    // itself stay, as just the slice is stripped.
    const auto withEnds = [](const QString& text, const QString& ends) {
        QString result;
        qsizetype index = 0;
        for (const QChar character : text)
            result +=
                character == u'\n' ? ends.sliced(index++ % (ends.size() / 2) * 2, 2).remove(u'.') : character;
        return result;
    };
    for (const QString& sample : samples) {
        for (const QString& ends : {u"\n."_s, u"\r\n"_s, u"\r."_s, u"\r\n\n.\r."_s}) {
            const QString text = withEnds(sample, ends);
            for (const Encoding encoding : encodings) {
                // UTF-8 holds U+0000 as a zero byte, which makes no wide text.
                const QByteArray file = EncodeText(text, encoding);
                const std::string name = file.toHex(' ').toStdString();
                for (const qsizetype cut : {0, 1}) {
                    // In UTF-8 the last byte of these samples is a complete line end character, so
                    // cutting it off leaves a shorter text but no broken character.
                    if (cut && !IsWide(encoding))
                        continue;
                    const QByteArray cutFile = file.chopped(cut);
                    const DecodedText decoded = DecodeText(cutFile);
                    EXPECT_EQ(decoded.encoding, encoding) << name << " cut " << cut;
                    // Each sample ends in a line end, so a cut costs exactly one UTF-16 unit: for
                    // \r\n the feed goes and the return stays. Of the damaged character, one byte
                    // is left in UTF-16 and three in UTF-32, and the next check finds them in
                    // tail.
                    EXPECT_EQ(decoded.text, cut ? text.chopped(1) : text) << name << " cut " << cut;
                    EXPECT_EQ(EncodeText(decoded.text, decoded.encoding) + decoded.tail, cutFile) << name;
                }
            }
        }
    }

    const QByteArray singleBytes[] = {"{\\rtf1\\ansi\n\\pard theta iota eta\\par\n\\pard kappa\\par\n}\n",
                                      "caf\xE9 cr\xE8me\r\nna\xEFve\r\n",
                                      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\n\xE6\x96\x87\xE5\xAD\x97\n"};
    for (const QByteArray& bytes : singleBytes) {
        // First a zero before every line feed, then one after every line feed, and below that a
        // single zero at each position, both ends included. The length 2 keeps the zero in the
        // replacement, and the copies are needed because replace and insert change the array they
        // are called on.
        std::vector<QByteArray> strayed{QByteArray(bytes).replace("\n", QByteArray("\0\n", 2)),
                                        QByteArray(bytes).replace("\n", QByteArray("\n\0", 2))};
        for (qsizetype at = 0; at <= bytes.size(); ++at)
            strayed.push_back(QByteArray(bytes).insert(at, '\0'));
        for (const QByteArray& file : strayed) {
            EXPECT_EQ(DetectWideEncoding(file), std::nullopt) << file.toHex(' ').toStdString();
            const DecodedText decoded = DecodeText(file);
            EXPECT_FALSE(IsWide(decoded.encoding)) << file.toHex(' ').toStdString();
            // No tail is added here: the stray zeros must come back as characters of the text.
            EXPECT_EQ(EncodeText(decoded.text, decoded.encoding), file) << file.toHex(' ').toStdString();
        }
    }
}

TEST(Markup, EscapesTypedTextButNotServerBlocks) {
    // Quotes inside <% %> and <? ?> stay untouched, since escaping them would change the server's
    // code. The attribute form adds the surrounding quotes and turns inner ones into &quot;, but
    // leaves & and < alone. The script form adds no quotes, doubles backslashes, writes line ends
    // as escapes and breaks up </SCRIPT> with a backslash, because an HTML parser would end the
    // script there even inside a string.
    const struct {
        QString typed, attribute, script;
    } cases[] = {
        {R"(a "b" & <i>)", R"("a &quot;b&quot; & <i>")", R"(a \"b\" & <i>)"},
        {R"(<%= f("x") %>"<? '\' ?>)", R"("<%= f("x") %>&quot;<? '\' ?>")", R"(<%= f("x") %>\"<? '\' ?>)"},
        {R"(<%> "open)", R"("<%> &quot;open")", R"(<%> \"open)"},
        {"c:\\\r\n'</SCRIPT>", "\"c:\\\r\n'</SCRIPT>\"", R"(c:\\\r\n\'<\/SCRIPT>)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QuoteAttribute(c.typed), c.attribute);
        EXPECT_EQ(EscapeJavaScript(c.typed), c.script);
    }
    // The smiley is two UTF-16 units but must give one reference, 128512 for U+1F600. Markup
    // passes through unchanged.
    EXPECT_EQ(WithCharacterReferences(u"<B>é😀"), "<B>&#233;&#128512;");
}

TEST(Paths, GivesWebPathsThatAreValidAddresses) {
    // The colon in a:b.jpg is escaped, as an address could otherwise take what precedes it for a
    // scheme. /site2 is not inside /site although the name starts the same, so the way leads up
    // first. An empty base gives a full file address.
    const struct {
        QString path, base, address;
    } cases[] = {
        {"/site/pics/a b#1.jpg", "/site/", "pics/a%20b%231.jpg"},
        {"/site/é.jpg", "/site/pages/", "../%C3%A9.jpg"},
        {"/site2/a:b.jpg", "/site", "../site2/a%3Ab.jpg"},
        {"/site/a.jpg", "", "file:///site/a.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RelativeWebPath(c.path, c.base), c.address);
    // The dot belongs to a folder, so the name has no extension.
    EXPECT_EQ(GetFileExtension("/a.b/name"), "");
}

TEST(Paths, MatchesWildcardsWithoutRegardToCase) {
    // "*.*" matches even a name without a dot. Elsewhere the dot stands for itself, square
    // brackets are plain characters, and the pattern must cover the whole name.
    EXPECT_TRUE(MatchesWildcard("README", "*.*"));
    EXPECT_TRUE(MatchesWildcard("a[1].JPG", "?[1].jp*"));
    EXPECT_FALSE(MatchesWildcard("a.jpg.bak", "*.jpg"));
    EXPECT_FALSE(MatchesWildcard("axjpg", "*.jpg"));
}

TEST(Files, FindsAStoredPathExactlyFirstAndThenInAnyCase) {
    const TempFolder folder;
    // The two names differ in case alone, so the test needs a file system that tells them apart.
    folder.write("Pics/Logo.gif", "");
    folder.write("Pics/logo.gif", "");
    // The folder matches just by ignoring case, yet the file name is exact and wins over Logo.gif.
    // A path that leads to nothing comes back as it was given.
    EXPECT_EQ(FindStoredPath(folder.path("pics/logo.gif")), folder.path("Pics/logo.gif"));
    EXPECT_EQ(FindStoredPath(folder.path("PICS/LOGO.GIF")), folder.path("Pics/Logo.gif"));
    EXPECT_EQ(FindStoredPath(folder.path("pics/none")), folder.path("pics/none"));
}

TEST(Files, KeepsTheOldFileWhenTheNewOneCannotBeCompleted) {
    const TempFolder folder;
    const QString path = folder.path("secret");
    ASSERT_TRUE(WriteFile(path, "old", Readers::OwnerOnly));
    EXPECT_FALSE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 10 bytes. The hard limit stays, because an ordinary process
    // could not raise it again afterwards.
    const rlimit nearlyFull{10, usual.rlim_max};
    // By default this signal ends the process when a write passes the limit; ignored, it lets the
    // write fail with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const Status written = WriteFile(path, QByteArray(100, 'n'));
    // The limit holds for every file the process writes, so it is lifted before the checks, whose
    // own output might go to a file.
    setrlimit(RLIMIT_FSIZE, &usual);

    // The first bytes go in, and the system's reason comes with the write after them.
    EXPECT_EQ(written.reason(),
              QString("The file \"%1\" could not be written: %2.").arg(path, std::strerror(EFBIG)));
    EXPECT_EQ(folder.read("secret"), "old");
}

TEST(Registry, IsReadableByItsOwnerOnly) {
    const TempFolder folder;
    // The configuration folder is shared by the whole process, so the earlier one is kept for the
    // end of the test.
    const QString usual = ConfigFolder();
    folder.write("old/registry.ini", "[Key]\nOther=kept\n");
    // The first folder does not exist yet, and the second holds a file created without the
    // registry's own restrictions. "old" has to come last, because the check after the loop reads
    // the value that was in its file.
    for (const QString name : {"new/folder", "old"}) {
        SetConfigFolder(folder.path(name));
        ASSERT_TRUE(RegWriteString("Key", "Name", "secret"));
        EXPECT_FALSE(QFile::permissions(folder.path(name + "/registry.ini")) &
                     (QFile::ReadGroup | QFile::ReadOther))
            << name;
    }
    EXPECT_EQ(RegReadString("Key", "Other"), "kept");
    SetConfigFolder(usual);
}

TEST(Scramble, GivesTextForAPaddedFieldThatOnlyTheKeyReads) {
    QString password;
    // Covers the 224 byte values from 0x20 to 0xFF, with 0x7F, a control character, replaced by a
    // space.
    for (int byte = 0x20; byte <= 0xFF; ++byte)
        password += byte == 0x7F ? u' ' : FromAnsi(byte);
    const QString scrambled = ScrambleText(password, 12345).value_or("");
    EXPECT_EQ(scrambled.size(), password.size());
    // The scrambled text must be free of spaces so that the padding of a field can be stripped
    // without losing part of it, as the next check does with three spaces. The password's own
    // spaces must still come back.
    EXPECT_FALSE(scrambled.contains(u' '));
    EXPECT_EQ(UnscrambleText(scrambled + "   ", 12345), password);
    EXPECT_NE(UnscrambleText(scrambled, 12346), password);
    // A character without a single-byte form cannot be scrambled and gives no value.
    EXPECT_FALSE(ScrambleText(u"漢", 12345));
}

}  // namespace
