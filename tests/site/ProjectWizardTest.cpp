/*
 * Drives the project wizard through its pages as a user would and checks the project file that it
 * writes, the settings that it keeps and the messages that it shows. Answers to message boxes and
 * actions for nested dialogs are queued before the click that needs them, because that click
 * returns only when the dialog has closed. The rules beneath the wizard, for listed extensions and
 * for scanning a folder, are also tested directly, without a form.
 */
#include "host/HostSettings.h"
#include "site/FolderScan.h"
#include "tests/site/SiteRig.h"

#include <QAbstractButton>
#include <QDir>

#include <filesystem>

#include <unistd.h>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(ListedExtensions, AreItemsOfTheirOwnWithoutRegardToCase) {
    // The results fit a search for "*.", the last extension and ";" anywhere in the list, without
    // regard to case. So "x*.txt;" lists a.txt, "*.b;c;" lists a.b;C, and a last item without its
    // semicolon, as in "*.htm;*.gif", lists nothing. A name without a dot matches "*.;", and a dot
    // in a folder's name does not count.
    const struct {
        QString name, list;
        bool listed;
    } cases[] = {
        {"INDEX.HTM", "*.gif;*.htm;", true}, {"index.htm", "*.HTML;*.gif;", false},
        {"a.gif", "*.htm;*.gif", false},     {"notes", "*.htm;*.;", true},
        {"notes", "*.htm;", false},          {"old.d/notes", "*.d/notes;", false},
        {"a.tar.gz", "*.tar.gz;", false},    {"a.x", "*.x", false},
        {"é.ÉTÉ", "*.été;", true},           {"a.txt", "x*.txt;", true},
        {"a.b;C", "*.x;*.b;c;", true},       {"a.b;c", "*.b;", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasListedExtension(c.name, c.list), c.listed) << c.name << " in " << c.list;
        // The class has to agree with the function in each case, so that either can be used for
        // the same list.
        EXPECT_EQ(ListedExtensions(c.list).contains(c.name), c.listed) << c.name << " in " << c.list;
    }
}

class ProjectWizard : public SiteTest {
protected:
    void SetUp() override { QDir().mkpath(site()); }

    /// From the first page to the page of locations.
    void name(FormDriver& form, bool takeFiles) {
        form.next();
        if (takeFiles)
            form.click("opgMethod(1)");
        form.next();
        // The spaces around the name must go: the project file is expected as Site.hxp.
        form.enter("txtName", " Site ");
        // Given without its final slash, which the wizard has to add itself.
        form.enter("txtFolder(0)", site().chopped(1));
        form.next();
    }

    // Nothing has been entered to publish to, so the wizard asks whether to proceed, and a Yes is
    // queued for that. Taking files adds the page of extensions, hence two steps instead of one.
    // The messages are emptied, so a test sees just its own.
    void goToLastPage(FormDriver& form, bool takeFiles) {
        name(form, takeFiles);
        user.willAnswer(QMessageBox::Yes);
        form.next(takeFiles ? 2 : 1);
        user.takeMessages();
    }

    FolderScan scan(const QString& extensions) const {
        // The callback never cancels, and the result is dereferenced on that ground.
        return *ScanFolder(site("Site.hxp"), extensions, [](const QString&) { return true; });
    }
};

TEST_F(ProjectWizard, CreatesAProjectFromScratchAndTheHostOpensIt) {
    writeFiles({{"index.htm", ""}});
    EXPECT_TRUE(run("ProjectWizard", [&](FormDriver& form) {
        name(form, false);
        form.previous();
        form.enter("txtDescription", "one\ntwo");
        form.next();
        EXPECT_EQ(form.focus(), "cboRemoteServer");
        // Queued before the click, which opens the editor and waits until it is closed.
        user.inNextDialog([](FormDriver& editor) {
            editor.enter("txtDesc", "Main");
            editor.enter("txtAddress", "ftp.example.com");
            editor.click("cmdOK");
        });
        form.click("cmdRemoteServers");
        // Opening the editor again and cancelling it must leave the chosen server as it was.
        user.inNextDialog([](FormDriver& editor) { editor.click("cmdCancel"); });
        form.click("cmdRemoteServers");
        EXPECT_EQ(form.text("cboRemoteServer"), "Main");

        user.willChooseFile(folder.path());
        form.click("cmdBrowse(1)");
        form.enter("cboURL", " http://example.com ");
        form.click("chkUseRootURL");
        // Ticking the box has trimmed the address and closed it with a slash.
        EXPECT_EQ(form.text("cboURL"), "http://example.com/");
        form.next();
        form.previous();
        EXPECT_EQ(form.title(), "Publish Locations and Root URL");
        form.next();
        form.finish();
    }));
    // The fields have fixed widths, so a change to one of them shifts all that follow. The line
    // feed of the description is stored as CR LF, and the folder with backslashes.
    EXPECT_EQ(projectBytes(), "1.0" + Filled("Site", 50) + Filled("one\r\ntwo", 300) + Filled("Main", 50) +
                                  Filled(folder.path().toLatin1().replace('/', '\\'), 250) +
                                  QByteArray::fromHex("0000 0000 0000 0100") +
                                  Filled("http://example.com/", 139));
    EXPECT_EQ(workspace().projects.current(), site("Site.hxp"));
    // The history is separated by semicolons, with the latest address first.
    EXPECT_EQ(HostSettings::urlHistory().section(u';', 0, 0), "http://example.com/");
}

TEST_F(ProjectWizard, TakesTheListedTypesAndNamesWhatARecordCannotHold) {
    writeFiles({{"index.htm", ""},
                {"logo.GIF", ""},
                {"notes.txt", ""},
                {"images/a.gif", ""},
                {".old/~hxtemp.htm", ""},
                {"images/site.HXP", ""},
                {"a\\b.htm", ""},
                {"Ω/c.htm", ""},
                {"tab\tname.htm", ""},
                {"two\nlines.htm", ""}});
    EXPECT_TRUE(run("ProjectWizard", [&](FormDriver& form) {
        goToLastPage(form, true);
        form.previous();
        EXPECT_TRUE(form.text("txtExt").endsWith("*.txt;*.gif;*.jpg;*.jpeg;*.wav;"));
        // The last item has no semicolon, so it does not count: notes.txt stays out. The project
        // file images/site.HXP stays out too, although *.hxp is listed, and neither is reported as
        // left out.
        form.enter("txtExt", " *.htm;*.gif;*.hxp;*.txt");
        form.next();
        form.finish();
    }));
    EXPECT_THAT(projectPaths(), UnorderedElementsAre("index.htm", "logo.GIF", "images/a.gif",
                                                     ".old/~hxtemp.htm", "tab\tname.htm"));
    // What publishing would refuse is left out, by the same rule.
    EXPECT_THAT(user.takeMessages(),
                ElementsAre(AllOf(Has("\"a\\b.htm\""), Has("\"Ω/c.htm\""), Has("\"two?lines.htm\""))));
    // Stored as typed except for the leading space. No semicolon is added at the end.
    EXPECT_EQ(setting("SearchExtensions"), "*.htm;*.gif;*.hxp;*.txt");
}

TEST_F(ProjectWizard, ChecksItsEntries) {
    addServer({.Description = "Main", .Address = "a"});
    QDir().mkpath(site("Ω"));
    EXPECT_FALSE(run("ProjectWizard", [&](FormDriver& form) {
        // Enters the text, tries to go on, and expects to stay on the same page. The messages are
        // joined by a bar, so a comparison with one sentence also shows that there was just one
        // message.
        const auto refusal = [&](const QString& box, const QString& text) {
            const QString page = form.title();
            form.enter(box, text);
            form.next();
            EXPECT_EQ(form.title(), page);
            return user.takeMessages().join(u'|');
        };
        form.next(2);
        EXPECT_EQ(refusal("txtName", " "), "Please enter a project name.");
        EXPECT_THAT(refusal("txtName", "../Site"), Has("cannot hold"));
        // Windows-1252 has no Ω but does have €, so the name "Site €" passes further down and the
        // description is the next thing to be refused.
        EXPECT_EQ(refusal("txtName", "Site Ω"),
                  "The project name \"Site Ω\" cannot be stored: it holds a character outside Windows-1252.");
        form.enter("txtDescription", "Tea Ω");
        EXPECT_EQ(refusal("txtName", "Site €"),
                  "The description \"Tea Ω\" cannot be stored: it holds a character outside Windows-1252.");
        EXPECT_EQ(form.focus(), "txtDescription");
        form.enter("txtDescription", "");
        EXPECT_EQ(refusal("txtName", "Site"), "Please enter a root folder.");
        EXPECT_THAT(refusal("txtFolder(0)", site("missing")), Has("does not exist"));
        form.enter("txtFolder(0)", site());
        // The line feed becomes CR LF, so "a" and the line end take 3 characters and 297 of the
        // 400 letters fit into the 300 of the field.
        form.enter("txtDescription", "a\n" + QString(400, u'b'));
        EXPECT_EQ(form.text("txtDescription"), "a\r\n" + QString(297, u'b'));
        form.next();

        form.click("chkUseRootURL");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Please enter a root URL first."));
        EXPECT_FALSE(form.isChecked("chkUseRootURL"));
        EXPECT_THAT(refusal("txtFolder(1)", site("Ω")), Has("outside Windows-1252"));

        // Each row holds the server, the publish folder and the end of the question that they lead
        // to. Answering No keeps the wizard on the page, as refusal requires.
        const QString questions[][3] = {
            {"(None)", site(), "to a remote server until you specify one"},
            {"(None)", "", "until you specify a remote server or local publish folder"},
            {"Main", "", "to a local publish folder until you specify one"},
        };
        for (const auto& [server, publishFolder, limit] : questions) {
            form.enter("cboRemoteServer", server);
            user.willAnswer(QMessageBox::No);
            EXPECT_EQ(refusal("txtFolder(1)", publishFolder),
                      "You will not be able to publish any files in this project " + limit +
                          ".  Would you like to proceed anyways?");
        }
        form.click("cmdCancel");
    }));
    // The tree lists files, so the empty folder Ω does not appear in it. A cancelled wizard leaves
    // no project file behind.
    EXPECT_THAT(TreeOf(site()), testing::IsEmpty());
}

TEST_F(ProjectWizard, KeepsAnExistingProjectUntilItsSuccessorIsWantedAndComplete) {
    writeFiles({{"Site.hxp", "old"}, {"index.htm", ""}});
    EXPECT_TRUE(run("ProjectWizard", [&](FormDriver& form) {
        // Three attempts to finish follow: one declined, one accepted that runs out of room, and
        // one that succeeds.
        goToLastPage(form, true);
        user.willAnswer(QMessageBox::No);
        form.finish();
        {
            const FullDisk disk(1000);
            user.willAnswer(QMessageBox::Yes);
            form.window()->findChild<QAbstractButton*>("cmdFinish")->click();
        }
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre(Has("already exists"), Has("already exists"), Has("could not be written")));
        // The failed write has neither damaged the old project nor left a partial file beside it.
        EXPECT_EQ(TreeOf(site()), (Tree{{"Site.hxp", "old"}, {"index.htm", ""}}));
        // The new project must not be remembered before it has been written.
        EXPECT_EQ(setting("ProjectFile"), "");

        user.willAnswer(QMessageBox::Yes);
        form.finish();
        user.takeMessages();
    }));
    EXPECT_THAT(projectPaths(), ElementsAre("index.htm"));
}

TEST_F(ProjectWizard, FollowsLinksButNotRoundALoop) {
    writeFiles({{"a/one.htm", ""}});
    folder.write("common/two.htm", "");
    // A relative target counts from the folder that holds the link: "../../common" in site/a leads
    // to the folder common beside the site.
    const auto link = [&](const char* target, const QString& name) {
        std::filesystem::create_symlink(target, site(name).toStdString());
    };
    link("../common", "common");
    link("../../common", "a/shared");
    link(".", "common/again");
    link("..", "a/up");
    link("../..", "a/above");
    link("self.htm", "self.htm");
    // The folder common is reached by two paths and its file is listed under both. Links to a
    // folder already on the way down, or above the site, are not entered, and the link to itself
    // is no file.
    EXPECT_THAT(scan("*.htm;").files,
                UnorderedElementsAre("a/one.htm", "a/shared/two.htm", "common/two.htm"));
}

TEST_F(ProjectWizard, NamesAFolderThatItCannotRead) {
    writeFiles({{"locked/a.htm", ""}, {"b.htm", ""}});
    using std::filesystem::perms;
    // The user that is switched to below must be able to pass through the temporary folder, or
    // more than the locked folder would be unreadable.
    std::filesystem::permissions(folder.path().toStdString(), perms::all);
    std::filesystem::permissions(site("locked").toStdString(), perms::none);
    constexpr uid_t Nobody = 65534;
    // The effective user changes only when the test runs as root, and wasRoot is true only if that
    // change succeeded.
    const bool wasRoot = geteuid() == 0 && seteuid(Nobody) == 0;  // nothing is locked to root
    const FolderScan result = scan("*.htm;");
    // Root must be restored before the permissions are, and before any check can end the test.
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
    // Opened again so that the temporary folder can be cleared away.
    std::filesystem::permissions(site("locked").toStdString(), perms::all);

    EXPECT_THAT(result.files, ElementsAre("b.htm"));
    EXPECT_THAT(result.leftOut, ElementsAre(Has(site("locked/"))));
}

}  // namespace
