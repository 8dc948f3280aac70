#include "host/HostSettings.h"
#include "platform/utility/Files.h"
#include "platform/utility/Registry.h"
#include "tests/support/MemberRig.h"

#include <QFileInfo>

namespace {

using HostState = MemberTest;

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
        {QByteArray::fromHex("000d 000a 03a9"), "漢", QByteArray::fromHex("000d 000a 6f22")},
    };
    for (const auto& c : cases) {
        Document document = *Document::open(folder.write("page.html", c.file));
        document.selectInFile({2, 1});
        document.replaceSelection(c.inserted);
        EXPECT_EQ(document.bytes(), c.saved);
    }
    // The line end that most lines have is the one that the file is saved with.
    const std::pair<QByteArray, QByteArray> unchanged[] = {{"a\nb\r\nc\r\n", "a\r\nb\r\nc\r\n"},
                                                           {"a\rb\rc\n", "a\rb\rc\r"},
                                                           {"\xE9\n\n\r\n", "\xE9\n\n\n"},
                                                           {"", ""}};
    for (const auto& [file, saved] : unchanged) {
        const Document document = *Document::open(folder.write("page.html", file));
        EXPECT_EQ(document.text(), ToCrLf(QString::fromLatin1(file))) << file.toHex().toStdString();
        EXPECT_EQ(document.bytes(), saved) << file.toHex().toStdString();
    }
}

TEST_F(HostState, ConnectionsAreKeptUnreadableAndNeverSavedOver) {
    const QString file = ConfigFolder() + "connections.json";
    ASSERT_TRUE(workspace().connections.add({"Shop", DP_ODBC, OD_ORACLE, "UID=me;PWD=sésame漢"}));
    EXPECT_FALSE(workspace().connections.add({"Shop", DP_JET, OD_NONE, "other"}));
    EXPECT_FALSE(ReadFile(file)->contains("same"));
    EXPECT_FALSE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther));

    Connections nextTime;
    ASSERT_TRUE(nextTime.select("Shop"));
    EXPECT_EQ(nextTime.current().connectionString, "UID=me;PWD=sésame漢");
    EXPECT_EQ(nextTime.current().driver, OD_ORACLE);

    ASSERT_TRUE(WriteFile(file, "[damaged"));
    EXPECT_FALSE(Connections().add({"New", DP_JET, OD_NONE, "x"}));
    EXPECT_EQ(*ReadFile(file), "[damaged");
}

TEST_F(HostState, AConnectionThatAnotherRunHasSavedMeanwhileIsKept) {
    ASSERT_TRUE(Connections().add({"Theirs", DP_ODBC_DSN, OD_NONE, "DSN=a"}));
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

TEST_F(HostState, TheUrlHistoryHasTheLatestFirstAndEachOnce) {
    for (const char* url : {"a", "b, c", "", "x;y", "a"})
        EXPECT_TRUE(HostSettings::addToUrlHistory(url));
    EXPECT_EQ(HostSettings::urlHistory(), "a;b, c");
}

}  // namespace
