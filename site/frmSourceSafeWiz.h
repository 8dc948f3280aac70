/*
 * Holds the state and controls of a wizard that turns a login, a project, its identity and its
 * options into one link record. Controls are created by the member initializers, so they exist
 * before the constructor body runs and the page builders can lay them out. The login test leaves
 * its outcome in m_db and m_bTested, which the form keeps while the user moves between pages.
 */
#pragma once

#include "core/WizardForm.h"
#include "platform/controls/StatusLabel.h"
#include "platform/records/SourceSafeLinks.h"
#include "site/SiteControls.h"
#include "site/SourceSafeTree.h"

class frmSourceSafeWiz final : public WizardForm {
public:
    frmSourceSafeWiz();

private:
    enum Page { Login = 0, Project = 1, Identity = 2, ProjectOptions = 3 };

    void addLoginPage();
    void addProjectPages();
    void addOptionsPage();
    void connectControls();
    void loadLink();

    void next() override;
    void finish() override;
    void unload() override { rememberUrls(); }

    void browseForDatabase();
    void testLogin();
    bool checkLogin();
    void proposeProject();
    bool checkIdentity() const;
    bool checkStorable(Page page) const;
    SourceSafeLinkRecord link() const;

    int m_recordNumber = 0;             // 0 for a new link
    std::shared_ptr<VSSDatabase> m_db;  // null unless the last test succeeded
    // Needed beside m_db, which is null both before a test and after a failed one.
    bool m_bTested = false;             // since the login was last changed

    QLineEdit* txtFile = PathBox(ElementName("txtFile", 0));
    QPushButton* cmdBrowseFile = BrowseButton(ElementName("cmdBrowse", 0));
    QLineEdit* txtUserName = RefusingBox("txtUserName", Limit::Login, "Guest");
    QLineEdit* txtPassword = StoredPasswordBox("txtPassword");
    QPushButton* cmdTestLogin = Button("cmdTestLogin", "&Test Login Info");
    QLabel* lblStatus = Paragraph("lblStatus", "Test Status: Untested");

    SourceSafeTree* tvwFolders;

    QLineEdit* txtProjectName = RefusingBox("txtProjectName", Limit::Name);
    QPlainTextEdit* txtDesc = DescriptionBox("txtDesc");
    QLabel* lblRootPath = StatusLabel("lblRootPath", VSSDatabase::RootProject);
    QLineEdit* txtFolder = PathBox("txtFolder");
    QPushButton* cmdBrowseFolder = BrowseButton(ElementName("cmdBrowse", 1));

    QCheckBox* chkKeepCheckedOut =
        CheckBox("chkKeepCheckedOut", "Keep files checked out when checking them in");
    QComboBox* cboURL = urlBox("cboURL");
    // Takes cboURL as its argument, so it must stay declared below it: members are initialized in
    // the order of their declaration.
    QCheckBox* chkUseRootURL = UseRootUrlBox(cboURL);
};
