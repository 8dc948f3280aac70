/*
 * Steps a wizard through bringing a project's file list into line with its folder, and also calls
 * the passes beneath it directly. The tests that write through the wizard compare the project
 * file's bytes or paths afterwards: a header of 800 bytes, then records of 800 each. The pages
 * come in a fixed order, missing files, extensions, new files and finish, so the count given to
 * next() decides which list a later click reaches.
 */
#include "site/Synchronization.h"
#include "site/PublishList.h"
#include "tests/site/SiteRig.h"

#include <QAbstractButton>
#include <QRandomGenerator>

#include <filesystem>

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Synchronization = SiteTest;

void GoThrough(FormDriver& form) {
    form.next(4);
    form.finish();
}

// One record is freed and two files are new, so the first new file takes the freed place, the
// second goes to the end, and the other records do not move.
TEST_F(Synchronization, FreesTheChosenRecordsAndFillsThemWithTheNewFiles) {
    const QByteArray header = Filled("1.0Site", 800);
    const QByteArray kept = FileRecord("INDEX.HTM", "SUB\\INDEX.HTM", "SUB\\", "then");
    const QByteArray spared = FileRecord("spared.htm", "spared.htm");
    // sub/index.htm is already listed in capitals, so it must not be offered as new. Nor may
    // Site.hxp itself, although "*.hxp" is searched.
    writeFiles({{"Site.hxp", header + FileRecord("gone.htm", "gone.htm", "", "then") + kept + spared},
                {"sub/index.htm", ""},
                {"sub/a.htm", ""},
                {"sub/b.htm", ""},
                {"sub/~HXtemp.htm", ""},
                {"c.txt", ""},
                {"Ω.htm", ""}});
    ASSERT_TRUE(workspace().projects.open(site("Site.hxp")));

    QStringList found;
    EXPECT_TRUE(run("SynchronizationWizard", [&](FormDriver& form) {
        EXPECT_EQ(form.text("lblProject"), "Press the Next button to scan the project 'Site'...");
        form.next();
        EXPECT_THAT(form.items("lvwFiles1"), ElementsAre(site("gone.htm"), site("spared.htm")));
        EXPECT_EQ(form.text("lblPercent"), "Complete");
        EXPECT_EQ(form.focus(), "cmdNext");
        // Takes spared.htm out of the selection, so its record must survive though its file is
        // missing.
        form.clickRow("lvwFiles1", 1, Qt::ControlModifier);
        form.next();
        form.previous();  // no new scan, which would select both again
        form.next();
        form.enter("txtExt", "*.htm;*.hxp;");
        form.next();
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("\"Ω.htm\"")));
        found = form.items("lvwFiles2");
        form.click("cmdSelectNone2");
        form.click("cmdSelectAll2");
        form.next();
        form.finish();
    }));

    // The search may find the two in either order, so the expected records follow `found`. The
    // assertion ends the test unless both are there, since added() indexes the list.
    ASSERT_THAT(found, UnorderedElementsAre(site("sub/a.htm"), site("sub/b.htm")));
    const auto added = [&](int row) {
        const QByteArray name = GetFileName(found[row]).toLatin1();
        return FileRecord(name, "sub\\" + name, "sub\\");
    };
    EXPECT_EQ(projectBytes(), header + added(0) + kept + spared + added(1));
    EXPECT_THAT(hostCalls, testing::Contains("Plugin_CurrentProjectReload"));
    EXPECT_EQ(setting("SearchExtensions"), "*.htm;*.hxp;");
}

TEST_F(Synchronization, TakesForMissingWhatIsNoFileEvenIfItsFolderListsIt) {
    writeFiles({{"a.htm", ""}, {"dir.htm/inner.htm", ""}, {"sub/b.htm", ""}});
    namespace fs = std::filesystem;
    fs::create_symlink("a.htm", site("link.htm").toStdString());
    fs::create_symlink("nowhere.htm", site("broken.htm").toStdString());
    fs::create_directory_symlink("dir.htm", site("dirlink.htm").toStdString());
    // Case does not matter in folder or name: SUB/B.htm finds sub/b.htm. A link counts as what it
    // leads to: link.htm is a file, dirlink.htm a folder and so missing.
    openProject({"a.htm", "dir.htm", "link.htm", "broken.htm", "dirlink.htm", "A.HTM", "SUB/B.htm",
                 "sub/gone.htm", "gone/a.htm"});
    QStringList missing;
    for (const ProjectEntry& entry :
         ScanMissingFiles(project(), [](const ProjectEntry&, int) { return true; }))
        missing << entry.relativePath;
    EXPECT_THAT(missing, ElementsAre("dir.htm", "broken.htm", "dirlink.htm", "sub/gone.htm", "gone/a.htm"));
}

TEST_F(Synchronization, BlanksOnlyThePathOfARemovedFile) {
    writeFiles({{"new.htm", ""}});
    openProject({"sub/gone.htm"});
    // The header counts as record 1, so 2 is the record of gone.htm, at byte 800.
    ASSERT_TRUE(project().saveLastPublished(2, "then"));
    run("SynchronizationWizard", [](FormDriver& form) {
        form.next(3);
        // A chosen new.htm would take over the freed record and hide what the removal leaves in
        // it.
        form.click("cmdSelectNone2");
        form.next();
        form.finish();
    });
    EXPECT_EQ(projectBytes().mid(800), FileRecord("gone.htm", "", "sub\\", "then"));
}

TEST_F(Synchronization, ChangesNothingAfterCancelOrAFailure) {
    writeFiles({{"a.htm", ""}, {"b.htm", ""}});
    openProject({"gone.htm"});
    const QByteArray before = projectBytes();
    run("SynchronizationWizard", [&](FormDriver& form) {
        form.next(4);
        {
            // The failure lasts for this scope only; the form stays open after it, so that Cancel
            // can still be clicked.
            const FullDisk disk(2000);
            form.find<QAbstractButton>("cmdFinish")->click();
        }
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("could not be written")));
        form.click("cmdCancel");
    });
    EXPECT_EQ(projectBytes(), before);
    EXPECT_FALSE(hostCalls.contains("Plugin_CurrentProjectReload"));

    block(site("Site.hxp"));
    run("SynchronizationWizard", [&](FormDriver& form) {
        form.next();
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("could not be read")));
        EXPECT_EQ(form.title(), "Synchronization Wizard Description");
    });
}

TEST_F(Synchronization, BothPassesOverTheRecordsMoveAtEachOneAlsoAFreeOne) {
    // The file list counts whole records, the search for missing files the file's length over 800.
    const struct {
        // The header counts as the first record, so with no extra bytes the passes begin at 2 of
        // 5, 40. With 500 extra, 4500 bytes are 5.625 records: the scan cuts 2 / 5.625 down to 35
        // and ends at 6 / 5.625, 106, while the list takes 6 whole records and begins at 33.
        int extraBytes;
        std::vector<int> listed, scanned;
    } cases[] = {
        {0, {40, 60, 80, 100}, {40, 60, 80, 100}},
        {100, {40, 60, 80, 100}, {39, 58, 78, 97}},
        {500, {33, 50, 66, 83, 100}, {35, 53, 71, 88, 106}},
    };
    writeFiles({{"a.htm", ""}, {"b.htm", ""}});
    const HostObject host(hostObject());
    for (const auto& c : cases) {
        openProject({"a.htm", "b.htm", "", "gone.htm"});
        folder.write("site/Site.hxp", projectBytes() + QByteArray(c.extraBytes, ' '));
        std::vector<int> listed;
        std::vector<int> scanned;
        const PublishItems items = ListProjectFiles(host, project(), false, [&](int percent) {
            listed.push_back(percent);
            return true;
        });
        const auto missing = ScanMissingFiles(project(), [&](const ProjectEntry&, int percent) {
            scanned.push_back(percent);
            return true;
        });
        EXPECT_EQ(items.size(), 2);
        EXPECT_EQ(missing.size(), 1);
        EXPECT_EQ(listed, c.listed) << c.extraBytes;
        EXPECT_EQ(scanned, c.scanned) << c.extraBytes;
    }
}

TEST_F(Synchronization, MendsADamagedProjectFile) {
    QRandomGenerator random(8);
    // An empty file, one shorter than the header, and two that end inside a record: 1250 is 800 +
    // 450, and 8100 is 10 * 800 + 100.
    for (const int size : {0, 300, 1250, 8100}) {
        QByteArray noise(size, 0);
        std::ranges::generate(noise, [&] { return static_cast<char>(random.generate()); });
        writeFiles({{"Site.hxp", noise}, {"a.htm", ""}});
        ASSERT_TRUE(workspace().projects.open(site("Site.hxp")));
        run("SynchronizationWizard", GoThrough);
        EXPECT_THAT(projectPaths(), ElementsAre("a.htm")) << size;
        EXPECT_EQ(projectBytes().size() % 800, 0) << size;
    }
}

}  // namespace
