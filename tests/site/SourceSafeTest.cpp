#include "host/HostSettings.h"
#include "platform/records/SourceSafeLinks.h"
#include "platform/sourcesafe/VSSDatabase.h"
#include "platform/utility/Registry.h"
#include "tests/site/SiteRig.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTreeWidget>

#include <filesystem>

namespace {

using testing::ElementsAre;

class SourceSafeWizard : public SiteTest {
protected:
    /// The sample database becomes that of the local machine.
    void SetUp() override {
        std::filesystem::copy(SourceFile("samples/sourcesafe").toStdString(), database().toStdString(),
                              std::filesystem::copy_options::recursive);
    }

    static QString database(const QString& name = {}) { return ConfigFolder() + "sourcesafe/" + name; }
    static SourceSafeLinkRecord link(int number) {
        return ReadLink(ConfigFolder(), number).valueOr({}).value_or(SourceSafeLinkRecord());
    }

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
        user.willAnswer(QMessageBox::Yes);
        form.next();
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("not yet been tested"), "Login test successful."));

        auto* tree = form.find<QTreeWidget>("tvwFolders");
        QTreeWidgetItem* root = tree->topLevelItem(0);
        root->setExpanded(true);
        EXPECT_THAT(ChildrenOf(root), ElementsAre("Newsletter", "Web Site"));
        root->child(0)->setExpanded(true);
        EXPECT_THAT(ChildrenOf(root->child(0)), ElementsAre());
        EXPECT_NE(root->child(0)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
        root->setExpanded(false);
        EXPECT_EQ(root->childCount(), 0);
        root->setExpanded(true);
        root->child(1)->setExpanded(true);
        tree->setCurrentItem(root->child(1)->child(1));
        form.next();

        EXPECT_EQ(form.text("txtProjectName"), "Lantern:$/Web Site/Menu");
        form.next();
        form.enter("txtProjectName", " ");
        form.next();
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre("Please enter a valid working folder.", "Please enter a project name."));
        form.enter("txtProjectName", "Menu");
        form.enter("txtDesc", "The teas");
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
    EXPECT_EQ(stored.Flags, 3);
    const QJsonDocument folders = QJsonDocument::fromJson(*ReadFile(database("working-folders.json")));
    EXPECT_EQ(folders["admin"]["$/Web Site/Menu"].toString(), folder.path());
}

TEST_F(SourceSafeWizard, GoesOnOnlyWithTheLoginAsItWasLastTested) {
    workspace().parameter = "7";
    EXPECT_FALSE(run("SourceSafeWizard", [&](FormDriver& form) {
        form.click("cmdTestLogin");
        EXPECT_EQ(form.text("lblStatus"), "Test Status: Successful");
        form.enter("txtPassword", "wrong");
        user.willAnswer(QMessageBox::No);
        form.next();
        user.willAnswer(QMessageBox::Yes);
        form.next();
        EXPECT_THAT(user.takeMessages(), ElementsAre("Login test successful.", Has("not yet"), Has("not yet"),
                                                     Has("Login test failed.\nThe user name")));
        EXPECT_EQ(form.text("lblStatus"), "Test Status: Failed\nThe user name or password is wrong");
        EXPECT_EQ(form.title(), "Database Selection and Login Information");
    }));
    EXPECT_EQ(workspace().parameter, "7");
}

TEST_F(SourceSafeWizard, EditsALinkAndReportsAWorkingFolderThatCouldNotBeSet) {
    for (const QString name : {"First", "Second"})
        ASSERT_TRUE(StoreLink(ConfigFolder(), 0,
                              {.ProjectName = name, .UserName = "Admin", .Password = "lantern", .Flags = 3}));
    block(database("working-folders.json"));
    workspace().parameter = "2";
    EXPECT_TRUE(run("SourceSafeWizard", [&](FormDriver& form) {
        EXPECT_EQ(form.text("txtUserName"), "Admin");
        goToLastPage(form);
        form.finish();
    }));
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("working folder could not be set")));
    EXPECT_EQ(link(1).ProjectName, "First");
    EXPECT_EQ(link(2).ProjectName, "Lantern:$/");
    EXPECT_EQ(link(2).Flags, 0);
}

TEST_F(SourceSafeWizard, AnnouncesNoLinkThatWasNotWritten) {
    block(ConfigFolder() + "srcsafe.dat");
    EXPECT_FALSE(run("SourceSafeWizard", [&](FormDriver& form) {
        goToLastPage(form);
        form.enter("cboURL", "http://example.com/");
        form.finish();
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("srcsafe.dat")));
        form.click("cmdCancel");
    }));
    EXPECT_EQ(workspace().parameter, "");
    EXPECT_THAT(HostSettings::urlHistory(), Has("http://example.com/"));
}

}  // namespace
