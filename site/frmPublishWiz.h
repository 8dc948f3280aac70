#pragma once

#include "core/WizardForm.h"
#include "site/LineEnds.h"
#include "site/PublishFileView.h"
#include "site/PublishProgressPanel.h"
#include "site/frmRemoteServers.h"

class frmPublishWiz final : public WizardForm {
public:
    frmPublishWiz();

private:
    enum Page { Configuration = 0, Files = 1, Publishing = 2 };
    enum Destination { Remote = 0, Local = 1 };

    void addPages();
    void connectControls();

    void next() override;
    void previous() override;
    void finish() override;
    void unload() override;

    void LoadServersAndSettings();
    void loadServers(const QStringList& wanted);
    void editServers();
    void showRemoteFolder();
    void enableDestination();
    /// The header with the choices of the first page in it.
    ProjectHeader withSettings(ProjectHeader header) const;
    bool checkDestination() const;
    Status saveSettings() const;

    /// Both move on to their page. False when the wizard is to go no further.
    bool BuildFileList();
    bool PublishFiles();
    void showListProgress(int percent);
    QString askPassword(const QString& server);

    Result<ServerList> m_servers = Failure();
    QString m_savedServer;  // the project's own

    /// By Destination.
    static constexpr const char* DestinationCaptions[] = {"Publish to remote web server",
                                                          "Publish to local directory structure"};
    static_assert(std::size(DestinationCaptions) == Local + 1);
    Options* opgPublishTo =
        new Options(this, "opgPublishTo", {std::begin(DestinationCaptions), std::end(DestinationCaptions)});
    QComboBox* cboRemoteServer = DropDownList("cboRemoteServer");
    QPushButton* cmdRemoteServers = RemoteServersButton();
    QLineEdit* txtRemoteFolder = LimitedBox("txtRemoteFolder", Limit::Path);
    QLineEdit* txtFolder = PathBox("txtFolder");
    QPushButton* cmdBrowse = BrowseButton("cmdBrowse");
    QCheckBox* chkOnlyModified = CheckBox("chkOnlyModified", "Only publish modified documents");
    /// The host's own setting, then each LineFormat by its value; see LineFormatOfMode.
    static constexpr const char* PublishModeCaptions[] = {"(Use Default)", "Windows", "UNIX (No CR)",
                                                          "Macintosh (No LF)"};
    static_assert(std::size(PublishModeCaptions) == 1 + static_cast<int>(LineFormat::Macintosh) + 1);
    QComboBox* cboPublishFormat =
        DropDownList("cboPublishFormat", {std::begin(PublishModeCaptions), std::end(PublishModeCaptions)});

    QProgressBar* pbProgress1 = ProgressBar("pbProgress1");
    QLabel* m_listCaption = Label("Label1(2)", "Complete");
    PublishFileView* lvwFiles;

    PublishProgressPanel m_progressPanel;
};
