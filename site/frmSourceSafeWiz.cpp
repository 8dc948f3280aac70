#include "site/frmSourceSafeWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/controls/FileDialogs.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QDir>
#include <QFileInfo>

namespace {

/// The path from the root, so that the link works from any folder. A blank one stays blank.
QString FullPath(const QString& path) {
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

frmSourceSafeWiz::frmSourceSafeWiz()
    : WizardForm("frmSourceSafeWiz", "Visual SourceSafe Project Wizard"),
      tvwFolders(Named<SourceSafeTree>("tvwFolders", Host().Plugin_ImageListSmall().icon("bluefolder"))) {
    CurrentRun().member.Cancelled = true;
    addLoginPage();
    addProjectPages();
    addOptionsPage();
    connectControls();
    loadLink();
    ShowPage(Login);
}

void frmSourceSafeWiz::addLoginPage() {
    txtFile->setAccessibleName("Path to srcsafe.ini");
    lblStatus->setMinimumHeight(LinesHigh(this, 2));  // for the second line of a failure
    addPage(Login,
            {.title = "Database Selection and Login Information",
             .description = "Provide the path to a srcsafe.ini file and its associated login information.",
             .buttons = Next,
             .focus = cmdNext},
            Column{Note{"Hexlume can connect to Microsoft Visual SourceSafe databases and work with their "
                        "associated project folders and files.  SourceSafe is often used in multi-user "
                        "environments since it provides excellent source control."},
                   Note{"To connect to a Visual SourceSafe database, enter the location of the database's "
                        "srcsafe.ini file and the database's login information."},
                   Note{"Path to srcsafe.ini file for database (blank indicates database on local machine):"},
                   Row{txtFile, cmdBrowseFile},
                   Note{"Please indicate your Visual SourceSafe user name and password for the database "
                        "specified above..."},
                   Row{Grow{Column{Fields{{"User Name", txtUserName}, {"Password", txtPassword}}}},
                       Grow{Indented{Column{Row{cmdTestLogin, Stretch{}}, lblStatus}}}},
                   Note{"Press the Next button to pick a project in the above database..."}});
}

void frmSourceSafeWiz::addProjectPages() {
    addPage(Project,
            {.title = "Root Project Folder Selection",
             .description = "Select the root project folder from the tree of database folders.",
             .buttons = Previous | Next,
             .focus = tvwFolders},
            Column{Note{"In the tree below, select a root folder for the project."}, tvwFolders,
                   Note{"Press the Next button to select project options..."}});

    addPage(
        Identity,
        {.title = "Project Name and Working Folder",
         .description = "Please enter the project name, a description, and its local working folder below.",
         .buttons = Previous | Next,
         .focus = txtProjectName},
        Fields{Note{"Please give a descriptive name to the project.  This name will be visible in the "
                    "Environment sidebar in Hexlume."},
               {"Project Name", txtProjectName},
               {"Description", txtDesc},
               {"Root Path", lblRootPath},
               Note{"Specify a root working folder on the local hard drive for the above project."},
               {"Working Folder", Row{txtFolder, cmdBrowseFolder}},
               Note{"Press the Next button to set project options..."}});
}

void frmSourceSafeWiz::addOptionsPage() {
    addPage(
        ProjectOptions,
        {.title = "Project Options",
         .description = "Set up some additional options before opening the project.",
         .buttons = Previous | Finish,
         .focus = chkKeepCheckedOut},
        Column{Note{"You can now set up some additional options before opening the project in Hexlume.  "
                    "You can set these up later in the Project Properties dialog."},
               chkKeepCheckedOut,
               Note{"You can force Hexlume to route all browses of this SourceSafe project's documents "
                    "through a root URL.  This is especially useful if you edit server-based script pages "
                    "such as ASP documents."},
               Note{"If you use this option, make sure that you check in files before browsing to them.  "
                    "Otherwise the master files will not be updated with your changes."},
               Fields{{"Root URL", cboURL}, {"", chkUseRootURL}},
               Note{"Press the Finish button to see this project in Hexlume's Environment sidebar..."}});
}

void frmSourceSafeWiz::connectControls() {
    for (QLineEdit* box : {txtFile, txtUserName, txtPassword})
        connect(box, &QLineEdit::textChanged, this, [this] { m_bTested = false; });
    OnClick(cmdBrowseFile, [this] { browseForDatabase(); });
    OnClick(cmdTestLogin, [this] { testLogin(); });
    connect(tvwFolders, &QTreeWidget::itemClicked, this, [this] { proposeProject(); });
    checkFolderOnLeaving(txtFolder);
    browseForFolder(cmdBrowseFolder, txtFolder);
    checkOnLeaving(cboURL, [this] { return TidyRootUrl(cboURL, chkUseRootURL); });
}

void frmSourceSafeWiz::loadLink() {
    m_recordNumber = RoundHalfEven(LeadingNumber(Host().Plugin_Parameter()));
    if (m_recordNumber == 0)
        return;
    const auto stored = ReadLink(Host().Plugin_ConfigPath(), m_recordNumber);
    if (!Succeeded(stored) || !stored->has_value())
        return;
    txtFile->setText((*stored)->IniFile);
    txtUserName->setText((*stored)->UserName);
    txtPassword->setText((*stored)->Password);
}

void frmSourceSafeWiz::browseForDatabase() {
    if (const auto path = ShowOpenDialog(this, {.title = "Open",
                                                .fileName = Trim(txtFile->text()),
                                                .filterText = "SourceSafe Databases (srcsafe.ini)",
                                                .filterSet = FileFilter::AllFiles}))
        txtFile->setText(*path);
}

void frmSourceSafeWiz::testLogin() {
    // A login that the link could not hold is not worth testing.
    if (!checkStorable(Login))
        return;
    lblStatus->setText("Test Status: Connecting...");
    repaint();
    const SourceSafeLinkRecord login = link();
    auto opened = VSSDatabase::Open(login.IniFile, login.UserName, login.Password);
    m_db = opened ? std::move(*opened) : nullptr;
    m_bTested = true;
    if (opened) {
        lblStatus->setText("Test Status: Successful");
        ShowInformation("Login test successful.");
    } else {
        lblStatus->setText("Test Status: Failed\n" + opened.reason().section(u'.', 0, 0));
        ShowWarning("Login test failed." + CrLf + opened.reason());
    }
}

bool frmSourceSafeWiz::checkLogin() {
    if (!checkStorable(Login))
        return false;
    if (!m_bTested || !m_db) {
        if (!AskYesNo(
                "The login information has not yet been tested successfully.  Would you like to test it now?",
                Question::Warning))
            return false;
        testLogin();
    }
    return m_db != nullptr;
}

void frmSourceSafeWiz::proposeProject() {
    const QString database = Trim(m_db->DatabaseName());
    const QString project = tvwFolders->selectedProject();
    // A proposal is cut to what the record holds; the user sees it so before going on.
    txtProjectName->setText((database.isEmpty() ? project : database + u':' + project).left(Limit::Name));
    lblRootPath->setText(project);
}

bool frmSourceSafeWiz::checkIdentity() const {
    if (IsBlank(txtProjectName->text()))
        return refuse("Please enter a project name.", txtProjectName);
    if (!checkStorable(Identity))
        return false;
    return QFileInfo(txtFolder->text()).isDir() || refuse("Please enter a valid working folder.", txtFolder);
}

/// Each page is left only once the fields of the link that it sets can be stored as they stand, so that
/// what a field cannot hold is named where it was typed, and the record reads back as it was entered.
bool frmSourceSafeWiz::checkStorable(Page page) const {
    using Link = SourceSafeLinkRecord;
    static const struct {
        Page page;
        std::vector<QString Link::*> fields;
    } fieldsOfPages[] = {
        {Login, {&Link::IniFile, &Link::UserName, &Link::Password}},
        {Project, {&Link::RootPath}},
        {Identity, {&Link::ProjectName, &Link::Description}},
        {ProjectOptions, {&Link::RootURL}},
    };
    const auto* row = std::ranges::find(fieldsOfPages, page, [](const auto& row) { return row.page; });
    return Succeeded(CheckStorable(link(), row->fields));
}

void frmSourceSafeWiz::next() {
    if (step() == Login) {
        if (!checkLogin())
            return;
        tvwFolders->FillProjectTreeRoot(m_db);
    } else if (step() == Project) {
        proposeProject();
        if (!checkStorable(Project))
            return;
    } else if (!checkIdentity()) {
        return;
    }
    WizardForm::next();
}

SourceSafeLinkRecord frmSourceSafeWiz::link() const {
    return {.ProjectName = Trim(txtProjectName->text()),
            .Description = Trim(MemoText(txtDesc)),
            .IniFile = FullPath(Trim(txtFile->text())),
            .UserName = Trim(txtUserName->text()),
            .Password = Trim(txtPassword->text()),
            .RootPath = lblRootPath->text(),
            .RootURL = RootUrl(cboURL),
            .Flags = (chkUseRootURL->isChecked() ? SourceSafeLinkRecord::UseRootURL : 0) |
                     (chkKeepCheckedOut->isChecked() ? SourceSafeLinkRecord::KeepCheckedOut : 0)};
}

void frmSourceSafeWiz::finish() {
    if (!checkStorable(ProjectOptions))
        return;
    const Result<int> written = StoreLink(Host().Plugin_ConfigPath(), m_recordNumber, link());
    if (!Succeeded(written))
        return;
    m_recordNumber = *written;  // a second Finish must not add a second link
    if (const Status told = Host().put_Plugin_Parameter(QString::number(*written)); !told) {
        ShowWarning("The link was stored, but could not be handed to Hexlume.  " + told.reason());
        return;
    }
    CurrentRun().member.Cancelled = false;
    if (const Status set = m_db->SetLocalSpec(lblRootPath->text(), AsFolder(FullPath(txtFolder->text())));
        !set)
        ShowWarning("The link was stored, but its working folder could not be set.  " + set.reason());
    accept();
}
