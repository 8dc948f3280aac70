#include "site/frmRemoteServers.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/records/ProjectFile.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Text.h"

#include <QKeyEvent>

namespace {

constexpr char LastServerSetting[] = "LastServer";
constexpr QSize PictureSize(48, 48);
constexpr int FormCharacters = 84;

}  // namespace

frmRemoteServers::frmRemoteServers(QWidget* owner)
    : Form("frmRemoteServers", "Remote Servers", owner),
      m_servers(ServerList::open(Host().Plugin_ConfigPath())) {
    layOut();
    const QString lastServer = Trim(Host().Plugin_GetHXRegEntry(LastServerSetting));
    showServer(Succeeded(m_servers) ? m_servers->find(lastServer, Qt::CaseInsensitive) : std::nullopt);
    listServers(txtDesc->text());
    connectControls();
}

void frmRemoteServers::layOut() {
    setWidthInCharacters(FormCharacters);
    cboSaved->setAccessibleName("Saved Remote Servers");
    txtPassword->setAccessibleName("Password");
    const Fields fields{
        {"Description", txtDesc},
        {"Address", txtAddress},
        {"Port", Narrow{txtPort}},
        {"User", Row{txtUser, chkShowMessages}},
        {"", opgPassword->button(RemoteServerRecord::AskForPassword)},
        {"", Row{opgPassword->button(RemoteServerRecord::UseStoredPassword), txtPassword}},
        Row{Label({}, "Default Folders  "), Grow{Separator{}}},
        {"Remote", txtRemoteFolder},
        {"Local", Row{txtLocalFolder, cmdLocalFolder}},
    };
    const Column entries{Group{"Saved Remote Servers", Row{cboSaved, cmdNew, cmdSave, cmdDelete}},
                         Group{"Server Information", fields}, Row{Stretch{}, cmdOK, cmdCancel}};
    QLabel* picture = PictureBox("imgPlugin", Host().Plugin_ImagesPath() + "servers.jpg", PictureSize);
    Padded{Row{Column{picture}, Grow{entries}}}.fill(this);
    cmdOK->setDefault(true);
}

void frmRemoteServers::connectControls() {
    connect(cboSaved, &QComboBox::currentIndexChanged, this, [this] { showPicked(); });
    cboSaved->installEventFilter(this);
    OnClick(cmdNew, [this] { startNew(); });
    OnClick(cmdSave, [this] { save(); });
    OnClick(cmdDelete, [this] { remove(); });
    OnClick(cmdOK, [this] { confirm(); });
    OnClick(cmdCancel, [this] { cancel(); });
    checkOnLeaving(txtRemoteFolder, [this] { return checkRemoteFolder(); });
    browseForFolder(cmdLocalFolder, txtLocalFolder);
}

// Escape is the Cancel button, with its question; only the close box asks nothing.
void frmRemoteServers::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel))
        cancel();
    else
        Form::keyPressEvent(event);
}

bool frmRemoteServers::eventFilter(QObject* target, QEvent* event) {
    if (target == cboSaved && event->type() == QEvent::KeyPress)
        if (const QString typed = static_cast<QKeyEvent*>(event)->text();
            !typed.isEmpty() && typed[0].isPrint())
            showPicked();
    return Form::eventFilter(target, event);
}

RemoteServerRecord frmRemoteServers::enteredServer() const {
    return {.Description = Trim(txtDesc->text()),
            .Address = Trim(txtAddress->text()),
            .Port = RoundHalfEven(LeadingNumber(txtPort->text())),
            .User = Trim(txtUser->text()),
            .PasswordMode = opgPassword->chosen(),
            .Password = Trim(txtPassword->text()),
            .RemoteFolder = Trim(txtRemoteFolder->text()),
            .LocalFolder = Trim(txtLocalFolder->text()),
            .ShowMessages = chkShowMessages->isChecked()};
}

void frmRemoteServers::showServer(const std::optional<RemoteServerRecord>& server) {
    const RemoteServerRecord shown = server.value_or(RemoteServerRecord());
    txtDesc->setText(shown.Description);
    txtAddress->setText(shown.Address);
    txtPort->setText(QString::number(shown.Port));
    txtUser->setText(shown.User);
    opgPassword->choose(shown.PasswordMode != RemoteServerRecord::AskForPassword);
    txtPassword->setText(shown.Password);
    txtRemoteFolder->setText(shown.RemoteFolder);
    txtLocalFolder->setText(shown.LocalFolder);
    chkShowMessages->setChecked(shown.ShowMessages != 0);
    m_shown = server ? std::optional(enteredServer()) : std::nullopt;
}

void frmRemoteServers::listServers(const QString& selected) {
    const QSignalBlocker notAPick(cboSaved);
    cboSaved->clear();
    if (m_servers)
        cboSaved->addItems(m_servers->descriptions());
    cboSaved->setCurrentIndex(cboSaved->findText(selected));
}

bool frmRemoteServers::IsDirty() const {
    RemoteServerRecord entered = enteredServer();
    if (m_shown)  // a changed description alone is no change
        entered.Description = m_shown->Description;
    return entered != m_shown.value_or(RemoteServerRecord());
}

bool frmRemoteServers::settleChanges() {
    return !IsDirty() || !AskYesNo("Do you wish to save changes to: " + Trim(txtDesc->text()) + u'?') ||
           save();
}

bool frmRemoteServers::checkRemoteFolder() {
    const QString folder = Trim(txtRemoteFolder->text());
    txtRemoteFolder->setText(folder);
    return folder.isEmpty() || folder.startsWith(u'/') ||
           refuse("Remote paths must begin with a / (forward slash).  Examples (without quotes) are '/', "
                  "'/website', and '/home/webs/myweb'.");
}

void frmRemoteServers::showPicked() {
    if (cboSaved->currentIndex() >= 0 && settleChanges())
        showServer(m_servers->find(cboSaved->currentText(), Qt::CaseSensitive));
}

void frmRemoteServers::startNew() {
    if (!settleChanges())
        return;
    showServer(std::nullopt);
    listServers({});
    txtDesc->setFocus();
}

bool frmRemoteServers::save() {
    const RemoteServerRecord server = enteredServer();
    if (server.Description.isEmpty())
        return refuse("You must specify a description for this remote server before you can save.", txtDesc);
    if (server.Address.isEmpty())
        return refuse("You must specify an address for this remote server before you can save.", txtAddress);
    if (!m_servers)
        return refuse("The server cannot be saved.  " + m_servers.reason());
    if (!Succeeded(m_servers->save(server)))
        return false;
    showServer(m_servers->find(server.Description, Qt::CaseSensitive));
    listServers(txtDesc->text());
    return true;
}

void frmRemoteServers::remove() {
    if (!m_shown) {
        ShowWarning("You cannot delete an unsaved remote server.");
        return;
    }
    if (!AskYesNo("Are you sure you want to delete this remote server?") ||
        !Succeeded(m_servers->remove(m_shown->Description)))
        return;
    listServers(m_servers->descriptions().value(0));
    if (cboSaved->count() > 0)
        showPicked();
    else
        startNew();
}

void frmRemoteServers::confirm() {
    if (!save())
        return;
    SelectedServer = cboSaved->currentText();
    Host().Plugin_SaveHXRegEntry(LastServerSetting, SelectedServer);
    accept();
}

void frmRemoteServers::cancel() {
    if (cboSaved->currentIndex() < 0 || settleChanges())
        reject();
}

QPushButton* RemoteServersButton() {
    QPushButton* button = BrowseButton("cmdRemoteServers");
    button->setIcon(Host().Plugin_LoadResPicture("server"));
    button->setToolTip("Remote Servers");
    button->setAccessibleName("Remote Servers");
    return button;
}

Result<ServerList> LoadRemoteServerList(QComboBox* list, const QStringList& wanted) {
    Result<ServerList> servers = ServerList::open(Host().Plugin_ConfigPath());
    list->clear();
    list->addItem(NoServer);
    if (Succeeded(servers))
        list->addItems(servers->descriptions());
    for (const QString& description : wanted)
        if (const int index = list->findText(description, Qt::MatchFixedString); index >= 0) {
            list->setCurrentIndex(index);
            break;
        }
    return servers;
}
