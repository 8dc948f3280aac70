/*
 * Pins the bytes of the project file, the server list and the SourceSafe links. A layout test
 * writes a file through the fixture or raw, changes it through the record classes and compares
 * what is then on disk with bytes put together by hand. Text is padded with blanks to a fixed
 * width and numbers are little-endian, so one wrong width shifts everything behind it. Record
 * numbers start at 1, and in a project file record 1 is the header.
 */
#include "BuildSettings.h"
#include "platform/records/SourceSafeLinks.h"
#include "platform/utility/Encoding.h"
#include "platform/utility/Registry.h"
#include "platform/utility/Scramble.h"
#include "tests/site/SiteRig.h"

#include <QFileInfo>

namespace {

using testing::ElementsAre;
using SiteRecords = SiteTest;

// Uses the key of the build, so the expected bytes follow it if the key changes.
QByteArray Scrambled(const QString& text) { return *ToAnsi(*ScrambleText(text, BuildSettings::ScrambleKey)); }

QByteArray ConfigFile(const QString& name) { return *ReadFile(ConfigFolder() + name); }

bool IsOwnerOnly(const QString& name) {
    return !(QFileInfo(ConfigFolder() + name).permissions() & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(SiteRecords, CountsRecordsByRoundingHalvesToEven) {
    // 400 / 800 is 0.5 and 2000 / 800 is 2.5, which go down to the even 0 and 2, while 1200 / 800
    // is 1.5 and goes up to 2. One byte past the half, 401, already counts as a record.
    const struct {
        int bytes, records;
    } cases[] = {{0, 0}, {400, 0}, {401, 1}, {1000, 1}, {1200, 2}, {2000, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(RecordFile::open(folder.write("file", QByteArray(c.bytes, 'x')), 800)->count(), c.records)
            << c.bytes;
}

TEST_F(SiteRecords, LaysOutAProjectFile) {
    const QByteArray longName = QByteArray(60, 'n') + ".htm";
    openProject({"images/é €.gif", longName}, {.Version = "1.0.0",
                                               .Name = "Site €",
                                               .Description = "one\r\ntwo",
                                               .PublishFolder = "/srv/www/",
                                               .OnlyModified = 1,
                                               .PublishFormat = 3,
                                               .UseRootURL = 1,
                                               .RootURL = QString(130, u'u')});
    // The header takes 3 + 50 + 300 + 50 + 250 + 8 + 120 + 19 = 800 bytes. The version is cut to 3
    // bytes and the root URL from 130 to 120. The eight bytes in hex are OnlyModified 1, PublishTo
    // 0, PublishFormat 3 and UseRootURL 1, two bytes each.
    EXPECT_EQ(projectBytes(), "1.0" + Filled("Site \x80", 50) + Filled("one\r\ntwo", 300) +
                                  Filled("(None)", 50) + Filled("\\srv\\www\\", 250) +
                                  QByteArray::fromHex("0100 0000 0300 0100") + QByteArray(120, 'u') +
                                  Filled("", 19) +
                                  FileRecord("\xE9 \x80.gif", "images\\\xE9 \x80.gif", "images\\") +
                                  FileRecord(longName.left(50), longName));
    // The long name has 64 bytes and its name field holds 50, so the path must come from the path
    // field, which holds it whole.
    EXPECT_THAT(projectPaths(), ElementsAre("images/é €.gif", longName));
}

TEST_F(SiteRecords, KeepsEveryByteThatAChangeDoesNotConcern) {
    QByteArray bytes(1600, '#');
    // The path of record 2 starts at 800 + 50 = 850. Its slash would become a backslash if the
    // field were written anew.
    bytes.replace(3, 4, "  Si").replace(850, 250, Filled(" a/b.htm", 250));
    folder.write("site/Site.hxp", bytes);
    ProjectHeader header = project().header();
    header.PublishTo = 1;
    ASSERT_TRUE(project().saveHeader(header));
    ASSERT_TRUE(project().saveLastPublished(2, "today"));
    EXPECT_EQ(projectBytes(),
              bytes.replace(655, 2, QByteArray::fromHex("0100")).replace(1370, 20, Filled("today", 20)));
}

TEST_F(SiteRecords, WritesTheDatesOfARunAndNoOtherChange) {
    QByteArray bytes(4000, '#');
    // Record 4 starts at 3 * 800 = 2400, and its path 50 bytes later.
    bytes.replace(2450, 250, Filled("a/b.htm", 250));
    folder.write("site/Site.hxp", bytes);
    ProjectFile file = project();
    for (const int record : {3, 2, 5})
        ASSERT_TRUE(file.storeLastPublished(record, "today"));
    ASSERT_TRUE(file.remove({4, "a/b.htm"}));  // which waits for a save of the whole file
    ASSERT_TRUE(file.saveDates());
    for (const int record : {2, 3, 5})
        bytes.replace((record - 1) * 800 + 570, 20, Filled("today", 20));
    EXPECT_EQ(projectBytes(), bytes);
}

TEST_F(SiteRecords, RefusesAPathThatWouldBeReadBackAsAnother) {
    EXPECT_TRUE(ProjectFile::checkPath(QString(250, u'a')));
    // In turn: one byte too long, a letter outside the code page, a backslash that would come back
    // as a slash, and blanks at either end, which cannot be told from padding at the back.
    for (const QString& path : QStringList{QString(251, u'a'), "Ω.htm", "a\\b.htm", " a.htm", "a.htm "})
        EXPECT_THAT(ProjectFile::checkPath(path).reason(), Has(u'"' + path + u'"'));
}

TEST_F(SiteRecords, LaysOutTheServerList) {
    EXPECT_THAT(servers().descriptions(), testing::IsEmpty());
    EXPECT_EQ(ConfigFile("servers.dat"), "");

    addServer({"Main", "ftp.example.com", 21, "ann", 0, "secret", "/www", "/home/ann/", 1});
    // The fields fill 666 bytes and 134 zeros complete the 800. Port 21 is 0x15, stored as 15 00.
    // The password is padded before it is scrambled, so its blanks are scrambled too. The local
    // folder gets backslashes, the remote one keeps its slashes.
    EXPECT_EQ(ConfigFile("servers.dat"), Filled("Main", 50) + Filled("ftp.example.com", 50) +
                                             QByteArray::fromHex("1500") + Filled("ann", 30) +
                                             QByteArray::fromHex("0000") + Scrambled(Filled("secret", 30)) +
                                             Filled("/www", 250) + Filled("\\home\\ann\\", 250) +
                                             QByteArray::fromHex("0100") + QByteArray(134, '\0'));
    EXPECT_EQ(servers().find("MAIN", Qt::CaseInsensitive)->Password, "secret");
    EXPECT_TRUE(IsOwnerOnly("servers.dat"));
}

TEST_F(SiteRecords, RewritesTheServerListWithoutItsBlankRecords) {
    const auto record = [](const QByteArray& name) { return Filled(name, 666) + Filled("kept", 134); };
    ASSERT_TRUE(WriteFile(ConfigFolder() + "servers.dat", record("beta") + record("") + record("Alpha")));
    EXPECT_THAT(servers().descriptions(), ElementsAre("Alpha", "beta"));

    addServer({.Description = "BETA", .Address = "b"});
    const QByteArray bytes = ConfigFile("servers.dat");
    EXPECT_EQ(bytes.left(51), Filled("BETA", 50) + "b");
    // The new record takes the place of "beta", whose last 134 bytes survive. "Alpha" follows at
    // once because the blank record between them is gone.
    EXPECT_EQ(bytes.mid(666), Filled("kept", 134) + record("Alpha"));
}

TEST_F(SiteRecords, KeepsAServerWhoseDescriptionOnlyTheCodePageMakesEqualToAnother) {
    addServer({.Description = "Сайт", .Address = "first"});
    EXPECT_FALSE(servers().save({.Description = "Тест", .Address = "second"}));
    EXPECT_EQ(ConfigFile("servers.dat").left(100), Filled(QByteArray(4, '?'), 50) + Filled("first", 50));
}

TEST_F(SiteRecords, LaysOutTheLinksAndNeverMovesOne) {
    const SourceSafeLinkRecord link{"1.0",   "Web",       "text", "/db/srcsafe.ini", "Guest", "pw",
                                    "$/Web", "http://a/", 2};
    // The fields add up to 1037 bytes, and 500 zeros make 1537. Unlike in the server list, the
    // password is scrambled first and padded afterwards.
    const QByteArray stored = "1.0" + Filled("Web", 50) + Filled("text", 300) +
                              Filled("\\db\\srcsafe.ini", 250) + Filled("Guest", 30) +
                              Filled(Scrambled("pw"), 30) + Filled("$/Web", 250) + Filled("http://a/", 120) +
                              QByteArray::fromHex("02000000") + QByteArray(500, '\0');
    const QByteArray used(1537, '#');
    const QByteArray free(1537, ' ');
    const QByteArray tail(100, '%');  // less than half a record, which counts as none
    // Asking for 0 takes the first free record or appends one. A number outside the file, such as
    // -1 or 900, appends as well. In the last case the 100 odd bytes count as no record, so the
    // new one starts on top of them.
    const struct {
        QByteArray before;
        int asked, written;
        QByteArray after;
    } cases[] = {
        {"", 0, 1, stored},
        {used + free + used, 0, 2, used + stored + used},
        {used + used, 0, 3, used + used + stored},
        {free + used, 2, 2, free + stored},
        {used, -1, 2, used + stored},
        {used, 900, 2, used + stored},
        {used + used + tail, 2, 2, used + stored + tail},
        {free + used + tail, 0, 1, stored + used + tail},
        {used + tail, 0, 2, used + stored},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFile(ConfigFolder() + "srcsafe.dat", c.before));
        EXPECT_EQ(StoreLink(ConfigFolder(), c.asked, link).valueOr(0), c.written) << c.asked;
        EXPECT_EQ(ConfigFile("srcsafe.dat"), c.after) << c.asked;
    }
    EXPECT_TRUE(IsOwnerOnly("srcsafe.dat"));
}

}  // namespace
