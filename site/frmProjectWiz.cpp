#include "site/frmProjectWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/utility/Text.h"
#include "site/FolderScan.h"
#include "site/SiteSettings.h"

#include <QDir>

namespace {

/// What the user gives up by leaving a location out; null when there are both.
const char* PublishingLimit(bool hasServer, bool hasFolder) {
    if (hasServer)
        return hasFolder ? nullptr : "to a local publish folder until you specify one";
    return hasFolder ? "to a remote server until you specify one"
                     : "until you specify a remote server or local publish folder";
}

Status CreateProject(const QString& path, const ProjectHeader& header, const QStringList& files) {
    ProjectFile project(path);
    Status built = project.setHeader(header);
    if (built)
        built = project.add(files);
    return built ? project.save() : built;
}

}  // namespace

frmProjectWiz::frmProjectWiz() : WizardForm("frmProjectWiz", "Project Wizard", "blueprint.jpg") {
    CurrentRun().member.Cancelled = true;
    addOpeningPages();
    addDetailPages();
    addClosingPages();
    txtExt->setText(LoadSearchExtensions(Host()));
    std::ignore = LoadRemoteServerList(cboRemoteServer);
    connectControls();
    ShowPage(Intro);
}

void frmProjectWiz::addOpeningPages() {
    addPage(
        Intro,
        {.title = "Project Wizard Description",
         .description = "Welcome to the Project Wizard.  Press the Next button to begin creating a project.",
         .buttons = Next,
         .focus = cmdNext},
        BesideIntroPicture(
            "projectwiz.jpg",
            Column{Note{"This wizard creates a new Hexlume web site project.  A project defines a set of "
                        "folders and files found on your local computer."},
                   Note{"Each web site you create or maintain should have a project associated with it.  "
                        "The Hexlume project helps keep the all files for a web site together and also "
                        "allows for publishing the entire web site to the Internet so that others can "
                        "see it."},
                   Note{"Press the Next button to start creating a new project."}}));

    addPage(
        Method,
        {.title = "Project Creation Method",
         .description = "Decide whether to create a project from scratch or from an existing file structure.",
         .buttons = Previous | Next},
        Column{Note{"There are two ways to create a new project."},
               Indented{Note{"1.  Start from scratch and create a brand new project and file structure.  "
                             "This option is generally used when you haven't yet begun on your new web "
                             "site."}},
               Indented{Note{"2.  Create a project by scanning an existing local file structure.  This "
                             "option is used when work on your new web site has already begun and you "
                             "would like to create a project out of what has been done thus far."}},
               Note{"Which method would you like to use?"}, Indented{opgMethod}});
}

void frmProjectWiz::addDetailPages() {
    addPage(Identity,
            {.title = "Name and Description",
             .description = "Enter the name, root folder, and a description of the project.",
             .buttons = Previous | Next,
             .focus = txtName},
            Fields{Note{"Please give your project a name.  Hexlume will use this name to distinguish this "
                        "project from your other Hexlume projects."},
                   {"Name", txtName},
                   Note{"Enter the root folder where this project will be created.  If this is project is "
                        "being created from an existing file structure, the folder you enter should be the "
                        "root folder of the web site."},
                   {"Root Folder", Row{txtRootFolder, cmdBrowseRoot}},
                   Note{"You may also enter a description of the project in the space below."},
                   {"Description", txtDescription}});

    addPage(
        Locations,
        {.title = "Publish Locations and Root URL",
         .description =
             "Specify remote and local publishing locations and a root URL for the project, if applicable.",
         .buttons = Previous | Next,
         .focus = cboRemoteServer},
        Fields{Note{"Hexlume can publish the web site files in your project, both to a remote server and "
                    "to a local file structure on your computer."},
               Note{"Please select the Remote Server to use for this web site.  If you need to create a "
                    "new Remote Server profile, press the button to the right of the Remote Server "
                    "drop-down list."},
               {"Remote Server", Row{cboRemoteServer, cmdRemoteServers}},
               Note{"Enter a local folder to where your web site will be published when doing a local "
                    "publish."},
               {"Publish Folder", Row{txtPublishFolder, cmdBrowsePublish}},
               Note{"When you edit documents directly on a web server and don't publish them, you can "
                    "force Hexlume to route all browses through a root URL.  This is especially useful "
                    "if you edit server-based script pages such as ASP documents."},
               {"Root URL", cboURL},
               {"", chkUseRootURL}});
}

void frmProjectWiz::addClosingPages() {
    addPage(
        Extensions,
        {.title = "File Extensions Filter",
         .description = "Indicate which file extensions to add.",
         .buttons = Previous | Next,
         .focus = txtExt},
        Column{Note{"The Project Wizard can selectively add files within the project default directory "
                    "based on their extensions."},
               Note{"Specify the types of files to search for by modifying the file types textbox below.  "
                    "You can add one to many file extensions to define the scope of files to add."},
               ExtensionsField(txtExt)});

    addPage(
        Complete,
        {.title = "Project Definition Complete",
         .description = "Press the Finish button to create the new project.",
         .buttons = Previous | Finish,
         .focus = cmdFinish},
        Column{Note{"You have successfully completed all the steps necessary to define a new Hexlume web "
                    "site project.  Once you press the Finish button, your new project will be created."},
               Note{"To begin using your project, go to the Projects sidepane.  Your new project will "
                    "appear in the open projects list along with any other Hexlume projects you currently "
                    "have open."}});
}

void frmProjectWiz::connectControls() {
    checkFolderOnLeaving(txtRootFolder);
    checkFolderOnLeaving(txtPublishFolder);
    browseForFolder(cmdBrowseRoot, txtRootFolder);
    browseForFolder(cmdBrowsePublish, txtPublishFolder);
    checkOnLeaving(cboURL, [this] { return TidyRootUrl(cboURL, chkUseRootURL); });
    OnClick(cmdRemoteServers, [this] { editServers(); });
}

void frmProjectWiz::next() {
    if ((step() == Identity && !checkIdentity()) || (step() == Locations && !checkLocations()))
        return;
    if (step() == Locations && takesExistingFiles())
        ShowPage(Extensions);
    else
        ShowPage(step() == Extensions ? Complete : step() + 1);
}

void frmProjectWiz::previous() {
    if (step() == Complete && takesExistingFiles())
        ShowPage(Extensions);
    else
        ShowPage(step() == Extensions ? Locations : step() - 1);
}

bool frmProjectWiz::checkIdentity() const {
    if (IsBlank(txtName->text()))
        return refuse("Please enter a project name.", txtName);
    if (txtName->text().contains(u'/') || txtName->text().contains(u'\\'))
        return refuse("A project name cannot hold a / or a \\.", txtName);
    const ProjectHeader entered = header();
    if (const Status storable = CheckStorable(ProjectHeader{.Name = entered.Name}); !storable)
        return refuse(storable.reason(), txtName);
    if (const Status storable = CheckStorable(ProjectHeader{.Description = entered.Description}); !storable)
        return refuse(storable.reason(), txtDescription);
    return !IsBlank(txtRootFolder->text()) || refuse("Please enter a root folder.", txtRootFolder);
}

bool frmProjectWiz::checkLocations() const {
    const ProjectHeader entered = header();
    if (const Status storable = CheckStorable(entered); !storable)
        return refuse(storable.reason(), txtPublishFolder);
    const char* limit = PublishingLimit(entered.RemoteServer != NoServer, !entered.PublishFolder.isEmpty());
    return !limit ||
           AskYesNo(QString("You will not be able to publish any files in this project %1.  Would you "
                            "like to proceed anyways?")
                        .arg(limit));
}

void frmProjectWiz::editServers() {
    frmRemoteServers editor(this);
    editor.showModal();
    std::ignore =
        LoadRemoteServerList(cboRemoteServer, {editor.SelectedServer, cboRemoteServer->currentText()});
}

QString frmProjectWiz::projectPath() const {
    return QDir().absoluteFilePath(AsFolder(Trim(txtRootFolder->text())) + Trim(txtName->text()) + ".hxp");
}

ProjectHeader frmProjectWiz::header() const {
    return {.Version = Host().Plugin_Version(),
            .Name = Trim(txtName->text()),
            .Description = Trim(MemoText(txtDescription)),
            .RemoteServer = cboRemoteServer->currentText(),
            .PublishFolder = AsFolder(Trim(txtPublishFolder->text())),
            .UseRootURL = chkUseRootURL->isChecked(),
            .RootURL = RootUrl(cboURL)};
}

void frmProjectWiz::finish() {
    const QString path = projectPath();
    if (QFileInfo::exists(path) &&
        !AskYesNo(QString("The project file \"%1\" already exists.  Would you like to replace it?").arg(path),
                  Question::NoByDefault))
        return;

    std::optional<FolderScan> scan = FolderScan();
    if (takesExistingFiles()) {
        const Hourglass waiting;
        scan = ScanFolder(path, Trim(txtExt->text()), [this](const QString&) { return keepWorking(); });
    }
    if (!scan || !Succeeded(CreateProject(path, header(), scan->files)))
        return;
    if (!scan->leftOut.isEmpty())
        ShowWarning(LeftOutMessage(*scan));
    Host().Plugin_SaveRegEntry("ProjectFile", path);
    CurrentRun().member.Cancelled = false;
    accept();
}

void frmProjectWiz::unload() {
    SaveSearchExtensions(Host(), txtExt->text());
    rememberUrls();
}
