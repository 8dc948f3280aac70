/*
 * Runs the wizard that links a project to a SourceSafe database, from the login through the
 * project tree and the names to the options. Most tests use a copy of the sample database, while
 * others write a small one with a single user. Each run is judged by three things: the link in
 * "srcsafe.dat", the working folder in the JSON file beside the database, and the workspace
 * parameter, which receives the number of the link. A login has to be tested before the wizard
 * leaves its first page, so the scripts start with that.
 */
#include "host/HostSettings.h"
#include "platform/records/SourceSafeLinks.h"
#include "platform/sourcesafe/VSSDatabase.h"
#include "platform/utility/Registry.h"
#include "tests/site/SiteRig.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTreeWidget>

#include <sodium.h>

#include <filesystem>

namespace {

using testing::ElementsAre;

class SourceSafeWizard : public SiteTest {
protected:
    /// The sample database becomes that of the local machine.
    void SetUp() override {
        // A copy, because the wizard writes working folders into the database.
        std::filesystem::copy(SourceFile("samples/sourcesafe").toStdString(), database().toStdString(),
                              std::filesystem::copy_options::recursive);
    }

    static QString database(const QString& name = {}) { return ConfigFolder() + "sourcesafe/" + name; }
    static SourceSafeLinkRecord link(int number) {
        // A failed read and a link that is not there both give an empty record, so tests notice
        // either by the fields.
        return ReadLink(ConfigFolder(), number).valueOr({}).value_or(SourceSafeLinkRecord());
    }

    // Works with the login that the page already shows. The two steps lead past the project tree,
    // where the root stays chosen, to the page that asks for the working folder, and the last one
    // leads to the options.
    void goToLastPage(FormDriver& form) {
        form.click("cmdTestLogin");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Login test successful."));
        form.next(2);
        form.enter("txtFolder", folder.path());
        form.next();
    }
};

QStringList ChildrenOf(const QTreeWidgetItem* node) {
    QStringList texts;
    for (int index = 0; index < node->childCount(); ++index)
        texts << node->child(index)->text(0);
    return texts;
}

TEST_F(SourceSafeWizard, LetsInOnlyAKnownUserWithTheRightPassword) {
    const QString ini = database("srcsafe.ini");
    // File, user, password and the first sentence of the error, which is empty on success. User
    // names ignore case and passwords do not. An empty file name means the database of the local
    // machine. An unknown user gets the same answer as a wrong password, and a user without a hash
    // is refused even with an empty password.
    const QString cases[][4] = {
        {ini, "admin", "lantern", ""},
        {"", "Guest", "", ""},
        {ini, "Admin", "Lantern", "The user name or password is wrong"},
        {ini, "Admin", "", "The user name or password is wrong"},
        {ini, "Nobody", "", "The user name or password is wrong"},
        {folder.path("missing.ini"), "Guest", "", "The database could not be opened"},
        {folder.write("other.ini", "[Users]\nGuest="), "Guest", "", "The database has no project folders"},
        {folder.write("no-hash.ini", "Data_Path=.\n[Users]\nGuest="), "Guest", "",
         "The user name or password is wrong"},
    };
    for (const auto& [file, name, password, error] : cases)
        EXPECT_EQ(VSSDatabase::Open(file, name, password).reason().section(u'.', 0, 0), error)
            << file << name;
}

TEST_F(SourceSafeWizard, LinksAProjectAndSetsItsWorkingFolder) {
    EXPECT_TRUE(run("SourceSafeWizard", [&](FormDriver& form) {
        user.willChooseFile(database("srcsafe.ini"));
        form.click("cmdBrowse(0)");
        form.enter("txtUserName", "Admin");
        form.enter("txtPassword", "lantern");
        // Yes to the question about the untested login runs the test and, as it succeeds, goes on
        // to the next page.
        user.willAnswer(QMessageBox::Yes);
        form.next();
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("not yet been tested"), "Login test successful."));

        auto* tree = form.find<QTreeWidget>("tvwFolders");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        // Children are read when a node is expanded. A node without any, such as "Newsletter",
        // loses its indicator once that is known.
        root->setExpanded(true);
        EXPECT_THAT(ChildrenOf(root), ElementsAre("Newsletter", "Web Site"));
        root->child(0)->setExpanded(true);
        EXPECT_THAT(ChildrenOf(root->child(0)), ElementsAre());
        EXPECT_NE(root->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        root->setExpanded(false);
        // Collapsing removes the child items, so pointers to them must not be kept. The lines
        // below fetch each child from the root again.
        EXPECT_EQ(root->childCount(), 0);
        root->setExpanded(true);
        root->child(1)->setExpanded(true);
        tree->setCurrentItem(root->child(1)->child(1));
        form.next();

        // The proposed name joins the name of the database and the path of the project.
        EXPECT_EQ(form.text("txtProjectName"), "Lantern:$/Web Site/Menu");
        form.next();
        // The working folder is still missing here, yet the message is about the name, so the name
        // is checked first.
        form.enter("txtProjectName", " ");
        form.next();
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre("Please enter a valid working folder.", "Please enter a project name."));
        form.enter("txtProjectName", "Menu");
        form.enter("txtDesc", "The teas");
        // Without its final slash, which is back in the stored folder. The root URL likewise gets
        // one below.
        form.enter("txtFolder", folder.path().chopped(1));
        form.next();
        form.click("chkKeepCheckedOut");
        form.enter("cboURL", "http://example.com");
        form.click("chkUseRootURL");
        form.finish();
    }));
    EXPECT_EQ(workspace().parameter, "1");
    const SourceSafeLinkRecord stored = link(1);
    EXPECT_THAT((QStringList{stored.ProjectName, stored.Description, stored.IniFile, stored.UserName,
                             stored.Password, stored.RootPath, stored.RootURL}),
                ElementsAre("Menu", "The teas", database("srcsafe.ini"), "Admin", "lantern",
                            "$/Web Site/Menu", "http://example.com/"));
    // Each of the two boxes adds one bit: 1 + 2 = 3.
    EXPECT_EQ(stored.Flags, 3);
    const QJsonDocument folders = QJsonDocument::fromJson(*ReadFile(database("working-folders.json")));
    // The user is filed in lower case although "Admin" was typed.
    EXPECT_EQ(folders["admin"]["$/Web Site/Menu"].toString(), folder.path());
}

/// A database in the folder, with one user and one project.
QString WriteDatabase(const TempFolder& folder, const QString& where, const QString& user,
                      const QString& password, const QString& project) {
    // The lowest cost settings keep this quick, as the test below hashes a password for each of
    // its 63 cases. The result ends with a zero byte, so it can be appended as a string.
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const QByteArray bytes = password.toUtf8();
    EXPECT_EQ(crypto_pwhash_str(hash.data(), bytes.constData(), bytes.size(), crypto_pwhash_OPSLIMIT_MIN,
                                crypto_pwhash_MEMLIMIT_MIN),
              0);
    // Each folder under "data" is a project, and Data_Path is relative to the folder of the ini
    // file.
    EXPECT_TRUE(QDir().mkpath(folder.path(where + "/data/" + project)));
    return folder.write(where + "/srcsafe.ini", "Database_Name = Lantern\nData_Path = data\n[Users]\n" +
                                                    user.toUtf8() + " = " + hash.data() + "\n");
}

TEST_F(SourceSafeWizard, StoresEachFieldAsItWasEnteredOrSaysOnItsPageWhyNot) {
    using Link = SourceSafeLinkRecord;
    // In the order of the wizard's pages. The numbers are compared with the page at which a run
    // stopped.
    enum FieldPage { Login, Project, Identity, Options };
    // One entry for each text of the link that the user enters: its box, its member, the name used
    // in messages, the page that must refuse it, and its width in the record.
    const struct {
        const char* box;
        QString Link::*member;
        const char* title;
        FieldPage page;
        int width;
        QString before, after;  // of the part that varies; a database path begins with its folder
        bool holdsLineEnds;
        bool boxRefusesMore;  // than the field holds, as it is typed
    } fields[] = {
        {"txtFile(0)", &Link::IniFile, "database path", Login, 250, "", "/srcsafe.ini", true, true},
        {"txtUserName", &Link::UserName, "user name", Login, 30, "", "", false, true},
        {"txtPassword", &Link::Password, "password", Login, 30, "", "", false, true},
        {"tvwFolders", &Link::RootPath, "root path", Project, 250, "$/", "", true, false},
        {"txtProjectName", &Link::ProjectName, "project name", Identity, 50, "", "", false, true},
        {"txtDesc", &Link::Description, "description", Identity, 300, "", "", true, false},
        {"cboURL", &Link::RootURL, "root URL", Options, 120, "http://example.com/", "/", false, false},
    };
    // What a value tries out. Together with the flags of the field it decides whether the wizard
    // must refuse the entry.
    enum Kind { Plain, Ansi, OutsideAnsi, LineEnd, Longest, TooLong };
    const struct {
        Kind kind;
        QString text;  // of the part that varies, unless the field's width gives it
    } values[] = {{Plain, "Web"},        {Ansi, "Café"},    {OutsideAnsi, "Łukasz"},
                  {OutsideAnsi, "例え"}, {LineEnd, "a\rb"}, {LineEnd, "a\nb"},
                  {LineEnd, "a\r\nb"},   {Longest, ""},     {TooLong, ""}};

    int tried = 0;
    for (const auto& field : fields) {
        for (const auto& value : values) {
            // A folder of its own for each case, so that no database is left over from another.
            const QString place = QString("case%1/db").arg(++tried);
            const auto is = [&](const char* box) { return QString(field.box) == box; };
            const QString before = is("txtFile(0)") ? folder.path(place) : field.before;
            // The room left for the part that varies. For the root URL that is 120 - 19 - 1 = 100,
            // so Longest types 120 characters in all and TooLong 121. For the project tree it is
            // 250 - 2 = 248, and even 249 still makes a valid folder name.
            const qsizetype room = field.width - before.size() - field.after.size();
            const QString part = value.kind == Longest   ? QString(room, u'x')
                                 : value.kind == TooLong ? QString(room + 1, u'x')
                                                         : value.text;
            const QString typed = before + part + field.after;
            // The entry under test is also put into the database. The login then succeeds with it,
            // and a refusal must come from the check of what can be stored.
            const QString userName = is("txtUserName") ? typed : "Admin";
            const QString password = is("txtPassword") ? typed : "lantern";
            const QString project = is("tvwFolders") ? part : "Web";
            const QString ini =
                WriteDatabase(folder, is("txtFile(0)") ? place + part : place, userName, password, project);
            // Gives the text under test to its own box and a harmless one to the others, so one
            // field varies in each run.
            const auto entered = [&](const char* box, const QString& otherwise) {
                return is(box) ? typed : otherwise;
            };

            // The description box takes back what passes its limit as it is typed.
            const bool refused = value.kind == OutsideAnsi || (value.kind == TooLong && !is("txtDesc")) ||
                                 (value.kind == LineEnd && !field.holdsLineEnds);
            QString stoppedAt;
            QStringList messages;
            const bool finished = run("SourceSafeWizard", [&](FormDriver& form) {
                // Whether the page could be left. A login that failed is not tried further.
                const auto leave = [&](FieldPage page) {
                    // A page that refuses keeps its title, and that is how a stop is recognized
                    // after the step.
                    const QString title = form.title();
                    // Going on after a failed login would raise the question whether to test it.
                    // Skipping the step leaves the title unchanged, which counts as a stop at page
                    // 0.
                    if (page != Login || form.text("lblStatus") == "Test Status: Successful")
                        page == Options ? form.finish() : form.next();
                    messages += user.takeMessages();
                    // A wizard that has finished is closed and so does not count as stopped.
                    if (form.isOpen() && form.title() == title)
                        stoppedAt = QString::number(page);
                    return stoppedAt.isEmpty();
                };
                form.enter("txtFile(0)", entered("txtFile(0)", ini));
                form.enter("txtUserName", entered("txtUserName", userName));
                form.enter("txtPassword", entered("txtPassword", password));
                form.click("cmdTestLogin");
                if (!leave(Login))
                    return form.click("cmdCancel");
                QTreeWidgetItem* root = form.find<QTreeWidget>("tvwFolders")->topLevelItem(0);
                // Needed before child(0), since the children do not exist until then. The database
                // has one project, so the first child is the one.
                root->setExpanded(true);
                form.find<QTreeWidget>("tvwFolders")->setCurrentItem(root->child(0));
                if (!leave(Project))
                    return form.click("cmdCancel");
                form.enter("txtProjectName", entered("txtProjectName", "Menu"));
                form.enter("txtDesc", entered("txtDesc", "Teas"));
                form.enter("txtFolder", folder.path());
                if (!leave(Identity))
                    return form.click("cmdCancel");
                form.enter("cboURL", entered("cboURL", "http://example.com/"));
                if (!leave(Options))
                    form.click("cmdCancel");
            });
            // Catches what was reported while the wizard closed.
            messages += user.takeMessages();
            messages.removeAll("Login test successful.");
            // Percent signs make line ends and foreign letters visible in the output of a failed
            // case.
            const QString name = QString(field.box) + " " + typed.toUtf8().toPercentEncoding(" /:$");
            if (refused) {
                // A box that refuses what passes its limit keeps the text that it had, and the wizard goes on
                // with that.
                const bool byBox = value.kind == TooLong && field.boxRefusesMore;
                // A box that stops the typing names its width, and a page that refuses names the
                // field.
                const QString telling =
                    byBox ? QString("This entry cannot be longer than %1 characters.").arg(field.width)
                          : QString("The %1 ").arg(field.title);
                EXPECT_THAT(messages.join(u'|'), Has(telling)) << name;
                // With a box that refused, the login may fail on the text it kept, so where the
                // run ends is not checked.
                if (!byBox) {
                    EXPECT_FALSE(finished) << name;
                    EXPECT_EQ(stoppedAt, QString::number(field.page)) << name;
                    EXPECT_THAT(messages.join(u'|'), Has("cannot be stored")) << name;
                }
                // The text must not have been cut to fit either. If no link was written, the empty
                // record passes this check.
                EXPECT_NE(link(1).*field.member, typed.left(field.width)) << name;
            } else {
                EXPECT_TRUE(finished) << name << messages.join(u'|');
                // The description is stored with CR LF for any line end, so "a\rb" becomes
                // "a\r\nb", and of its 301 characters the first 300 stay. Other fields must come
                // back exactly as typed.
                const QString expected = is("txtDesc") ? ToCrLf(typed).left(field.width) : typed;
                EXPECT_EQ(link(1).*field.member, expected) << name;
                EXPECT_THAT(messages, testing::IsEmpty()) << name;
            }
            // Makes the link of the next case number 1 again.
            QFile::remove(ConfigFolder() + "srcsafe.dat");
        }
    }
}

TEST_F(SourceSafeWizard, StoresTheFullPathsOfADatabaseAndAWorkingFolderTypedFromTheCurrentOne) {
    WriteDatabase(folder, "db", "Admin", "lantern", "Web");
    QDir().mkpath(folder.path("work"));
    // The current folder belongs to the whole process, so it is put back before the results are
    // read.
    const QString current = QDir::currentPath();
    QDir::setCurrent(folder.path("work"));
    EXPECT_TRUE(run("SourceSafeWizard", [&](FormDriver& form) {
        form.enter("txtFile(0)", "../db/./srcsafe.ini");
        form.enter("txtUserName", "Admin");
        form.enter("txtPassword", "lantern");
        form.click("cmdTestLogin");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Login test successful."));
        form.next(2);
        form.enter("txtFolder", ".");
        form.next();
        form.finish();
    }));
    QDir::setCurrent(current);
    EXPECT_EQ(link(1).IniFile, folder.path("db/srcsafe.ini"));
    const QJsonDocument folders = QJsonDocument::fromJson(*ReadFile(folder.path("db/working-folders.json")));
    // From "work", the entry "../db/./srcsafe.ini" leads to "db/srcsafe.ini" and "." to "work/".
    // No project was picked in the tree, so the folder belongs to the root "$/".
    EXPECT_EQ(folders["admin"]["$/"].toString(), folder.path("work/"));
}

TEST_F(SourceSafeWizard, GoesOnOnlyWithTheLoginAsItWasLastTested) {
    workspace().parameter = "7";
    EXPECT_FALSE(run("SourceSafeWizard", [&](FormDriver& form) {
        form.click("cmdTestLogin");
        EXPECT_EQ(form.text("lblStatus"), "Test Status: Successful");
        // Changing the password after a successful test makes that test void.
        form.enter("txtPassword", "wrong");
        // No stays on the page without a test. Yes runs one, which fails and stays there too, so
        // the four messages come in this order.
        user.willAnswer(QMessageBox::No);
        form.next();
        user.willAnswer(QMessageBox::Yes);
        form.next();
        EXPECT_THAT(user.takeMessages(), ElementsAre("Login test successful.", Has("not yet"), Has("not yet"),
                                                     Has("Login test failed.\nThe user name")));
        EXPECT_EQ(form.text("lblStatus"), "Test Status: Failed\nThe user name or password is wrong");
        EXPECT_EQ(form.title(), "Database Selection and Login Information");
    }));
    // A run that was not finished leaves the parameter as it was.
    EXPECT_EQ(workspace().parameter, "7");
}

TEST_F(SourceSafeWizard, EditsALinkAndReportsAWorkingFolderThatCouldNotBeSet) {
    // Asking for 0 on an empty list appends, so these become links 1 and 2.
    for (const QString name : {"First", "Second"})
        ASSERT_TRUE(StoreLink(ConfigFolder(), 0,
                              {.ProjectName = name, .UserName = "Admin", .Password = "lantern", .Flags = 3}));
    // The working folder is set apart from the link, so this failure is reported while the link is
    // still written.
    block(database("working-folders.json"));
    workspace().parameter = "2";
    EXPECT_TRUE(run("SourceSafeWizard", [&](FormDriver& form) {
        EXPECT_EQ(form.text("txtUserName"), "Admin");
        goToLastPage(form);
        form.finish();
    }));
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("working folder could not be set")));
    EXPECT_EQ(link(1).ProjectName, "First");
    // The login comes from the stored link, but the name is proposed anew and the options start
    // unset. Finishing therefore replaces "Second" and turns the flags from 3 to 0.
    EXPECT_EQ(link(2).ProjectName, "Lantern:$/");
    EXPECT_EQ(link(2).Flags, 0);
}

TEST_F(SourceSafeWizard, AnnouncesNoLinkThatWasNotWritten) {
    // With a folder in its place the list cannot be written, so the wizard stays open until it is
    // cancelled.
    block(ConfigFolder() + "srcsafe.dat");
    EXPECT_FALSE(run("SourceSafeWizard", [&](FormDriver& form) {
        goToLastPage(form);
        form.enter("cboURL", "http://example.com/");
        form.finish();
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("srcsafe.dat")));
        form.click("cmdCancel");
    }));
    EXPECT_EQ(workspace().parameter, "");
    // The URL enters the history even though no link was stored.
    EXPECT_THAT(HostSettings::urlHistory(), Has("http://example.com/"));
}

}  // namespace
