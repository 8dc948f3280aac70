#pragma once

#include "core/WizardForm.h"
#include "platform/records/ProjectFile.h"
#include "site/frmRemoteServers.h"

class frmProjectWiz final : public WizardForm {
public:
    frmProjectWiz();

private:
    enum Page { Intro = 0, Method = 1, Identity = 2, Locations = 3, Complete = 4, Extensions = 5 };
    enum Methods { FromScratch = 0, FromExistingFiles = 1 };

    void addOpeningPages();
    void addDetailPages();
    void addClosingPages();
    void connectControls();

    void next() override;
    void previous() override;
    void finish() override;
    void unload() override;

    bool checkIdentity() const;
    bool checkLocations() const;
    void editServers();

    bool takesExistingFiles() const { return opgMethod->chosen() == FromExistingFiles; }
    QString projectPath() const;
    ProjectHeader header() const;

    /// By Methods.
    static constexpr const char* MethodCaptions[] = {
        "Create a project from scratch", "Define a project from an existing local file structure"};
    static_assert(std::size(MethodCaptions) == FromExistingFiles + 1);
    Options* opgMethod =
        new Options(this, "opgMethod", {std::begin(MethodCaptions), std::end(MethodCaptions)});

    QLineEdit* txtName = LimitedBox("txtName", Limit::Name);
    QLineEdit* txtRootFolder = PathBox(ElementName("txtFolder", 0));
    QPushButton* cmdBrowseRoot = BrowseButton(ElementName("cmdBrowse", 0));
    QPlainTextEdit* txtDescription = DescriptionBox("txtDescription");

    QComboBox* cboRemoteServer = DropDownList("cboRemoteServer");
    QPushButton* cmdRemoteServers = RemoteServersButton();
    QLineEdit* txtPublishFolder = PathBox(ElementName("txtFolder", 1));
    QPushButton* cmdBrowsePublish = BrowseButton(ElementName("cmdBrowse", 1));
    QComboBox* cboURL = urlBox("cboURL");
    QCheckBox* chkUseRootURL = UseRootUrlBox(cboURL);

    QLineEdit* txtExt = TextBox("txtExt");
};
