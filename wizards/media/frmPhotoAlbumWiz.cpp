/*
 * Runs a three-page wizard that turns a folder of pictures into a web page. Next on the first page
 * checks the page path and the images folder and scans the folder into lvwFiles; Next on the
 * second proposes a number of columns for the selected pictures; Finish builds the page, writes
 * it, opens it in the editor and closes the form. The controls hold the state between the steps,
 * so paths, selection and columns are read from them again whenever they are needed.
 */
#include "wizards/media/frmPhotoAlbumWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/controls/FileDialogs.h"
#include "platform/controls/ListSelection.h"
#include "platform/utility/Files.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"
#include "wizards/media/PhotoAlbumPage.h"
#include "wizards/media/TypedNumber.h"
#include "wizards/media/frmPhotoAlbumEdit.h"

#include <QFileInfo>

namespace {

constexpr char FileSetting[] = "PhotoFile";
constexpr char PathSetting[] = "PhotoPath";
constexpr char ColumnsCaption[] = "Image Columns";
constexpr int LongestEntry = 250;
constexpr int MostColumns = 25;

/// 0 when the text is no number.
int ColumnCount(const QString& text) { return RoundHalfEven(TypedNumber(text).value_or(0)); }

}  // namespace

frmPhotoAlbumWiz::frmPhotoAlbumWiz()
    : WizardForm("frmPhotoAlbumWiz", "Photo Album Wizard"),
      m_FileName(Host().Plugin_GetRegEntry(FileSetting, "photos.html")),
      m_Path(Host().Plugin_GetRegEntry(PathSetting)) {
    for (QLineEdit* box : {txtHeading, txtFile, txtFolder, txtColumns})
        box->setMaxLength(LongestEntry);
    addSetupPage();
    addSelectionPage();
    addLayoutPage();
    ShowPage(Setup);
}

void frmPhotoAlbumWiz::addSetupPage() {
    QPushButton* browsePage = BrowseButton("cmdBrowse(0)");
    QPushButton* browseFolder = BrowseButton("cmdBrowse(1)");
    OnClick(browsePage, [this] { browseForPage(); });
    browseForFolder(browseFolder, txtFolder);
    checkFolderOnLeaving(txtFolder);

    addPage(
        Setup,
        {.title = "Photo Album Setup",
         .description = "Enter information about the photo album page.",
         .buttons = Next,
         .focus = txtHeading},
        Column{Note{"The Photo Album Wizard scans a local folder for image files and generates a web page "
                    "displaying all of the images.  The wizard allows captions for each of the images to be "
                    "entered.  Use this wizard to create a photo album page or an image thumbnails page."},
               Fields{{Note{"Enter a brief title describing the photo album images..."}},
                      {"Page Title", txtHeading},
                      {Note{"Indicate the full path and filename of the HTML file to create..."}},
                      {"Filename", Row{txtFile, browsePage}},
                      {Note{"Specify the folder where your photo album images are stored..."}},
                      {"Images Folder", Row{txtFolder, browseFolder}}}});
}

void frmPhotoAlbumWiz::addSelectionPage() {
    QPushButton* cmdUp = ArrowButton("cmdUp", Qt::UpArrow);
    QPushButton* cmdDown = ArrowButton("cmdDown", Qt::DownArrow);
    QPushButton* cmdEdit = Button("cmdEdit", "&View/Edit Description");
    OnClick(cmdUp, [this] { lvwFiles->moveCurrent(-1); });
    OnClick(cmdDown, [this] { lvwFiles->moveCurrent(1); });
    OnClick(cmdEdit, [this] { editDescription(); });
    // A click on a disabled button does nothing, so a double click during the scan, when
    // scanFolder has disabled the buttons, opens no editor.
    connect(lvwFiles, &QTreeWidget::itemDoubleClicked, cmdEdit, &QPushButton::click);

    // The buttons share one parent widget so that scanFolder can disable and enable them all with
    // a single call.
    m_listButtons = Row{cmdUp, cmdDown, cmdEdit, Stretch{}, SelectButtons(lvwFiles)}.toWidget();
    addPage(Selection,
            {.title = "Image Files Selection",
             .description = "Edit image descriptions and select the images to use in the photo album.",
             .buttons = Previous | Next,
             .focus = cmdNext},
            Column{Note{"The wizard is looking for image files within the folder you specified in the "
                        "previous step."},
                   m_progressLine, Group{"Image Files", Column{lvwFiles, m_listButtons}}});
}

void frmPhotoAlbumWiz::addLayoutPage() {
    // The same check runs again in GeneratePhotoAlbum, so the page is not built from a bad number
    // even if this one was passed by.
    checkOnLeaving(txtColumns, [this] { return checkColumns(); });
    addPage(
        AlbumLayout,
        {.title = "Recommended Photo Album Layout",
         .description =
             "Specify photo album output options and press the Finish button to create the web page.",
         .buttons = Previous | Finish,
         .focus = txtColumns},
        Column{
            Note{"The Photo Album Wizard has determined the optimal settings for your photo album page.  "
                 "Please review the settings, make any changes as necessary, and press the Finish button to "
                 "complete the wizard."},
            Note{"The images will be layed out in columns, with their descriptions (if any) below them.  "},
            Fields{{ColumnsCaption, Narrow{txtColumns}}}, chkUseDesc});
}

// The layout page offers Previous and Finish but no Next, so any step other than Selection is the
// setup page here.
void frmPhotoAlbumWiz::next() {
    if (step() == Selection) {
        recommendLayout();
    } else if (checkSetup()) {
        // Both parts are kept as members because the save dialog starts from them and
        // GeneratePhotoAlbum stores them as settings for the next run.
        m_FileName = Host().Plugin_FileOnly(pagePath());
        m_Path = Host().Plugin_PathOnly(pagePath());
        scanFolder();
    }
}

QString frmPhotoAlbumWiz::pagePath() const { return Trim(txtFile->text()); }

// Callers append a bare file name to the result, and checkSetup relies on a blank box giving an
// empty string.
QString frmPhotoAlbumWiz::imagesFolder() const { return AsFolder(Trim(txtFolder->text())); }

void frmPhotoAlbumWiz::browseForPage() {
    // The dialog does not ask about overwriting, since checkSetup does so when Next is pressed,
    // which also covers a path typed by hand.
    const auto path = ShowSaveDialog(this, {.title = "Enter a new photo album page to create",
                                            .fileName = m_FileName,
                                            .folder = QFileInfo(m_Path).isDir() ? m_Path : QString(),
                                            .filterSet = FileFilter::WebPages | FileFilter::AllFiles,
                                            .asksToOverwrite = false});
    if (!path)
        return;
    txtFile->setText(*path);
    // The page's own folder is just a first suggestion: a folder that the user has already entered
    // is left alone.
    if (imagesFolder().isEmpty())
        txtFolder->setText(Host().Plugin_PathOnly(pagePath()));
}

// Tests run from the cheapest fault to the one that needs an answer, and the first that fails ends
// the check. A page path at which no file exists yet passes without a question.
bool frmPhotoAlbumWiz::checkSetup() {
    if (pagePath().isEmpty())
        return refuse("Please enter a photo album file path and name to create first.", txtFile);
    if (imagesFolder().isEmpty())
        return refuse("Please enter an images folder first.", txtFolder);
    if (Host().Plugin_IsDocumentOpen(pagePath()))
        return refuse("The photo album filename you entered is already open in the workspace and cannot be "
                      "modified by the wizard until it is closed.  Please either close it from the workspace "
                      "before running this wizard or specify a different file.",
                      txtFile);
    if (!QFileInfo(pagePath()).isFile())
        return true;
    // The focus moves before the question is asked, so that a user who answers No is already in
    // the box to change the name.
    txtFile->setFocus();
    return AskYesNo("The photo album filename you entered already exists.  Would you like to overwrite it?");
}

// Refills the list from the images folder while the page is visible, so that the user can follow
// the progress. The list buttons and the wizard buttons are off during the scan, since the list is
// still incomplete; both are turned on again at the end.
void frmPhotoAlbumWiz::scanFolder() {
    lvwFiles->clear();
    m_listButtons->setEnabled(false);
    ShowPage(Selection);
    // Must follow ShowPage, which is told to show a page that has Previous and Next among its
    // buttons.
    enableButtons(NoButtons);

    const QString folder = imagesFolder();
    // Called with the name of each file the scan looks at. The answer of keepWorking() goes back
    // to the scan, which can thus learn that the work should end.
    const auto visit = [&](const QString& name) {
        m_progressLine->setText("Looking for " + folder + name);
        return keepWorking();
    };
    ScanImageFolder(folder, visit, [this](const Photo& photo) { lvwFiles->addPhoto(photo); });
    // Every picture starts out selected, so pressing Next without touching the list takes the
    // whole folder.
    lvwFiles->chooseAll();
    // keepWorking() is asked last and just when names were left out; if it says no, the warning is
    // not shown.
    if (const QStringList leftOut = PicturesWithoutUtf8Names(folder); !leftOut.isEmpty() && keepWorking())
        ShowWarning("These picture files were left out, since their names are not valid UTF-8 and so "
                    "neither this wizard nor the editor can open them:\r\n\r\n" +
                    leftOut.join("\r\n") + "\r\n\r\nRename them to include them in the photo album.");

    m_progressLine->setText("*** Select files to add to the page and press Next ***");
    m_listButtons->setEnabled(true);
    // The page is already visible; showing it again is meant for its buttons, which were turned
    // off for the scan.
    ShowPage(Selection);
}

// Edits the description of the current picture in a modal dialog; without a current picture
// nothing happens.
void frmPhotoAlbumWiz::editDescription() {
    const auto photo = lvwFiles->currentPhoto();
    if (!photo)
        return;
    frmPhotoAlbumEdit editor(this);
    editor.Init(photo->description, imagesFolder() + photo->fileName);
    editor.exec();
    // Needs no test for Cancel: EditedDescription() then returns the description that Init was
    // given, so the old text is written back.
    lvwFiles->setCurrentDescription(editor.EditedDescription());
}

// Moves on to the layout page once at least one picture is selected. Each pass works out the
// columns anew and replaces a number typed on an earlier visit, because the selection may have
// changed.
void frmPhotoAlbumWiz::recommendLayout() {
    const std::vector<Photo> photos = lvwFiles->selectedPhotos();
    if (photos.empty()) {
        ShowWarning("The Photo Album Wizard cannot create a photo album page since no images files are "
                    "selected in the list.");
        return;
    }
    // A single selected picture among several may be an oversight, so the user is asked, with No
    // as the default. With one selected out of five the question appears; with one out of one
    // there is nothing more to select and it does not.
    if (photos.size() == 1 && lvwFiles->topLevelItemCount() > 1 &&
        !AskYesNo("One image file is currently selected and only selected image files will be included in "
                  "the photo album page.  Would you like to continue with your current selection or go back "
                  "to select more image files?",
                  Question::NoByDefault))
        return;
    txtColumns->setText(QString::number(RecommendedColumns(photos)));
    ShowPage(AlbumLayout);
}

// Two tests are needed because the number is rounded later. The first limits the typed value, so
// 25.4 is refused although it would round to 25. The second looks at the rounded count: 0.4 passes
// the first test but rounds to 0 columns, and is refused here.
bool frmPhotoAlbumWiz::checkColumns() {
    if (const double typed = LeadingNumber(txtColumns->text()); typed <= 0 || typed > MostColumns)
        return refuse("Please enter a value greater than 0 and less than or equal to 25.", txtColumns);
    return ColumnCount(txtColumns->text()) > 0 || refuse(NumberWanted(ColumnsCaption), txtColumns);
}

// Each step runs just when the one before it succeeded, and any failure leaves the form open with
// its entries, so the user can correct them and press Finish again.
void frmPhotoAlbumWiz::GeneratePhotoAlbum() {
    if (!checkColumns())
        return;
    const QString page =
        BuildPhotoAlbumPage(lvwFiles->selectedPhotos(), {.title = txtHeading->text(),
                                                         .pagePath = pagePath(),
                                                         .imagesFolder = imagesFolder(),
                                                         .columns = ColumnCount(txtColumns->text()),
                                                         .withDescriptions = chkUseDesc->isChecked()});
    // The file must be written before it is opened; if writing fails, the editor is not asked to
    // open anything.
    if (!Succeeded(WritePage(pagePath(), page)) || !Succeeded(Host().Plugin_OpenDocument(pagePath())))
        return;
    // Stored after the page has been written and opened, so an abandoned or failed run does not
    // change where the next one starts.
    Host().Plugin_SaveRegEntry(FileSetting, m_FileName);
    Host().Plugin_SaveRegEntry(PathSetting, m_Path);
    accept();
}
