/*
 * Drives the editor for remote servers through its boxes and buttons, then checks the stored list,
 * the messages and what the Publish wizard shows afterwards. A test fills the list, opens the
 * editor through the fixture and runs a script inside it. Answers to questions are queued before
 * the click that raises them, and messages pile up until a test takes them, so their order is part
 * of what is checked. The list on disk is opened afresh for each look at it.
 */
#include "host/HostSettings.h"
#include "platform/utility/Registry.h"
#include "tests/site/SiteRig.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

class RemoteServers : public SiteTest {
protected:
    // Gives the last server in lower case although it is stored as "Alpha". The editor opens on it
    // all the same, and the tests below rely on starting there.
    void addTwoServers() {
        addServer({.Description = "Beta", .Address = "b"});
        addServer(
            {.Description = "Alpha", .Address = "a", .Port = 2121, .Password = "pw", .RemoteFolder = "/www"});
        ASSERT_TRUE(HostSettings::write("General", "LastServer", "alpha"));
    }

    /// Opens the editor from the Publish wizard, and gives the server that the wizard then shows.
    QString edit(const Script& script) {
        // The new project names no server, so the wizard shows "(None)" unless the editor hands it
        // one.
        openProject({});
        QString chosen;
        run("PublishWizard", [&](FormDriver& form) {
            // Must come before the click, which does not return until the editor has closed.
            user.inNextDialog(script);
            form.click("cmdRemoteServers");
            chosen = form.text("cboRemoteServer") + u'|' + form.text("txtRemoteFolder");
        });
        return chosen;
    }

    // An unknown description gives an empty record, so a missing server fails the comparison
    // instead of ending the test run. The case has to match, which tells "BETA" from "Beta".
    static RemoteServerRecord stored(const QString& description) {
        return servers().find(description, Qt::CaseSensitive).value_or(RemoteServerRecord());
    }
};

TEST_F(RemoteServers, SavesANewServerAndHandsItToTheWizard) {
    EXPECT_EQ(edit([&](FormDriver& editor) {
                  EXPECT_EQ(editor.text("txtPort"), "21");
                  editor.enter("txtDesc", " Main ");
                  editor.enter("txtAddress", "ftp.example.com");
                  // The number is read up to the "x" and its fraction is lost, so port 2 is
                  // stored.
                  editor.enter("txtPort", "2.5x");
                  editor.enter("txtUser", "ann");
                  editor.click("chkShowMessages");
                  editor.click("opgPassword(1)");
                  editor.enter("txtPassword", "secret");
                  // The mask affects the display alone: the stored password below is the plain
                  // text.
                  EXPECT_EQ(editor.find<QLineEdit>("txtPassword")->displayText(), "******");
                  editor.enter("txtRemoteFolder", " /www");
                  user.willChooseFile(folder.path());
                  editor.click("cmdLocalFolder");
                  editor.click("cmdOK");
              }),
              "Main|/www");
    EXPECT_EQ(stored("Main"), (RemoteServerRecord{"Main", "ftp.example.com", 2, "ann", 1, "secret", "/www",
                                                  folder.path(), 0}));
    EXPECT_EQ(HostSettings::read("General", "LastServer"), "Main");
}

TEST_F(RemoteServers, LetsTheDescriptionDecideWhichServerIsSaved) {
    addTwoServers();
    EXPECT_EQ(edit([](FormDriver& editor) {
                  EXPECT_EQ(editor.text("txtPassword"), "pw");
                  // The editor still shows Alpha, so saving under a new description makes a copy
                  // that keeps port 2121 and leaves Alpha as it was.
                  editor.enter("txtDesc", "Gamma");
                  editor.click("cmdSave");
                  editor.click("cmdNew");
                  EXPECT_EQ(editor.focus(), "txtDesc");
                  // Differs from "Beta" in case alone, so it replaces that server and the list
                  // stays at three.
                  editor.enter("txtDesc", "BETA");
                  editor.enter("txtAddress", "new");
                  editor.click("cmdSave");
                  EXPECT_THAT(editor.items("cboSaved"), ElementsAre("Alpha", "BETA", "Gamma"));
                  editor.click("cmdCancel");
              }),
              "(None)|");
    EXPECT_EQ(stored("Gamma").Port, 2121);
    EXPECT_EQ(stored("BETA").Address, "new");
}

TEST_F(RemoteServers, AsksBeforeItDropsChanges) {
    addTwoServers();
    edit([&](FormDriver& editor) {
        // A changed description by itself does not count as a change to be saved, so the switch to
        // Beta raises no question.
        editor.enter("txtDesc", "only the description");
        editor.enter("cboSaved", "Beta");
        EXPECT_THAT(user.takeMessages(), IsEmpty());

        editor.enter("txtAddress", "changed");
        user.willAnswer(QMessageBox::Yes);
        editor.enter("cboSaved", "Alpha");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Do you wish to save changes to: Beta?"));
        // After the save the editor stays on Beta and does not go on to Alpha.
        EXPECT_EQ(editor.text("cboSaved"), "Beta");

        // Here the save that was asked for fails, which must keep the editor open with the entry.
        editor.enter("txtAddress", "");
        user.willAnswer(QMessageBox::Yes);
        editor.press(Qt::Key_Escape);
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("save changes"), Has("must specify an address")));
        user.willAnswer(QMessageBox::No);
        editor.click("cmdNew");
        user.takeMessages();

        // Entries for a server not yet saved do not hold the editor open: no answer is queued for
        // a question.
        editor.enter("txtUser", "on a new entry");
        editor.click("cmdCancel");
        EXPECT_FALSE(editor.isOpen());
    });
    EXPECT_EQ(stored("Beta").Address, "changed");
}

TEST_F(RemoteServers, WritesADeletionWithTheNextSaveOrWhenNoServerRemains) {
    addTwoServers();
    // Each call works on the list that the one before left behind, so the three calls below must
    // keep their order.
    const auto deleteOneThen = [&](const QString& button) {
        edit([&](FormDriver& editor) {
            user.willAnswer(QMessageBox::Yes);
            editor.click("cmdDelete");
            editor.click(button);
        });
        EXPECT_THAT(user.takeMessages(), ElementsAre("Are you sure you want to delete this remote server?"));
        return servers().descriptions();
    };
    // Cancel loses the first deletion and OK writes the second. The third empties the list and is
    // written at once, since no server is left whose save could carry it.
    EXPECT_THAT(deleteOneThen("cmdCancel"), ElementsAre("Alpha", "Beta"));
    EXPECT_THAT(deleteOneThen("cmdOK"), ElementsAre("Beta"));
    EXPECT_THAT(deleteOneThen("cmdCancel"), IsEmpty());

    edit([](FormDriver& editor) { editor.click("cmdDelete"); });
    EXPECT_THAT(user.takeMessages(), ElementsAre("You cannot delete an unsaved remote server."));
}

TEST_F(RemoteServers, RefusesWhatItCannotStore) {
    addTwoServers();
    const RemoteServerRecord before = stored("Alpha");
    // The box, what is typed into it, and a part of the message. 32768 is one more than a signed
    // field of two bytes can hold.
    const QString cases[][3] = {
        {"txtDesc", " ", "must specify a description"},
        {"txtPort", "32768", "beyond 32767"},
        {"txtPassword", "Ωmega", "The password cannot be stored"},
        {"txtRemoteFolder", "website", "must begin with a /"},
        {"txtRemoteFolder", "/Ω", "remote folder \"/Ω\""},
        {"txtLocalFolder", "/a\\b/", "backslash"},
    };
    for (const auto& c : cases) {
        edit([&](FormDriver& editor) {
            editor.enter(c[0], c[1]);
            editor.click("cmdOK");
            EXPECT_TRUE(editor.isOpen()) << c[1];
        });
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has(c[2])));
    }

    edit([&](FormDriver& editor) {
        editor.enter("txtPassword", QString(31, u'p'));
        // The box reports the entry of 31 characters only once events are processed, and then
        // returns to its former text.
        QCoreApplication::processEvents();
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("30 characters")));
        EXPECT_EQ(editor.text("txtPassword"), "pw");

        editor.enter("txtAddress", "lost");
        // Two servers take 2 * 800 = 1600 bytes, so the list cannot be written within the limit of
        // 1000.
        const FullDisk disk(1000);
        editor.find<QAbstractButton>("cmdSave")->click();
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("could not be written")));
    });
    EXPECT_EQ(stored("Alpha"), before);
}

TEST_F(RemoteServers, NeverSavesOverAListThatCouldNotBeRead) {
    const QString path = ConfigFolder() + "servers.dat";
    block(path);
    edit([&](FormDriver& editor) {
        // The list becomes readable and gets two servers while the editor is open. A save from
        // what the editor read at the start would wipe them out.
        ASSERT_TRUE(QDir().rmdir(path));
        addTwoServers();
        editor.enter("txtDesc", "Main");
        editor.enter("txtAddress", "a");
        editor.click("cmdOK");
        EXPECT_TRUE(editor.isOpen());
    });
    EXPECT_THAT(user.takeMessages(), AllOf(testing::SizeIs(3), testing::Each(Has("could not be read"))));
    EXPECT_THAT(servers().descriptions(), ElementsAre("Alpha", "Beta"));
}

}  // namespace
