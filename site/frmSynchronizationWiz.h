/*
 * Declares a five-page wizard that finds files missing from disk and files missing from the
 * project. The constructor builds the pages from the controls initialized here, and the overridden
 * steps run the scans. Both results stay in members until finish() needs them.
 */
#pragma once

#include "core/WizardForm.h"
#include "platform/controls/StatusLabel.h"
#include "site/SiteControls.h"
#include "site/Synchronization.h"

class frmSynchronizationWiz final : public WizardForm {
public:
    frmSynchronizationWiz();

private:
    // The order matters: each scanning page directly follows the page whose Next button starts its
    // scan.
    enum Page { Intro = 0, MissingFiles = 1, Extensions = 2, NewFiles = 3, Complete = 4 };

    void addIntroPage();
    void addScanPages();
    void addCompletePage();

    void next() override;
    void previous() override;
    void finish() override;
    void unload() override;

    void listMissingFiles(const ProjectFile& project);
    void listNewFiles(const ProjectFile& project);
    void showPercent(int percent);

    // One element for each row of the two lists
    std::vector<ProjectEntry> m_missing;
    QStringList m_new;

    QTreeView* lvwFiles1 = Named<QTreeView>("lvwFiles1");
    QProgressBar* pbProgressBar = ProgressBar("pbProgressBar");
    QLabel* lblPercent = Label("lblPercent", "Complete");
    QLabel* lblStatus1 = StatusLabel("lblStatus1", "Looking for");
    QLineEdit* txtExt = TextBox("txtExt");
    QTreeView* lvwFiles2 = Named<QTreeView>("lvwFiles2");
    QLabel* lblStatus2 = StatusLabel("lblStatus2", "Looking for");
};
