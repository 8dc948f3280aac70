/*
 * Publishes small sites to local folders and to an FTP server of the test, and checks the files
 * that arrive, the log, the progress and the dates stored in the project file. The fixture lists
 * the project's files, calls a hook, and then runs PublishRun against a local or remote
 * destination. The keepGoing callback is asked during a run, and tests use it to watch, delay,
 * cancel or kill the run at a chosen moment. Many tests run twice, since publishing copies and
 * stored dates carry over from one run to the next.
 */
#include "site/PublishRun.h"
#include "platform/utility/Encoding.h"
#include "platform/utility/Registry.h"
#include "tests/site/SiteRig.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
namespace fs = std::filesystem;

// Holds the settings of the next run and the progress of the last one. A test changes format,
// onlyModified, keepGoing or afterListing and then calls one of the publish methods. These
// settings stay in force for later runs of the same test.
class PublishingRun : public SiteTest {
protected:
    QString out(const QString& name = {}) const { return folder.path("out/" + name); }

    bool publishLocally(const QString& destination) {
        const HostObject host(hostObject());
        // The destination is a temporary that lives until the end of this statement, and so for
        // the whole run.
        return publish(host, *LocalDestination(host, destination));
    }

    bool publishRemotely(std::chrono::milliseconds silence = 60s) {
        const HostObject host(hostObject());
        // Calls the member through this, so the session's waits and the run itself ask the same
        // callback. The function given to the destination answers "wrong" when a password is asked
        // for, which matters only to entries that do not store one.
        const Patience patience{[this] { return keepGoing(); }, silence};
        return publish(host, *RemoteDestination(
                                 host, "Main", [](const QString&) { return "wrong"; }, patience));
    }

    /// Locally, or to the entry "Main".
    bool publishTo(bool remotely) { return remotely ? publishRemotely() : publishLocally(out()); }
    /// What the run of `publishTo` left where it published.
    Tree arrivals(const FtpServer& server, bool remotely) const {
        return TreeOf(remotely ? server.root() + "www/" : out());
    }
    /// Without a site, and with nothing published anywhere.
    void startOver(const FtpServer& server) const {
        // The final slash is cut off, so that for a link the link itself is removed and not what
        // it leads to.
        for (const QString& folder : {site(), out(), server.root() + "www/"})
            fs::remove_all(folder.chopped(1).toStdString());
    }

    /// With LF for its line ends, and without the times.
    QString log() const {
        // Works on a copy, since remove changes the string in place and tests read the log
        // repeatedly, even from within keepGoing.
        return QString(progress.newLog)
            .remove(u'\r')
            .remove(QRegularExpression(R"( \d{4}-\d\d-\d\d [\d:]{8})"));
    }

    // With this format documents go out with the line ends they have, so tests that do not set it
    // can compare bytes directly.
    LineFormat format = LineFormat::Windows;
    bool onlyModified = false;
    PublishProgress progress;
    std::function<bool()> keepGoing = [] { return true; };
    // Runs between the listing of the files and their publishing, for changes that the listing
    // must not see.
    std::function<void()> afterListing = [] {};

private:
    bool publish(const HostObject& host, PublishDestination& destination) {
        const PublishItems items = ListProjectFiles(host, project(), onlyModified, [](int) { return true; });
        afterListing();
        // Cleared for each run, so log and caption speak of the latest run alone.
        progress = {};
        return PublishRun(host, format, progress, keepGoing).PublishFiles(items, destination);
    }
};

/// A document, the line format that it is published in, and what arrives.
struct LineEndCase {
    QByteArray document;
    LineFormat format;
    QByteArray published;
};

QByteArray EveryByte() {
    QByteArray bytes;
    for (int code = 0; code < 256; ++code)
        bytes += static_cast<char>(code);
    return bytes;
}

// Covers documents of single bytes and of wide characters. Windows, and a format value that is not
// known, leave the document as it is, even a lone CR. LF followed by CR counts as two line ends,
// CR followed by LF as one. Bytes that are not valid UTF-8 pass through unchanged.
TEST(LineEnds, ChangeWhileEveryOtherByteStays) {
    using enum LineFormat;
    const auto hex = QByteArray::fromHex;
    // In the wide cases a line end is a whole unit. After the mark FFFE, 0D01 is U+010D and 0A0D
    // is U+0D0A, and both stay, while 0D00 0A00 becomes 0A00. The odd byte 0D at the end is no
    // unit and stays too. In the UTF-32 case 0D000100 is U+1000D, again no CR.
    const LineEndCase cases[] = {
        {"a\r\nb\rc\nd\n\r", Unix, "a\nb\nc\nd\n\n"},
        {"a\r\nb\rc\nd\n\r", Macintosh, "a\rb\rc\rd\r\r"},
        {"a\r\nb\rc\n", Windows, "a\r\nb\rc\n"},
        {"a\r\n", LineFormat{7}, "a\r\n"},
        {"\xEF\xBB\xBF\x81\xE9\xFF\r\n", Unix, "\xEF\xBB\xBF\x81\xE9\xFF\n"},
        {hex("FFFE 0D01 0D00 0A00 0A0D 0D"), Unix, hex("FFFE 0D01 0A00 0A0D 0D")},
        {hex("003C 010A 000D 000A"), Macintosh, hex("003C 010A 000D")},
        {hex("FFFE0000 0D000100 0D000000 0A000000"), Unix, hex("FFFE0000 0D000100 0A000000")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithLineFormat(c.document, c.format), c.published);
}

/// One line end for each, in every encoding that a document is read in, marked or not, whole or cut.
TEST(LineEnds, BecomeOneForEachInEveryEncoding) {
    const Encoding encodings[] = {Encoding::Utf8,
                                  Encoding::Utf8WithMark,
                                  Encoding::Ansi,
                                  Encoding::Utf16LE,
                                  Encoding::Utf16LEWithMark,
                                  Encoding::Utf16BE,
                                  Encoding::Utf16BEWithMark,
                                  Encoding::Utf32LE,
                                  Encoding::Utf32LEWithMark,
                                  Encoding::Utf32BE,
                                  Encoding::Utf32BEWithMark};
    // Latin, Chinese and Cyrillic letters and one character beyond U+FFFF, which takes two units
    // in UTF-16. They vary what the encoding has to be recognised by where there is no mark.
    const QString lines[] = {u"<p>Grüße</p>"_s, u"<p>漢字と仮名。</p>"_s, u"<p>Привет</p>"_s, u"😀"_s};
    for (const Encoding encoding : encodings) {
        // Three endings, separated by bars, are dealt out to four lines, so the fourth line gets
        // the first ending again. The sets are mixed, LF alone, and CR with CR LF.
        for (const QString& ends : {u"\r\n|\n|\r"_s, u"\n|\n|\n"_s, u"\r|\r\n|\r\n"_s}) {
            QString text;
            const QStringList endings = ends.split(u'|');
            // Windows-1252 holds the first line only.
            const int kinds = encoding == Encoding::Ansi ? 1 : int(std::size(lines));
            for (int line = 0; line < 4; ++line)
                text += lines[line % kinds] + endings[line % endings.size()];
            for (const auto& [format, lineEnd] :
                 {std::pair(LineFormat::Unix, u"\n"), {LineFormat::Macintosh, u"\r"}}) {
                const QByteArray document = EncodeText(text, encoding);
                // The expected bytes come from encoding the same text with the one line end put in
                // for each of its endings, not from converting the document.
                EXPECT_EQ(WithLineFormat(document, format), EncodeText(text, encoding, lineEnd))
                    << document.toHex(' ').toStdString();
                if (IsWide(encoding)) {  // a cut-off character stays as it was
                    EXPECT_EQ(WithLineFormat(document + 'x', format),
                              EncodeText(text, encoding, lineEnd) + 'x')
                        << document.toHex(' ').toStdString();
                }
            }
        }
    }
}

TEST_F(PublishingRun, WritesItsLogAndShowsItsProgress) {
    openSite({{"images/deep/logo.gif", "a\r\n"}, {"index.html", "\xE9\r\n"}});
    format = LineFormat::Unix;
    QStringList captions;
    // Notes the caption each time that the run asks whether to go on, and then lets it go on.
    keepGoing = [&] { return (captions << progress.caption, true); };

    EXPECT_TRUE(publishLocally(out()));
    // The picture is copied without a scan or a change of format, so its CR LF survives below,
    // whereas the document goes through both.
    EXPECT_EQ(log(), R"(Publishing start:
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
images/deep/logo.gif (1 KB)...
...Loading file...Writing
...File publish succeeded
index.html (1 KB)...
...Loading document...Scanning...Writing UNIX Format
...Document publish succeeded
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
All documents were published in UNIX format.
Go to the Files tab on the Settings dialog to change this.
~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~
Publishing end:
All files were published successfully.
)");
    (captions << progress.caption).removeDuplicates();
    EXPECT_THAT(captions, ElementsAre("0%", "33% (1/2)", "50% (1/2)", "66% (2/2)", "83% (2/2)", "100% (2/2)",
                                      "Complete (2/2)"));
    EXPECT_EQ(TreeOf(out()), (Tree{{"images/deep/logo.gif", "a\r\n"}, {"index.html", "\xE9\n"}}));
    // The publishing copy stays in the site's folder, and it holds the converted text.
    EXPECT_EQ(folder.read("site/~hxtemp.html"), "\xE9\n");

    // Both files carry the date of the first run and have not changed since, so nothing is left to
    // do.
    onlyModified = true;
    EXPECT_TRUE(publishLocally(out()));
    EXPECT_THAT(log(), Has("~\nThere are no files to publish.\n~"));
    EXPECT_EQ(progress.caption, "Complete (0/0)");
}

TEST_F(PublishingRun, PublishesWhatTheHostsScanGivesInTheDocumentsOwnEncoding) {
    // The last byte of a wide file that was cut short is no character, and is published as it was.
    const QByteArray cutShort = QByteArray::fromHex("FFFE 4100 42");
    openSite({{"a.htm", "\xE9"}, {"sub/b.htm", "\xC3\xA9"}, {"sub/c.htm", cutShort}});
    replaceHostMember("Plugin_PublishScan", [&](const QString& text, const QString& from) {
        return text + RelativePath(from, site());
    });
    EXPECT_TRUE(publishLocally(out()));
    EXPECT_EQ(TreeOf(out()), (Tree{{"a.htm", "\xE9"},
                                   {"sub/b.htm", "\xC3\xA9sub/"},
                                   {"sub/c.htm", QByteArray::fromHex("FFFE 4100 7300 7500 6200 2F00 42")}}));

    // When the scan fails, the document is published as it stands and the run still counts as a
    // success.
    breakHostMember("Plugin_PublishScan");
    EXPECT_TRUE(publishLocally(out()));
    EXPECT_EQ(folder.read("out/sub/b.htm"), "\xC3\xA9");
}

TEST_F(PublishingRun, RefusesToLeaveItsFoldersOrToWriteThroughALink) {
    const QString secret = folder.write("secret.htm", "secret");
    // A TAB breaks neither a copy nor a command, and the file is published as any other.
    writeFiles({{"a..b/ok.htm", "ok"}, {"hard/ok.htm", "hard"}, {"two\nlines.htm", ""}, {"a\tb.gif", "tab"}});
    // Both links lie where the publishing copy of the document beside them would go. Writing
    // through either would change secret.htm.
    fs::create_symlink(secret.toStdString(), site("a..b/~hxtemp.html").toStdString());
    fs::create_hard_link(secret.toStdString(), site("hard/~hxtemp.html").toStdString());
    // Five of the eight are refused: two that climb out of the site, two absolute paths and the
    // name with a line break. The folder a..b merely contains dots and is accepted.
    openProject({"../secret.htm", "a..b/../../secret.htm", secret, "C:/x.htm", "two\nlines.htm",
                 "a..b/ok.htm", "hard/ok.htm", "a\tb.gif"});

    EXPECT_FALSE(publishLocally(out("www/")));
    EXPECT_EQ(TreeOf(out()),
              (Tree{{"www/a..b/ok.htm", "ok"}, {"www/hard/ok.htm", "hard"}, {"www/a\tb.gif", "tab"}}));
    EXPECT_EQ(folder.read("secret.htm"), "secret");
    EXPECT_EQ(log().count("The file is refused"), 5);
    // The line break is shown as a question mark, so a name cannot start a line of its own in the
    // log. No size is given for a refused file.
    EXPECT_THAT(log(), AllOf(Has("\ntwo?lines.htm ()...\n"), Has("\na\tb.gif (1 KB)...\n"),
                             Has("\n5/8 were NOT published successfully!\n")));
    EXPECT_THAT(publishedPaths(), ElementsAre("a..b/ok.htm", "hard/ok.htm", "a\tb.gif"));
}

TEST_F(PublishingRun, PublishesAFileNamedLikeAPublishingCopyAndWritesNoCopyOverAFileOfTheUsers) {
    // The user's files have names that a publishing copy could take, in other letter case,
    // numbered, or outside the project. Where ~hxtemp.html is taken in the document's folder, no
    // copy stays behind. In the last case the user's file lies in another folder, so d gets its
    // copy as usual.
    const struct {
        Tree files;          // all of them are documents
        QStringList others;  // files of the site outside the project
        Tree copies;         // the publishing copies that stay
    } cases[] = {
        {{{"a.htm", "a"}}, {}, {{"~hxtemp.html", "a"}}},
        {{{"~hxtemp.html", "mine"}, {"a.htm", "a"}}, {}, {}},
        {{{"d/~HXTEMP.HTML", "mine"}, {"d/~hxtemp.1.html", "one"}, {"d/a.htm", "a"}},
         {"d/~hxtemp.2.html"},
         {}},
        {{{"~hxtemp.html", "mine"}, {"d/a.htm", "a"}}, {}, {{"d/~hxtemp.html", "a"}}},
    };
    const FtpServer server;
    addServer(entryFor(server));
    for (const auto& c : cases)
        for (const bool remotely : {false, true}) {
            startOver(server);
            openSite(c.files);
            for (const QString& other : c.others)
                folder.write("site/" + other, "stray");
            // The second run meets whatever the first one left, and has to give the same result.
            for (int run = 1; run <= 2; ++run) {
                EXPECT_TRUE(publishTo(remotely)) << log();
                EXPECT_EQ(arrivals(server, remotely), c.files) << c.files.keys().join(u' ');
                Tree site = TreeOf(this->site());
                // The run stores its dates in the project file, which is therefore left out of the
                // comparison.
                site.remove("Site.hxp");
                // Checks the stray file and removes it from the tree in one step. A missing one
                // gives an empty value and fails.
                for (const QString& other : c.others)
                    EXPECT_EQ(site.take(other), "stray");
                Tree expected = c.files;
                expected.insert(c.copies);
                EXPECT_EQ(site, expected) << run << remotely;
            }
        }
}

TEST_F(PublishingRun, WritesNoCopyOverAFileOfTheUsersHoweverItsRecordSpellsIt) {
    // The user's sub/~hxtemp.html and a document beside it, whose publishing copy goes into that folder;
    // "alias" is a link to it. A path that climbs is refused, but its file is still the user's.
    QStringList spellings;
    // Eight ways into the folder and two spellings of the name make 16 records, each tried with
    // three documents.
    for (const char* into :
         {"sub/", "./sub/", "sub/./", "sub//", "SUB/", "alias/", "Alias/./", "other/../sub/"})
        for (const char* name : {"~hxtemp.html", "~HXTEMP.html"})
            spellings << QString(into) + name;
    for (const QString& spelling : std::as_const(spellings))
        for (const QString& document : {u"sub/a.htm"_s, u"alias/a.htm"_s, u"SUB//A.htm"_s}) {
            fs::remove_all(site().chopped(1).toStdString());
            fs::remove_all(out().chopped(1).toStdString());
            writeFiles({{"sub/~hxtemp.html", "mine"}, {"sub/a.htm", "a"}, {"other/b.gif", "b"}});
            fs::create_directory_symlink("sub", site("alias").toStdString());
            openProject({spelling, document});
            // Such a record makes the run fail, but the document beside it is still published and
            // the user's file must still be spared.
            const bool climbs = spelling.contains(u"..");
            EXPECT_EQ(publishLocally(out()), !climbs) << spelling << " " << document << "\n" << log();
            EXPECT_EQ(folder.read("site/sub/~hxtemp.html"), QByteArray("mine"))
                << spelling << " " << document;
            // No publishing copy is left over, under whatever name it was written.
            EXPECT_EQ(QDir(site("sub")).entryList(QDir::Files), QStringList({"a.htm", "~hxtemp.html"}));
            // The names under which files arrive depend on the spelling, so just the sorted
            // contents are compared.
            QByteArrayList arrived = TreeOf(out()).values();
            std::ranges::sort(arrived);
            const QByteArrayList expected = climbs ? QByteArrayList{"a"} : QByteArrayList{"a", "mine"};
            EXPECT_EQ(arrived, expected) << spelling;
        }
}

TEST_F(PublishingRun, NeverPublishesAFileOverItself) {
    openSite({{"index.htm", "a\r\n"}});
    // The destination is a link to the site, so source and target are one file although their
    // paths differ. Were it opened for writing, its contents would be lost.
    fs::create_symlink("site", folder.path("out").toStdString());
    format = LineFormat::Unix;
    EXPECT_FALSE(publishLocally(out()));
    EXPECT_THAT(log(), Has("is the file itself"));
    EXPECT_EQ(folder.read("site/index.htm"), "a\r\n");
}

TEST_F(PublishingRun, NeverReplacesAFileOfTheProjectThoughItMayPublishIntoItsFolder) {
    // In the first three cases the top a.gif would land on pub/a.gif, reached directly, through a
    // record in other letter case, or through a link. The record of pub/a.gif itself goes to
    // pub/pub/a.gif, which is free. In the last case the target is a link to the project file.
    const struct {
        QStringList records;
        QString destination, link, target;
        QString arrived;  // the copy of pub/a.gif, under the destination
    } cases[] = {
        {{"a.gif", "pub/a.gif"}, "site/pub/", "", "", "pub/a.gif"},
        {{"a.gif", "PUB/A.GIF"}, "site/pub/", "", "", "pub/a.gif"},
        {{"a.gif", "pub/a.gif"}, "out/", "out", "site/pub", "pub/a.gif"},
        {{"a.gif"}, "out/", "out/a.gif", "site/Site.hxp", ""},
    };
    for (const auto& c : cases) {
        fs::remove_all(site().chopped(1).toStdString());
        // Without its slash a link called out is removed itself, and not the folder that it leads
        // to.
        fs::remove_all(out().chopped(1).toStdString());
        writeFiles({{"a.gif", "new"}, {"pub/a.gif", "mine"}});
        openProject(c.records);
        if (!c.link.isEmpty()) {
            QDir().mkpath(GetFolder(folder.path(c.link)));
            fs::create_symlink(folder.path(c.target).toStdString(), folder.path(c.link).toStdString());
        }
        const QString destination = folder.path(c.destination);
        EXPECT_FALSE(publishLocally(destination));
        EXPECT_THAT(log(), AllOf(Has("a.gif (1 KB)...\n...Loading file...Writing\nThe file is refused: its "
                                     "destination \"" +
                                     destination + "a.gif\" is a file of the project.\n"),
                                 Has(QString("\n1/%1 were NOT").arg(c.records.size()))))
            << c.records.join(u' ') << c.link;
        EXPECT_EQ(folder.read("site/pub/a.gif"), "mine");
        // Where nothing may arrive, the link must still be there and not have been replaced by a
        // file.
        if (c.arrived.isEmpty())
            EXPECT_TRUE(fs::is_symlink(folder.path(c.link).toStdString()));
        else
            EXPECT_EQ(folder.read(c.destination + c.arrived), "mine");
        // The project file can still be read and holds the same records, which also shows that it
        // was not written over through the link.
        EXPECT_EQ(projectPaths(), c.records);
    }
}

TEST_F(PublishingRun, PublishesOnceAFileThatTwoRecordsLeadTo) {
    writeFiles({{"A.htm", "A"}});
    // The site contains itself under the name "here", so here/A.htm is the same file as A.htm.
    fs::create_directory_symlink(".", site("here").toStdString());
    for (const QStringList& records :
         {QStringList{"A.htm", "a.htm"}, QStringList{"a.htm", "A.htm"}, QStringList{"A.htm", "./A.htm"},
          QStringList{"A.htm", "here/A.htm"}, QStringList{"A.htm", "HERE//a.htm"}}) {
        fs::remove_all(out().chopped(1).toStdString());
        openProject(records);
        EXPECT_TRUE(publishLocally(out()));
        // The file arrives once, under the name that it has on disk, whichever record comes first.
        EXPECT_EQ(TreeOf(out()), (Tree{{"A.htm", "A"}}));
        EXPECT_EQ(progress.caption, "Complete (1/1)");
        // Both records get a date. One without it would make the file look unpublished to the next
        // run.
        EXPECT_EQ(publishedPaths(), records);
    }
    const HostObject host(hostObject());
    // The argument is a count followed by the names, separated by null characters. They are put in
    // for the bars, since a null inside the literal would end it.
    const PublishItems chosen = ListChosenFiles(
        host, site(), QString("2|a.htm|A.htm").replace(u'|', QChar::Null), [](int) { return true; });
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0].name, "A.htm");
}

TEST_F(PublishingRun, PublishesAFileThatRecordsSpellOtherwiseOnceUnderItsOwnNameOnEveryRun) {
    const Tree files{{"A.htm", "A"}, {"img/Logo.GIF", "L"}};
    const QStringList recordLists[] = {
        {"A.htm", "a.htm", "img/Logo.GIF", "IMG/logo.gif"},
        {"a.htm", "A.htm", "IMG/logo.gif", "img/Logo.GIF"},
        {"a.htm", "IMG/LOGO.GIF"},
    };
    const FtpServer server;
    addServer(entryFor(server));
    for (const QStringList& records : recordLists)
        for (const bool remotely : {false, true}) {
            startOver(server);
            writeFiles(files);
            openProject(records);
            // The server serves all rounds of the loops, so the commands of this round are those
            // after this count.
            const qsizetype storedBefore = server.commands("STOR").size();
            // All, then only the modified: none, then the one that changed.
            const struct {
                bool onlyModified;
                QString changed;
                QString caption;
            } runs[] = {{false, "", "Complete (2/2)"},
                        {true, "", "Complete (0/0)"},
                        {true, "A.htm", "Complete (1/1)"}};
            for (const auto& run : runs) {
                if (!run.changed.isEmpty()) {
                    // Opened for reading and writing, which does not truncate the file. Its time
                    // is set a day ahead, so it is surely later than the date of the run before.
                    QFile file(site(run.changed));
                    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                    file.setFileTime(QDateTime::currentDateTime().addDays(1),
                                     QFileDevice::FileModificationTime);
                }
                onlyModified = run.onlyModified;
                EXPECT_TRUE(publishTo(remotely)) << log();
                EXPECT_EQ(progress.caption, run.caption) << records.join(u' ') << remotely;
                EXPECT_EQ(arrivals(server, remotely), files) << records.join(u' ');
                // Each record is dated, also when two of them share one file.
                EXPECT_EQ(publishedPaths().size(), records.size());
            }
            // Two uploads come from the first run, none from the second and one from the third.
            if (remotely) {  // under no other spelling, even for a while
                EXPECT_THAT(server.commands("STOR").sliced(storedBefore),
                            ElementsAre("STOR A.htm", "STOR Logo.GIF", "STOR A.htm"));
            }
        }
}

TEST_F(PublishingRun, GivesUtf16WithoutAMarkTheLineEndsOfItsOwnUnits) {
    using enum LineFormat;
    const auto hex = QByteArray::fromHex;
    // Read byte by byte, 0D00 0A00 has a zero between CR and LF and would count as two line ends.
    // The first four cases cover both byte orders and plain ASCII, and one UTF-16 text whose
    // letters contain no zero byte.
    const LineEndCase cases[] = {
        {hex("4100 0D00 0A00 4200 0D00"), Unix, hex("4100 0A00 4200 0A00")},
        {hex("0B4E 0230 0D00 0A00 0A00"), Macintosh, hex("0B4E 0230 0D00 0D00")},
        {hex("0041 000D 000A 0042"), Macintosh, hex("0041 000D 0042")},
        {"A\r\nB\r\n", Unix, "A\nB\n"},
        {"\xC3\xA9\r\n", Macintosh, "\xC3\xA9\r"},
    };
    for (const auto& c : cases) {
        openSite({{"page.htm", c.document}});
        format = c.format;
        EXPECT_TRUE(publishLocally(out()));
        // Compared as hex, so that a failure shows the bytes.
        EXPECT_EQ(folder.read("out/page.htm").toHex(' '), c.published.toHex(' '));
    }
}

TEST_F(PublishingRun, GoesOnAfterAFileThatFailsAndLeavesItsEarlierCopyWhole) {
    openSite(
        {{"a.htm", "a"}, {"b.htm", "b"}, {"c/c.htm", "c"}, {"d.gif", QByteArray(9000, 'd')}, {"e.gif", "e"}});
    folder.write("out/d.gif", "earlier");
    // Stands where the publishing copy of c/c.htm has to go, so that document fails in writing.
    block(site("c/~hxtemp.html"));
    // Blocked only after the listing, so that b.htm is on the list and fails when the run reads
    // it.
    afterListing = [&] { block(site("b.htm")); };
    {
        // The 9,000 bytes of d.gif exceed the limit part way through the copy, while the other
        // files fit.
        const FullDisk disk(8000);
        EXPECT_FALSE(publishLocally(out()));
    }
    // The earlier d.gif is whole, and no partial file lies beside it. The file after it was still
    // published.
    EXPECT_EQ(TreeOf(out()), (Tree{{"a.htm", "a"}, {"d.gif", "earlier"}, {"e.gif", "e"}}));
    EXPECT_THAT(log(), AllOf(Has("b.htm\" could not be read"), Has("~hxtemp.html\" could not be written"),
                             Has("File too large.\n...File publish failed\n"), Has("\n3/5 were NOT")));
    EXPECT_THAT(publishedPaths(), ElementsAre("a.htm", "e.gif"));
}

TEST_F(PublishingRun, AbortsAtAFolderThatCannotBeCreated) {
    openSite({{"a.gif", ""}, {"b/b.gif", ""}, {"c.gif", ""}});
    // A file in the place of the folder makes its creation fail. This ends the run, unlike a
    // failure of a single file, so c.gif is not tried and counts as not published together with
    // b.gif: 2/3.
    folder.write("out/b", "a file");
    EXPECT_FALSE(publishLocally(out()));
    EXPECT_THAT(log(),
                Has("...Writing\n\n" + out("b/") + " was not successfully created.\n" + QString(40, u'~') +
                    "\nPUBLISHING ABORTED!  PUBLISHING ABORTED!\nPublishing end:\n"
                    "2/3 were NOT published successfully!\n"));
    EXPECT_EQ(progress.caption, "Complete (2/3)");
    EXPECT_THAT(publishedPaths(), ElementsAre("a.gif"));
}

TEST_F(PublishingRun, IsNoSuccessWhenTheDatesCannotBeStored) {
    openSite({{"a.gif", "a"}, {"b.gif", "b"}});
    // Enough for the two files of one byte, but not for the project file with the dates.
    const FullDisk disk(100);
    EXPECT_FALSE(publishLocally(out()));
    // Reported once for the run and not once for each file.
    EXPECT_EQ(log().count("Site.hxp\" could not be written"), 1);
    EXPECT_THAT(log(), Not(Has("published successfully")));
}

TEST_F(PublishingRun, LetsTheNextRunFinishTheJobOfOneThatWasKilled) {
    const Tree files{{"a.htm", "a"}, {"b.htm", "b"}, {"c.htm", "c"}};
    openSite(files);
    // The child works on its own copy of the fixture, but on the same files as the parent.
    const pid_t child = fork();
    if (child == 0) {
        // The run goes on until the log names b.htm. The process then kills itself, so nothing in
        // it can tidy up or store anything more.
        keepGoing = [&] { return !log().contains("b.htm") || raise(SIGKILL) == 0; };
        publishLocally(out());
        // Ends the child without destructors, which would remove the temporary folder that the
        // parent still uses, and without running further tests in it.
        _exit(0);
    }
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    // The date of a.htm was already on disk when the work on b.htm began.
    EXPECT_THAT(publishedPaths(), ElementsAre("a.htm"));

    onlyModified = true;
    EXPECT_TRUE(publishLocally(out()));
    EXPECT_EQ(progress.caption, "Complete (2/2)");
    EXPECT_EQ(TreeOf(out()), files);
}

TEST_F(PublishingRun, ClearsWhatACopyKilledPartWayLeftInTheFolder) {
    openSite({{"a.gif", "a"}, {"big.gif", QByteArray(20'000, 'b')}});
    const pid_t child = fork();
    if (child == 0) {
        // Restores the default action, so that exceeding the limit kills the process instead of
        // just making the write fail.
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit noCore{0, 0};
        // The first file fits into 10,000 bytes, the second with its 20,000 does not, so the
        // process dies in the middle of that copy.
        const rlimit limit{10'000, RLIM_INFINITY};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &limit);
        publishLocally(out());
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Makes sure that the child died of the limit and not of something else, or the rest would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    ASSERT_EQ(TreeOf(out()).size(), 2);  // a.gif, and part of big.gif

    // What only looks like it is the user's.
    const QStringList lookAlikes{"~hxtemp.cafe", "~hxtemp.0123", "~hxtemp.", "~hxtemp.0123456789ABCDEF",
                                 "~hxtemp.0123456789abcdef0"};
    for (const QString& name : lookAlikes)
        folder.write("out/" + name, "mine");
    // The new project no longer holds big.gif, so its partial copy has to be cleared and cannot
    // simply be replaced by a new upload.
    openProject({"a.gif"});
    EXPECT_TRUE(publishLocally(out()));
    Tree expected{{"a.gif", "a"}};
    for (const QString& name : lookAlikes)
        expected.insert(name, "mine");
    EXPECT_EQ(TreeOf(out()), expected);
}

TEST_F(PublishingRun, SendsATreeByteForByteOverOneConnectionWithAndWithoutTls) {
    // The names hold what a command, an option or a URL could take for its own: a leading dash, a
    // semicolon, a hash, a percent code and tabs. The contents include each byte value, an empty
    // file and mixed line ends, and the largest is 230,400 bytes.
    const Tree files{{"-a b;type=a#%41.htm", "one\r\ntwo\nthree\r"},
                     {"images/deep/a.gif", EveryByte().repeated(900)},
                     {"images/deep/b.gif", ""},
                     {"é/index.htm", EveryByte()},
                     {"é/€.htm", "\n"},
                     {"tab\there.htm", "\t"},
                     {"a\tfolder/with\ttabs/x.gif", "x"},
                     {"a\tfolder/y.gif", "y"}};
    openSite(files);
    // The first server gets the files straight into its root. The second is given its folder with
    // backslashes and has to create both levels of it.
    const struct {
        FtpServer::Security security;
        QString remoteFolder, arrival;
    } cases[] = {{FtpServer::Security::Plain, "", ""},
                 {FtpServer::Security::Tls, "\\www\\new\\", "www/new/"}};
    for (const auto& c : cases) {
        const FtpServer server(c.security);
        if (c.security == FtpServer::Security::Tls)
            server.trustCertificate();
        addServer(entryFor(server, c.remoteFolder));
        EXPECT_TRUE(publishRemotely()) << log();
        // An equal tree also shows that nothing else was left on the server.
        EXPECT_TRUE(TreeOf(server.root() + c.arrival) == files) << c.arrival;  // too long to print
        // One login means that one connection carried all the files.
        EXPECT_EQ(server.commands("USER").size(), 1);
        EXPECT_EQ(server.commands("CWD deep").size(), 2);  // refused, then made and entered
    }
}

TEST_F(PublishingRun, KeepsItsLogInStepWhileTheServerHasTheNextFileOfAFolderAlready) {
    const Tree files{{"a.gif", "a"},         {"b.htm", "b\r\n"},    {"c.htm", "c\r\n"},
                     {"d/e.gif", "e"},       {"d/f.htm", "f\r\n"},  {"d/g.gif", EveryByte().repeated(900)},
                     {"d/h/i.htm", "i\r\n"}, {"d/h/j.htm", "j\r\n"}};
    openSite(files);
    const FtpServer server;
    addServer(entryFor(server));
    format = LineFormat::Unix;
    // The local run works through one file at a time, and its log serves as the model for the
    // remote one.
    EXPECT_TRUE(publishLocally(out()));
    const QString localLog = log();

    EXPECT_TRUE(publishRemotely());
    // Sending ahead must not show in the log, neither in the order of its lines nor in their
    // wording.
    EXPECT_EQ(log(), localLog);
    EXPECT_EQ(TreeOf(server.root() + "www/"), TreeOf(out()));
    // Each file was sent exactly once, although files are handed over before their turn in the
    // log.
    EXPECT_EQ(server.commands("STOR").size(), files.size());
}

TEST_F(PublishingRun, SaysWhyItCouldNotConnect) {
    openSite({{"a.htm", ""}});
    const FtpServer server;
    // Its certificate is not made trusted, so the login must not get as far as the password.
    const FtpServer stranger(FtpServer::Security::Tls);
    EXPECT_FALSE(publishRemotely());
    EXPECT_THAT(log(), Has("There is no remote server \"Main\"."));

    using Change = std::function<void(RemoteServerRecord&)>;
    // Each change spoils one part of a working entry. The first makes the destination ask for the
    // password, for which the fixture answers "wrong", and 530 is the server's refusal of the
    // login.
    const std::pair<Change, QString> cases[] = {
        {[](auto& entry) { entry.PasswordMode = RemoteServerRecord::AskForPassword; }, "530"},
        {[&](auto& entry) { entry.Port = stranger.port(); }, "certificate"},
        {[](auto& entry) { entry.Port = 1; }, "connect"},
        {[](auto& entry) { entry.Address = "me@127.0.0.1/x"; }, "is not the address"},
        {[](auto& entry) { entry.User = "ann\r\nDELE a"; }, "control character"},
    };
    for (const auto& [change, reason] : cases) {
        RemoteServerRecord entry = entryFor(server);
        change(entry);
        addServer(entry);
        EXPECT_FALSE(publishRemotely());
        // The reason is the third line, after the opening line and the rule beneath it.
        EXPECT_THAT(log().section(u'\n', 2, 2), Has(reason));
        EXPECT_THAT(log(),
                    AllOf(Has("\nUnable to connect to the remote server.\nThe Publish Wizard cannot continue "
                              "since there is no Internet connection to the remote server.\n"),
                          Has("ABORTED"), Not(Has(FtpServer::Password))));
    }
    // Even a failed attempt must not have given the password to the server with the unknown
    // certificate.
    EXPECT_THAT(stranger.commands("PASS"), IsEmpty());
    EXPECT_THAT(publishedPaths(), IsEmpty());
}

TEST_F(PublishingRun, StoresNoDateForAFileThatTheServerDidNotConfirm) {
    // The names make the test server misbehave in a certain way, except for the last case, where a
    // file stands in the place of the folder. After a failure of one file the run goes on to
    // last.gif, and after the loss of the connection or of the folder it stops.
    const struct {
        QString name, reason;
        bool goesOn;
    } cases[] = {
        {"full.gif", "552 No space left on device.\n...File publish failed", true},
        {"hangup.gif", "...File publish failed", true},
        {"crash.gif", "The connection to the remote server was lost.", false},
        {"silent.gif", "did not answer in time", false},
        {"stall.gif", "did not answer in time", false},
        {"a.gif/b.gif", "Unable to change to the remote folder /www/a.gif/", false},
    };
    for (const auto& c : cases) {
        const FtpServer server;
        addServer(entryFor(server));
        const bool inFolder = c.name.contains(u'/');
        writeFiles({{"first.gif", "1"}, {c.name, "2"}, {"last.gif", "3"}});
        openProject({"first.gif", c.name, "last.gif"});
        if (inFolder) {
            fs::create_directory((server.root() + "www").toStdString());
            ASSERT_TRUE(WriteFile(server.root() + "www/a.gif", "in the way"));
        }
        // Two seconds are enough where the server is meant to stay silent. The other cases keep
        // the long limit, so that they cannot fail by timeout instead.
        EXPECT_FALSE(publishRemotely(c.reason.contains("in time") ? 2s : 60s));
        EXPECT_THAT(log(), Has(c.reason));
        EXPECT_EQ(log().contains("ABORTED"), !c.goesOn) << log();
        // The file in question gets no date in either case.
        EXPECT_EQ(publishedPaths().join(u' '), c.goesOn ? "first.gif last.gif" : "first.gif") << c.name;
        if (inFolder) {  // nor was anything sent into it, or after it
            EXPECT_THAT(server.commands("STOR"), ElementsAre("STOR first.gif"));
        }
    }
}

TEST_F(PublishingRun, GoesOnIntoTheNextFoldersWhileTheWizardIsBusy) {
    const FtpServer server;
    addServer(entryFor(server));
    const Tree files{{"a.gif", "a"}, {"d/b.gif", "b"}, {"d/e/c.gif", "c"}};
    openSite(files);
    // Once the first file has gone, the wizard is held up while it waits for it.
    qsizetype sentWhileHeld = 0;
    // Asked from the wizard's side. It does not return until three uploads have begun or ten
    // seconds are over, so the second and third can only have been started by work that goes on
    // without the wizard. The count makes it wait just once.
    keepGoing = [&] {
        if (sentWhileHeld == 0 && !server.commands("STOR").isEmpty()) {
            const QDeadlineTimer patience(10s);
            while (server.commands("STOR").size() < 3 && !patience.hasExpired())
                std::this_thread::sleep_for(10ms);
            sentWhileHeld = server.commands("STOR").size();
        }
        return true;
    };
    EXPECT_TRUE(publishRemotely());
    // Fewer would mean that the change into d or d/e had waited for the wizard.
    EXPECT_EQ(sentWhileHeld, 3);
    EXPECT_EQ(TreeOf(server.root() + "www/"), files);
}

TEST_F(PublishingRun, TakesBackTheDateOfAFileWhoseSecondUploadBrokeOff) {
    const FtpServer server;
    addServer(entryFor(server));
    openSite({{"a.gif", "a"}, {"b.gif", "b"}, {"crash.gif", "c"}, {"z.gif", "z"}});
    // Gives all four files a date, so that the remote run is their second publishing.
    ASSERT_TRUE(publishLocally(out()));
    // While a file is on its way, the project file on disk no longer says that it was published.
    QStringList seen;
    keepGoing = [&] {
        // Checked once for each name, at the first question after its upload has begun. At that
        // moment the file on the server may be incomplete.
        for (const QString name : {"a.gif", "b.gif"})
            if (!seen.contains(name) && server.commands("STOR").join(u' ').contains(name)) {
                EXPECT_THAT(publishedPaths(), Not(Contains(name)));
                seen << name;
            }
        return true;
    };
    EXPECT_FALSE(publishRemotely());
    EXPECT_THAT(seen, ElementsAre("a.gif", "b.gif"));
    // a.gif and b.gif were confirmed and dated anew. crash.gif has lost its date, while z.gif
    // keeps the one from the local run because its upload did not begin.
    EXPECT_THAT(publishedPaths(), ElementsAre("a.gif", "b.gif", "z.gif"));
}

TEST_F(PublishingRun, StopsOnCancelWhileItWaitsForTheServer) {
    for (const QString name : {"silent.gif", "stall.gif"}) {
        const FtpServer server;
        addServer(entryFor(server));
        openSite({{name, "1"}, {"z.gif", "2"}});
        // Cancels once the server is known to be stuck: for silent.gif when the command has
        // arrived, for stall.gif when some bytes have. A file that does not exist yet has the size
        // 0.
        keepGoing = [&] {
            return name == "silent.gif" ? server.commands("STOR").isEmpty()
                                        : QFileInfo(server.root() + "www/" + name).size() == 0;
        };
        // With a day of patience, only the cancelling can end this run.
        EXPECT_FALSE(publishRemotely(24h));
        EXPECT_THAT(log(), Has("Publishing was cancelled."));
        EXPECT_THAT(publishedPaths(), IsEmpty());
    }
}

TEST_F(PublishingRun, SendsNoFileAfterOneThatFailedUnlessItGoesOn) {
    const FtpServer server;
    addServer(entryFor(server));
    openSite({{"a.gif", "1"}, {"full.gif", "2"}, {"z.gif", "3"}});
    // Once the refusal has come, the user takes a while to cancel.
    keepGoing = [&] {
        // 552 is the server's refusal of full.gif. Until it shows in the log the run goes on.
        if (!progress.newLog.contains("552"))
            return true;
        // Gives z.gif time to be sent in case the session did not wait for the decision. The list
        // of commands below shows that it did wait.
        std::this_thread::sleep_for(300ms);
        return false;
    };
    EXPECT_FALSE(publishRemotely());
    EXPECT_THAT(log(), Has("Publishing was cancelled."));
    EXPECT_THAT(server.commands("STOR"), ElementsAre("STOR a.gif", "STOR full.gif"));
    EXPECT_THAT(publishedPaths(), ElementsAre("a.gif"));
}

TEST_F(PublishingRun, StoresTheDateOfEachConfirmedFileWhileTheServerStalls) {
    const FtpServer server;
    addServer(entryFor(server));
    Tree files{{"stall.gif", "s"}, {"z.gif", "z"}};
    // The 40 names from f10.gif to f49.gif sort before stall.gif, so they are published and
    // confirmed first.
    for (int number = 10; number < 50; ++number)
        files.insert(QString("f%1.gif").arg(number), "f");
    openSite(files);
    // The server took the stalling file and says nothing more. Meanwhile another looks at the disk: what the
    // server confirmed before is there.
    std::atomic<bool> looked = false;
    QStringList stored;
    // Looks from outside the run, because the run itself is stuck in its wait. It waits for the
    // stalling file to appear and then allows two seconds for the 40 dates to reach the disk.
    std::thread watcher([&] {
        const QDeadlineTimer patience(20s);
        while (!QFileInfo::exists(server.root() + "www/stall.gif") && !patience.hasExpired())
            std::this_thread::sleep_for(5ms);
        const QDeadlineTimer soon(2s);
        while ((stored = publishedPaths()).size() < 40 && !soon.hasExpired())
            std::this_thread::sleep_for(10ms);
        // Set last, since it lets the run end. The list in stored is read only after the join, so
        // the two threads do not touch it at the same time.
        looked = true;
    });
    keepGoing = [&] { return !looked; };
    EXPECT_FALSE(publishRemotely(24h));
    watcher.join();
    // The 40 confirmed files are dated, but not the stalling one or the one after it.
    EXPECT_EQ(stored, QStringList(files.keys()).mid(0, 40));
}

TEST_F(PublishingRun, EndsAtASignalWithTheDatesOfTheFilesThatTheServerConfirmed) {
    // The program publishes as a user's click on Finish starts it, until the server stalls on a file.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const FtpServer server;
        addServer(entryFor(server));
        // The loop runs once for each signal in the same folder, so the results of the round
        // before must go.
        startOver(server);
        openSite({{"a.gif", "a"}, {"b.gif", "b"}, {"stall.gif", "s"}, {"z.gif", "z"}},
                 {.RemoteServer = "Main"});
        const QString temporary = folder.path("tmp");
        ASSERT_TRUE(QDir().mkpath(temporary));
        std::map<QString, QString> variables = WindowWatch();
        // The program runs without a screen and clicks the named button by itself. With no runtime
        // folder given and its own temporary one, whatever it leaves behind can be looked for
        // below.
        variables.insert({{"QT_QPA_PLATFORM", "offscreen"},
                          {"HX_WATCH_CLICK", "frmPublishWiz/cmdFinish"},
                          {"XDG_RUNTIME_DIR", ""},
                          {"TMPDIR", temporary}});
        const auto program = StartHexlume(
            {"--member", "PublishWizard", "--config", ConfigFolder(), "--project", site("Site.hxp")},
            variables);
        // The signal must come while the upload hangs, with two files confirmed and one open.
        ASSERT_TRUE(WaitUntil([&] { return QFileInfo::exists(server.root() + "www/stall.gif"); }));
        ASSERT_EQ(kill(static_cast<pid_t>(program->processId()), signal), 0);
        QElapsedTimer waited;
        waited.start();
        const ProgramRun run = EndOf(*program);
        // The shell's convention for a death by signal: 143 for SIGTERM, 130 for SIGINT and 129
        // for SIGHUP.
        EXPECT_EQ(run.status, 128 + signal) << run.errors.data();
        // Well before the server would be given up for its silence.
        EXPECT_LT(waited.elapsed(), 10'000);
        // Ending must not start another upload, and the stalled file must not get a date.
        EXPECT_THAT(server.commands("STOR"), Not(Contains("STOR z.gif")));
        EXPECT_THAT(publishedPaths(), ElementsAre("a.gif", "b.gif"));
        // The program has removed its runtime folder, although it was ended by a signal.
        EXPECT_THAT(QDir(temporary).entryList({"hexlume-runtime-*"}, QDir::Dirs), IsEmpty());
    }
}

}  // namespace
