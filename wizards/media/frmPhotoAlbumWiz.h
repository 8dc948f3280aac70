/*
 * Declares the photo album wizard, whose pages run from Setup through Selection to AlbumLayout.
 * next() drives the first two steps and finish() the last, while the text boxes and lvwFiles carry
 * the user's choices from page to page.
 */
#pragma once

#include "core/WizardForm.h"
#include "platform/controls/StatusLabel.h"
#include "wizards/media/PhotoList.h"

class frmPhotoAlbumWiz final : public WizardForm {
public:
    frmPhotoAlbumWiz();

private:
    enum Page { Setup = 0, Selection = 1, AlbumLayout = 2 };

    void addSetupPage();
    void addSelectionPage();
    void addLayoutPage();

    void next() override;
    void finish() override { GeneratePhotoAlbum(); }

    QString pagePath() const;
    QString imagesFolder() const;
    void browseForPage();
    bool checkSetup();
    void scanFolder();
    void editDescription();
    void recommendLayout();
    bool checkColumns();
    void GeneratePhotoAlbum();

    // The page that was made last, or is about to be: where the save dialog starts.
    QString m_FileName;
    QString m_Path;

    QLineEdit* txtHeading = TextBox("txtHeading");
    QLineEdit* txtFile = TextBox("txtFile");
    QLineEdit* txtFolder = TextBox("txtFolder");

    QLabel* m_progressLine = StatusLabel("Label1(5)", "Looking for");
    PhotoList* lvwFiles = Named<PhotoList>("lvwFiles");
    // Null until addSelectionPage() has built the row of buttons; scanFolder() uses it without a
    // test, so that page must be added first.
    QWidget* m_listButtons = nullptr;

    QLineEdit* txtColumns = TextBox("txtColumns");
    QCheckBox* chkUseDesc = CheckBox("chkUseDesc", "Include image descriptions on photo album page", true);
};
