#pragma once

#include "core/Form.h"
#include "site/ServerList.h"
#include "site/SiteControls.h"

/// The editor of the list of remote servers, and the only writer of its file.
class frmRemoteServers final : public Form {
public:
    explicit frmRemoteServers(QWidget* owner);

    /// The description of the server that OK saved; empty when the form was left in another way.
    QString SelectedServer;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    void layOut();
    void connectControls();

    RemoteServerRecord enteredServer() const;
    void showServer(const std::optional<RemoteServerRecord>& server);
    /// Refills the list and selects that entry, without a word to the fields.
    void listServers(const QString& selected);
    bool IsDirty() const;
    /// Asks whether to save what was changed. False when whatever the user was doing is to stop.
    bool settleChanges();
    bool checkRemoteFolder();

    void showPicked();
    void startNew();
    bool save();
    void remove();
    void confirm();
    void cancel();

    Result<ServerList> m_servers;               // a list that could not be read is never saved over
    std::optional<RemoteServerRecord> m_shown;  // as it is stored; nothing for a new entry

    QComboBox* cboSaved = DropDownList("cboSaved");
    QPushButton* cmdNew = Button("cmdNew", "&New");
    QPushButton* cmdSave = Button("cmdSave", "&Save");
    QPushButton* cmdDelete = Button("cmdDelete", "&Delete");
    QLineEdit* txtDesc = LimitedBox("txtDesc", Limit::Name);
    QLineEdit* txtAddress = LimitedBox("txtAddress", Limit::Name);
    QLineEdit* txtPort = LimitedBox("txtPort", 10);
    QLineEdit* txtUser = LimitedBox("txtUser", Limit::Login);
    QCheckBox* chkShowMessages = CheckBox("chkShowMessages", "Login messages");
    /// By RemoteServerRecord::PasswordModes.
    static constexpr const char* PasswordCaptions[] = {"Prompt for password before connecting", "Password"};
    static_assert(std::size(PasswordCaptions) == RemoteServerRecord::UseStoredPassword + 1);
    Options* opgPassword =
        new Options(this, "opgPassword", {std::begin(PasswordCaptions), std::end(PasswordCaptions)});
    QLineEdit* txtPassword = StoredPasswordBox("txtPassword");
    QLineEdit* txtRemoteFolder = PathBox("txtRemoteFolder");
    QLineEdit* txtLocalFolder = PathBox("txtLocalFolder");
    QPushButton* cmdLocalFolder = BrowseButton("cmdLocalFolder");
    QPushButton* cmdOK = Button("cmdOK", "&OK");
    QPushButton* cmdCancel = Button("cmdCancel", "&Cancel");
};

/// The button that opens the editor from a wizard.
QPushButton* RemoteServersButton();

/// Fills a wizard's list with "(None)" and the servers, and selects the first of `wanted` that it then holds,
/// in any case. The user is told when the list cannot be read.
Result<ServerList> LoadRemoteServerList(QComboBox* list, const QStringList& wanted = {});
