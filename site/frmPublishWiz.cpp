#include "site/frmPublishWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "core/frmInput.h"
#include "platform/controls/Ending.h"
#include "platform/controls/ListSelection.h"
#include "platform/utility/Text.h"

#include <QApplication>

frmPublishWiz::frmPublishWiz()
    : WizardForm("frmPublishWiz", "Publish Wizard"),
      lvwFiles(Named<PublishFileView>("lvwFiles", Host().Plugin_ImageListSmall())) {
    addPages();
    lvwFiles->loadColumnWidths(Host());
    chkOnlyModified->setEnabled(Host().Plugin_Parameter().isEmpty());
    connectControls();
    LoadServersAndSettings();
    enableDestination();
    ShowPage(Configuration);
}

void frmPublishWiz::addPages() {
    Lock(txtRemoteFolder);
    cboRemoteServer->setAccessibleName("Remote server");
    txtRemoteFolder->setAccessibleName("Remote folder");
    txtFolder->setAccessibleName("Local folder");
    addPage(
        Configuration,
        {.title = "Publish Wizard Configuration",
         .description = "Configure where to publish files.",
         .buttons = Next | Finish},
        Column{
            Paragraph("Label1(20)", "The Publish Wizard publishes project files to a remote server or local "
                                    "publishing directory structure.  Please select the publishing "
                                    "destination for the project '" +
                                        Host().Plugin_CurrentProjectName() + "'..."),
            opgPublishTo->button(Remote),
            Indented{Row{Grow{cboRemoteServer}, cmdRemoteServers, Grow{txtRemoteFolder}}},
            opgPublishTo->button(Local), Indented{Row{txtFolder, cmdBrowse}},
            Paragraph("Label1(11)", "Check the following box if you'd like the wizard to automatically "
                                    "determine which project files have been modified since they've last "
                                    "been published."),
            chkOnlyModified, Fields{{Label("Label1(10)", "Publish Mode"), Narrow{cboPublishFormat, 24}}}});

    addPage(
        Files, {.title = "Files to Publish", .description = "Select the files to publish."},
        Column{Paragraph("Label1(3)", "Below is the list of files ready to publish.  Use Ctrl and Shift to "
                                      "select the files that you wish to publish."),
               Fields{{Label("Label1(5)", "Progress"), BarWithCaption(pbProgress1, m_listCaption)}},
               Group{"Files to Publish", WithSelectButtons(lvwFiles)}});

    addPage(Publishing,
            {.title = "Publish in Progress",
             .description = "View the status of the publishing operation as it executes."},
            m_progressPanel.content());
}

void frmPublishWiz::connectControls() {
    opgPublishTo->onChoice([this](int) { enableDestination(); });
    connect(cboRemoteServer, &QComboBox::currentIndexChanged, this, [this] { showRemoteFolder(); });
    OnClick(cmdRemoteServers, [this] { editServers(); });
    checkFolderOnLeaving(txtFolder);
    browseForFolder(cmdBrowse, txtFolder);
}

void frmPublishWiz::LoadServersAndSettings() {
    const Result<ProjectFile> project = ProjectFile::open(Host().Plugin_CurrentProjectFile());
    const ProjectHeader header = Succeeded(project) ? project->header() : ProjectHeader();
    m_savedServer = header.RemoteServer;
    loadServers({m_savedServer});
    opgPublishTo->choose(header.PublishTo == Local ? Local : Remote);
    chkOnlyModified->setChecked(header.OnlyModified > 0);
    txtFolder->setText(header.PublishFolder);
    const bool knownFormat = header.PublishFormat >= 0 && header.PublishFormat < cboPublishFormat->count();
    cboPublishFormat->setCurrentIndex(knownFormat ? header.PublishFormat : 0);
}

void frmPublishWiz::loadServers(const QStringList& wanted) {
    m_servers = LoadRemoteServerList(cboRemoteServer, wanted);
    showRemoteFolder();
}

void frmPublishWiz::editServers() {
    frmRemoteServers editor(this);
    editor.showModal();
    loadServers({editor.SelectedServer, m_savedServer});
}

void frmPublishWiz::showRemoteFolder() {
    const auto server =
        m_servers ? m_servers->find(cboRemoteServer->currentText(), Qt::CaseInsensitive) : std::nullopt;
    txtRemoteFolder->setText(server ? server->RemoteFolder : QString());
}

void frmPublishWiz::enableDestination() {
    const bool remote = opgPublishTo->chosen() == Remote;
    for (QWidget* control : QWidgetList{cboRemoteServer, cmdRemoteServers, txtRemoteFolder})
        control->setEnabled(remote);
    for (QWidget* control : QWidgetList{txtFolder, cmdBrowse})
        control->setEnabled(!remote);
}

ProjectHeader frmPublishWiz::withSettings(ProjectHeader header) const {
    if (m_servers)  // otherwise "(None)" was not the user's choice
        header.RemoteServer = cboRemoteServer->currentText();
    header.PublishFolder = AsFolder(Trim(txtFolder->text()));
    header.OnlyModified = chkOnlyModified->isChecked();
    header.PublishTo = opgPublishTo->chosen();
    header.PublishFormat = cboPublishFormat->currentIndex();
    return header;
}

bool frmPublishWiz::checkDestination() const {
    const ProjectHeader settings = withSettings({});
    if (settings.PublishTo == Remote && settings.RemoteServer == NoServer)
        return refuse(
            "Please select a remote server before publishing remotely.  If there are no servers "
            "available in the drop-down list, press the button next to the drop-down list to create a "
            "new server.");
    if (settings.PublishTo == Local && settings.PublishFolder.isEmpty())
        return refuse("Please enter a valid local publishing folder before publishing locally.  Press the "
                      "button next to the local folder textbox to browse for a folder.");
    return Succeeded(CheckStorable(settings));
}

Status frmPublishWiz::saveSettings() const {
    Result<ProjectFile> project = ProjectFile::open(Host().Plugin_CurrentProjectFile());
    return project ? project->saveHeader(withSettings(project->header())) : project.failure();
}

void frmPublishWiz::showListProgress(int percent) {
    pbProgress1->setValue(percent);
    m_listCaption->setText(QString::number(percent) + u'%');
}

bool frmPublishWiz::BuildFileList() {
    if (!checkDestination())
        return false;
    const Result<ProjectFile> project = ProjectFile::open(Host().Plugin_CurrentProjectFile());
    if (!Succeeded(project))
        return false;
    ShowPage(Files);
    showListProgress(0);
    lvwFiles->setItems({});

    int reached = 0;
    const auto step = [&](int percent) {
        reached = percent;
        return keepWorking([&] { showListProgress(percent); });
    };
    const QString chosenFiles = Host().Plugin_Parameter();
    lvwFiles->setItems(chosenFiles.isEmpty()
                           ? ListProjectFiles(Host(), *project, chkOnlyModified->isChecked(), step)
                           : ListChosenFiles(Host(), project->folder(), chosenFiles, step));
    // Where it stood after the last record or item: 0 when there was none.
    pbProgress1->setValue(reached);
    m_listCaption->setText("Complete");
    enableButtons(Previous | Next | Finish);
    return !isClosed();
}

QString frmPublishWiz::askPassword(const QString& server) {
    frmInput input(this);
    input.SetFormOKOnly();
    HideTyping(input.txtInput);
    input.setWindowTitle(server + " Password");
    input.exec();
    return input.txtInput->text();
}

bool frmPublishWiz::PublishFiles() {
    ShowPage(Publishing);
    m_progressPanel.clear();

    PublishProgress progress;
    const auto keepGoing = [&] { return keepWorking([&] { m_progressPanel.showNowAndThen(progress); }); };
    const auto password = [this](const QString& server) { return askPassword(server); };
    const ProjectHeader settings = withSettings({});
    const auto destination = settings.PublishTo == Local
                                 ? LocalDestination(Host(), settings.PublishFolder)
                                 : RemoteDestination(Host(), settings.RemoteServer, password, {keepGoing});
    const bool published =
        PublishRun(Host(), LineFormatOfMode(Host(), settings.PublishFormat), progress, keepGoing)
            .PublishFiles(lvwFiles->selectedItems(), *destination);
    if (isClosed())
        return false;

    m_progressPanel.show(progress);
    enableButtons(Previous | Finish);
    setTitle("Publishing Complete");
    QApplication::beep();
    return published;
}

void frmPublishWiz::next() {
    if (step() == Configuration)
        BuildFileList();
    else
        PublishFiles();
}

void frmPublishWiz::previous() {
    WizardForm::previous();
    if (step() == Files)
        enableButtons(Previous | Next | Finish);
}

void frmPublishWiz::finish() {
    if (step() == Configuration && !BuildFileList())
        return;
    const bool published = step() == Publishing || PublishFiles();
    if (isClosed() || IsAskedToEnd())
        return;
    if (!published)
        ShowInformation(
            "Publishing errors have occurred.  Please see the publishing log for more information.");
    if (Succeeded(saveSettings()) && published)
        accept();
}

void frmPublishWiz::unload() { lvwFiles->saveColumnWidths(Host()); }
