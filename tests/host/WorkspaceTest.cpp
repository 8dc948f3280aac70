/*
 * Checks what the host keeps from one step or one run to the next: a document's bytes, the
 * connections, projects, web paths and URL history. The document tests write raw bytes to a
 * temporary folder, open them as a Document, edit, and compare the bytes it would save. Inside,
 * the text has CRLF at each line end, so places in the text and in the file differ. In the tests
 * of kept lists, a newly made Connections or Projects plays another run and reads what was saved.
 */
#include "host/HostSettings.h"
#include "platform/utility/Files.h"
#include "platform/utility/Registry.h"
#include "tests/support/MemberRig.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QStringEncoder>
#include <QUrl>

namespace {

using HostState = MemberTest;

// The file's own form rules an insertion: "1\r\n2" put among LF lines is saved as "1\n2". The euro
// sign fits the single-byte file, as byte 80, but 漢 does not, so that file turns to UTF-8 with a
// mark and its é is encoded anew.
TEST_F(HostState, ADocumentKeepsItsLineEndsAndEncodingAndDropsNoCharacter) {
    const struct {
        QByteArray file;
        QString inserted;
        QByteArray saved;
    } cases[] = {
        {"a\nb\nc", "1\r\n2", "a\n1\n2\nc"},
        {"a\rb\rc", "1\r\n2", "a\r1\r2\rc"},
        {"\xE9\nb\n", "€", "\xE9\n\x80\n"},
        {"\xE9\nb\n", "漢", "\xEF\xBB\xBFé\n漢\n"},
        {"\r\nb", "1\n2", "\r\n1\r\n2"},
        {QByteArray::fromHex("fffe 0d00 0a00 6200"), "1\n2",
         QByteArray::fromHex("fffe 0d00 0a00 3100 0d00 0a00 3200")},
        // Two characters tell UTF-16 without a mark; the line ends tell nothing.
        {QByteArray::fromHex("000d 000a 03a9 03a9"), "漢", QByteArray::fromHex("000d 000a 6f22 03a9")},
    };
    for (const auto& c : cases) {
        Document document = *Document::open(folder.write("page.html", c.file));
        // The place counts characters of the file, not bytes, and leaves the mark out: FF FE 0D 00
        // 0A 00 62 00 holds CR, LF and b, so 2 is the b.
        document.selectInFile({2, 1});
        document.replaceSelection(c.inserted);
        EXPECT_EQ(document.bytes(), c.saved);
    }
    // Unchanged, a file comes back as it was read. Changed, each line keeps its line end where the text
    // around it stays, new lines end as most did, and the user hears of that once.
    const struct {
        QByteArray file;
        // Counts in the CRLF text, unlike the places above: in "a\nb\r\nc\r\n" the b is at 3,
        // though it is character 2 of the file.
        Selection replaced;
        QString by;
        QByteArray saved;
        // X put into the first file adds no line end, so nothing is told yet; the line added in a
        // later round brings the notice. With c and its LF cut from "a\rb\rc\n", CR alone is left
        // and no notice is due. An empty file has no line end to follow and gets CRLF.
        bool told, mixed;  // at once, and at all
    } changes[] = {
        {"a\nb\r\nc\r\n", {0, 0}, "X", "Xa\nb\r\nc\r\n", false, true},
        {"a\nb\r\nc\r\n", {3, 1}, "1\n2", "a\n1\r\n2\r\nc\r\n", true, true},
        {"a\nb\r\nc\r\n", {3, 3}, "", "a\nc\r\n", false, true},
        {"a\rb\rc\n", {6, 3}, "", "a\rb\r", false, false},
        {"\xE9\n\n\r\n", {0, 1}, "", "\n\n\r\n", false, true},
        {"a\nb\n", {1, 0}, "\n", "a\n\nb\n", false, false},
        {"", {0, 0}, "X\n", "X\r\n", false, false},
    };
    for (const auto& [file, replaced, by, saved, told, mixed] : changes) {
        const std::string name = file.toHex().toStdString();
        for (const bool whole : {false, true}) {
            Document document = *Document::open(folder.write("page.html", file));
            EXPECT_EQ(document.text(), ToCrLf(QString::fromLatin1(file))) << name;
            EXPECT_EQ(document.bytes(), file) << name;
            // Through the selection, and as a whole new text.
            document.select(replaced);
            // The whole text comes without a place, so setText has to find what changed and keep
            // the line ends on both sides of it.
            if (whole)
                document.setText(
                    QString(document.text()).replace(replaced.start, replaced.length, ToCrLf(by)));
            else
                document.replaceSelection(by);
            EXPECT_EQ(document.bytes(), saved) << name << whole;
            EXPECT_EQ(!document.changeOfForm("page.html").isEmpty(), told) << name << whole;
            int notices = 0;
            for (int line = 0; line < 3; ++line) {
                // The check above has asked already and the count must still reach 1, so asking
                // does not use the notice up. After a save, further line ends must not bring a
                // second one.
                notices += !document.changeOfForm("page.html").isEmpty();
                ASSERT_TRUE(document.saveAs(folder.path("page.html")));
                document.select({0, 0});
                document.replaceSelection("\n");
            }
            EXPECT_EQ(notices, mixed ? 1 : 0) << name << whole;
        }
    }
}

TEST_F(HostState, EachLineThatAFilterLeavesKeepsItsOwnEnd) {
    // The lines inside PRE, TEXTAREA and SCRIPT are left as they are, blank ones and a lone CR among them.
    const QByteArray page =
        "<html>\r\n<body>\n<p>  one  </p>\r\n<pre>\r\n  a\n\n  b\r\r  c\r\n</pre>\n"
        "<textarea>\r\n t1\n t2\r\n</textarea>\r\n<script>\nvar x;\r\nvar y;\n</script>\r\n"
        "</body>\n</html>\r\n";
    const QByteArray kept[] = {"\n  a\n\n  b\r\r  c\r\n</pre>", "\n t1\n t2\r\n</textarea>",
                               "\nvar x;\r\nvar y;\n</script>"};
    for (const QString member : {"Compress", "Beautify"}) {
        ASSERT_TRUE(workspace().openDocument(folder.write(member + ".html", page)));
        if (member == "Compress")
            user.willAnswer(QMessageBox::Yes);
        run(member);
        user.takeMessages();
        const QByteArray saved = workspace().current()->bytes();
        // Without this a filter that did nothing would pass, since the untouched page holds the
        // kept lines too.
        EXPECT_NE(saved, page) << member;
        for (const QByteArray& lines : kept)
            EXPECT_TRUE(saved.contains(lines)) << member << " " << lines.toStdString() << "\n"
                                               << saved.toStdString();
    }
}

// The signature of a PNG itself holds a CRLF and a lone LF, so a picture read as text has mixed
// line ends from its first bytes. None of them may change, whichever way the two letters are put
// in.
TEST_F(HostState, APictureEditedAtItsStartAndEndKeepsEveryOtherByte) {
    QImage picture(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 13, y * 10, 13, 10 * x + y));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    for (const bool whole : {false, true}) {
        Document document = *Document::open(folder.write("picture.png", png));
        if (whole) {
            document.setText("x" + document.text() + "y");
        } else {
            document.select({0, 0});
            document.replaceSelection("x");
            document.select({document.text().size(), 0});
            document.replaceSelection("y");
        }
        EXPECT_EQ(document.bytes(), "x" + png + "y") << whole;
    }
}

// In "a\r\nb\nc\rd" the d is character 7, as CRLF counts two and a lone LF or CR one. In the text
// it is at 9. A range can grow too: the three characters "b\nc" select the four of "b\r\nc".
TEST_F(HostState, SelectsInAFileByTheCharactersOfEachLinesOwnEnd) {
    const struct {
        QByteArray file;
        Selection inFile;
        QString selected;
    } cases[] = {
        {"a\r\nb\nc\rd", {7, 1}, "d"},      {"a\r\nb\nc\rd", {3, 3}, "b\r\nc"},
        {"a\nb\r\nc\rd", {2, 4}, "b\r\nc"}, {"a\rb\rc\r\nd", {4, 4}, "c\r\nd"},
        {"a\r\nb\r\nc", {3, 1}, "b"},       {"a\nb\nc", {2, 3}, "b\r\nc"},
    };
    for (const auto& c : cases) {
        Document document = *Document::open(folder.write("page.html", c.file));
        document.selectInFile(c.inFile);
        EXPECT_EQ(document.selectedText(), c.selected) << c.file.toStdString();
    }
}

// Files made as another program makes them: each encoding, with and without its mark, each kind of line end
// and a mix of them, whole or damaged.
enum class Damage { None, CutByOne, LoneSurrogate, StrayZero, StrayHighByte };

// The converter encodes the text, the mark goes before it as it stands, and encoding is what the
// opened document has to report.
struct Sample {
    QStringConverter::Encoding converter;
    QByteArray mark;
    Encoding encoding;
};

// Marks with zero bytes give their length, since a plain literal would end at the first zero. The
// UTF-32LE mark starts with the whole UTF-16LE mark, FF FE, so a reader has to look further than
// two bytes.
const Sample Samples[] = {
    {QStringConverter::Utf8, "", Encoding::Utf8},
    {QStringConverter::Utf8, "\xEF\xBB\xBF", Encoding::Utf8WithMark},
    {QStringConverter::Latin1, "", Encoding::Ansi},
    {QStringConverter::Utf16LE, "", Encoding::Utf16LE},
    {QStringConverter::Utf16LE, "\xFF\xFE", Encoding::Utf16LEWithMark},
    {QStringConverter::Utf16BE, "", Encoding::Utf16BE},
    {QStringConverter::Utf16BE, "\xFE\xFF", Encoding::Utf16BEWithMark},
    {QStringConverter::Utf32LE, "", Encoding::Utf32LE},
    {QStringConverter::Utf32LE, QByteArray("\xFF\xFE\0\0", 4), Encoding::Utf32LEWithMark},
    {QStringConverter::Utf32BE, "", Encoding::Utf32BE},
    {QStringConverter::Utf32BE, QByteArray("\0\0\xFE\xFF", 4), Encoding::Utf32BEWithMark},
};

/// The lines joined by the line ends, taken in turn, and encoded.
QByteArray Made(const Sample& sample, const QStringList& lines, const QStringList& lineEnds) {
    QString text;
    // The last line gets an end as well. With CRLF, LF and CR as the ends, three lines get a
    // different one each.
    for (qsizetype line = 0; line < lines.size(); ++line)
        text += lines[line] + lineEnds[line % lineEnds.size()];
    return sample.mark + QByteArray(QStringEncoder(sample.converter, QStringEncoder::Flag::Stateless)(text));
}

QByteArray Damaged(QByteArray bytes, Damage damage, const Sample& sample) {
    // Rounded down to a multiple of 4 so that in UTF-16 and UTF-32 the insertion falls between two
    // units: 30 bytes give 15, then 12. A single stray byte there shifts the units behind it.
    const qsizetype middle = bytes.size() / 2 / 4 * 4;
    switch (damage) {
    case Damage::None: return bytes;
    // The last character is a CR or LF. In UTF-16 this leaves half of it; in a single-byte file it
    // takes it whole, so CRLF becomes a lone CR.
    case Damage::CutByOne: return bytes.chopped(1);
    case Damage::LoneSurrogate:
        return bytes.insert(middle,
                            QByteArray(QStringEncoder(sample.converter == QStringConverter::Latin1
                                                          ? QStringConverter::Utf8
                                                          : sample.converter)(QString(QChar(0xD800)))));
    case Damage::StrayZero: return bytes.insert(middle, '\0');
    case Damage::StrayHighByte: return bytes.insert(middle, '\xFF');
    }
    return bytes;
}

TEST_F(HostState, AFileThatNothingChangedComesBackByteForByte) {
    // Mostly CJK, with characters whose bytes look like line ends (上 is 0A 4E) or a zero (一 is 00 4E), and
    // blank lines before a U+FEFF that is no mark.
    const QStringList wide[] = {{"<p>café 漢字</p>", "上下左右の一行です。", "一"}, {"", "", "\uFEFF<p>"}};
    const QStringList single[] = {{"<p>café</p>", "naïve ÿ", "x"}, {"", "", "\u00FF<p>"}};
    const QStringList lineEnds[] = {{"\n"}, {"\r\n"}, {"\r"}, {"\r\n", "\n", "\r"}};
    for (const Sample& sample : Samples)
        for (const QStringList& lines : sample.encoding == Encoding::Ansi ? single : wide)
            for (const QStringList& ends : lineEnds)
                for (const Damage damage : {Damage::None, Damage::CutByOne, Damage::LoneSurrogate,
                                            Damage::StrayZero, Damage::StrayHighByte}) {
                    const QByteArray file = Damaged(Made(sample, lines, ends), damage, sample);
                    const std::string name = file.toHex(' ').toStdString();
                    Document document = *Document::open(folder.write("page.html", file));
                    EXPECT_EQ(document.bytes(), file) << name;
                    ASSERT_TRUE(document.saveAs(folder.path("again.html")));
                    EXPECT_EQ(Document::open(folder.path("again.html"))->bytes(), file) << name;

                    // Nor does a text that is put back as it was read, as an undo puts back what a filter
                    // changed, whether the filter left some line ends or none.
                    const QString read = document.text();
                    // The first text has lost its line ends, the second has an x behind its first
                    // one. Putting the old text back must restore each LF, CR and CRLF, so the
                    // document has to remember them while its text lacks them.
                    for (const QString& filtered : {QString(read).replace(CrLf, " "),
                                                    QString(read).insert(read.indexOf(CrLf) + 2, "x")}) {
                        Document undone = *Document::open(folder.path("page.html"));
                        undone.setText(filtered);
                        undone.setText(read);
                        EXPECT_EQ(undone.bytes(), file) << name;
                        EXPECT_EQ(undone.changeOfForm("page.html"), "") << name;
                    }

                    // A file that is whole, or cut short within its last character, is read as what it is.
                    const bool cutWithin = damage == Damage::CutByOne && IsWide(sample.encoding);
                    // For other damage the encoding is left open and the bytes alone count. The
                    // cut is at the end, so the first line is still whole.
                    if (damage == Damage::None || cutWithin) {
                        EXPECT_EQ(document.encoding(), sample.encoding) << name;
                        EXPECT_TRUE(document.text().startsWith(lines.first())) << name;
                    }
                    // No stray byte makes a file of single bytes wide.
                    if (!IsWide(sample.encoding)) {
                        EXPECT_FALSE(IsWide(document.encoding())) << name;
                    }
                }
}

TEST_F(HostState, ConnectionsAreKeptUnreadableAndNeverSavedOver) {
    const QString file = ConfigFolder() + "connections.json";
    ASSERT_TRUE(workspace().connections.add({"Shop", DP_ODBC, OD_ORACLE, "UID=me;PWD=sésame漢"}));
    // The name alone makes a duplicate: driver and connection text differ here, and the entry is
    // refused all the same.
    EXPECT_FALSE(workspace().connections.add({"Shop", DP_JET, OD_NONE, "other"}));
    // The searched piece is the plain ASCII end of the password, behind its é, so it would be
    // found in UTF-8 as well as in a single-byte encoding.
    EXPECT_FALSE(ReadFile(file)->contains("same"));
    EXPECT_FALSE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther));

    Connections nextTime;
    ASSERT_TRUE(nextTime.select("Shop"));
    EXPECT_EQ(nextTime.current().connectionString, "UID=me;PWD=sésame漢");
    EXPECT_EQ(nextTime.current().driver, OD_ORACLE);

    ASSERT_TRUE(WriteFile(file, "[damaged"));
    // A list that cannot be read must stop the saving, or the new entry would replace whatever the
    // file still holds.
    EXPECT_FALSE(Connections().add({"New", DP_JET, OD_NONE, "x"}));
    EXPECT_EQ(*ReadFile(file), "[damaged");
}

TEST_F(HostState, AConnectionThatAnotherRunHasSavedMeanwhileIsKept) {
    ASSERT_TRUE(Connections().add({"Theirs", DP_ODBC_DSN, OD_NONE, "DSN=a"}));
    // The workspace's list had no part in adding "Theirs". It must join its entry to what the file
    // holds by now; saving its own list alone would drop the other.
    ASSERT_TRUE(workspace().connections.add({"Ours", DP_ODBC_DSN, OD_NONE, "DSN=b"}));
    EXPECT_TRUE(Connections().select("Theirs"));
    EXPECT_TRUE(Connections().select("Ours"));
}

TEST_F(HostState, TwoRunsKeepEachOthersProjects) {
    Projects otherRun;
    ASSERT_TRUE(otherRun.open(folder.write("Theirs.hxp", "")));
    ASSERT_TRUE(workspace().projects.open(folder.write("Ours.hxp", "")));
    EXPECT_THAT(Projects().paths(), testing::ElementsAre(folder.path("Theirs.hxp"), folder.path("Ours.hxp")));
}

TEST_F(HostState, AWebPathWithNoBaseStartsFromTheProjectsFolderWhereTheFileIsInIt) {
    const LateBound host(hostObject());
    const auto webPath = [&](const QString& path) {
        return host.get<QString>(u"Plugin_RelativeWebPath", {path, QString()}).valueOr("(failed)");
    };
    const QString inside = folder.path("site/images/back 1.gif");
    // The folder's name begins with that of the project's folder, "site", so comparing the paths
    // as plain text would take this file for one inside.
    const QString outside = folder.path("sitemap/back.gif");
    const auto absolute = [](const QString& path) { return "file://" + QUrl::toPercentEncoding(path, "/"); };
    EXPECT_EQ(webPath(inside), absolute(inside)) << "with no project";
    folder.write("site/images/back 1.gif", "GIF89a");
    ASSERT_TRUE(workspace().projects.open(folder.write("site/Site.hxp", "")));
    const struct {
        QString path;
        QString address;
    } cases[] = {{inside, "images/back%201.gif"},
                 {folder.path("site/back.gif"), "back.gif"},
                 {outside, absolute(outside)},
                 {folder.path("back.gif"), absolute(folder.path("back.gif"))},
                 {"http://example.com/a.gif", "http://example.com/a.gif"}};
    for (const auto& c : cases)
        EXPECT_EQ(webPath(c.path), c.address) << c.path;
    // A base that is given goes before the project's folder, from which the address would be
    // "images/back%201.gif".
    EXPECT_EQ(host.get<QString>(u"Plugin_RelativeWebPath", {inside, folder.path("site/images/")}).valueOr({}),
              "back%201.gif")
        << "with a base folder";

    // A project opened by a link to its folder, and a file chosen by the real folder's path
    ASSERT_TRUE(QFile::link(folder.path("site"), folder.path("link")));
    ASSERT_TRUE(workspace().projects.open(folder.path("link/Site.hxp")));
    EXPECT_EQ(webPath(inside), "images/back%201.gif");
    EXPECT_EQ(webPath(folder.path("link/images/back 1.gif")), "images/back%201.gif");
}

TEST_F(HostState, TheUrlHistoryHasTheLatestFirstAndEachOnce) {
    ASSERT_TRUE(HostSettings::write("History", "URLs", "old;older"));  // as an earlier version kept it
    // The empty text and the one with a line break are answered with true but not kept. The second
    // "a" moves the address to the front instead of adding it again.
    for (const char* url : {"a", "b, c", "", "http://x/a;jsessionid=1", "a", "two\nlines", ";"})
        EXPECT_TRUE(HostSettings::addToUrlHistory(url));
    // A plug-in takes the history apart at ";" and gets each address whole, also one that holds ";".
    const LateBound host(hostObject());
    QStringList urls;
    // Each call takes the first address off list[0] and leaves the rest there; an empty rest ends
    // the loop.
    for (QVariantList list{host.get<QString>(u"Plugin_GetMRURLs").valueOr({}), ";"};
         !list[0].toString().isEmpty();)
        urls << host.exchange<QString>(u"Plugin_PopItem", list).valueOr("(failed)");
    EXPECT_THAT(urls, testing::ElementsAre(";", "a", "http://x/a;jsessionid=1", "b, c", "old", "older"));
    // Other lists are taken apart at every delimiter.
    QVariantList other{"a;jsessionid=1;b", ";"};
    EXPECT_EQ(host.exchange<QString>(u"Plugin_PopItem", other).valueOr({}), "a");
}

}  // namespace
