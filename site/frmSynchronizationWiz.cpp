/*
 * Compares a project's file list with its folder in two scans, lets the user pick from each
 * result, and applies both picks in one go. Leaving the Intro or Extensions page opens the
 * project, turns the page and fills that page's list. The scans store their results in m_missing
 * and m_new, whose order matches the rows shown, and finish() uses the selected rows to pick from
 * them. Within this form the project is changed in finish() alone, so leaving earlier keeps the
 * project file as it was.
 */
#include "site/frmSynchronizationWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/controls/ListSelection.h"
#include "platform/utility/Text.h"
#include "site/SiteSettings.h"

#include <QStringListModel>

namespace {

// Prepares the view that ShowFiles later fills. The model is a child of the list and is freed with
// it. It is set before the selection mode because setModel gives a view a new selection model.
Item FileList(const QString& title, QTreeView* list, const QString& suffix) {
    list->setModel(new QStringListModel(list));
    list->setHeaderHidden(true);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setAccessibleName(title);
    MakeMultiSelectList(list);
    return Group{title, WithSelectButtons(list, suffix)};
}

/// By their full paths, all selected.
void ShowFiles(QTreeView* list, const QString& folder, QStringList paths) {
    // No separator is added, so a folder must end with its own: "site/" and "a.htm" give
    // "site/a.htm". The paths are a copy, which leaves the caller's relative ones unchanged.
    for (QString& path : paths)
        path = folder + path;
    // The cast holds because FileList gave the view this kind of model, so a list must pass
    // through FileList first. Replacing the strings resets the model and drops the selection,
    // hence selectAll() afterwards.
    static_cast<QStringListModel*>(list->model())->setStringList(paths);
    list->selectAll();
}

}  // namespace

frmSynchronizationWiz::frmSynchronizationWiz()
    : WizardForm("frmSynchronizationWiz", "Synchronization Wizard") {
    addIntroPage();
    addScanPages();
    addCompletePage();
    // The box is filled before a page is shown, and unload() hands its text back to the settings.
    txtExt->setText(LoadSearchExtensions(Host()));
    ShowPage(Intro);
}

void frmSynchronizationWiz::addIntroPage() {
    addPage(
        Intro,
        {.title = "Synchronization Wizard Description",
         .description = "Discover what the wizard offers and press the Next button to begin synchronization.",
         .buttons = Next,
         .focus = cmdNext},
        BesideIntroPicture(
            "synchrowiz.jpg",
            Column{Note{"The Synchronization Wizard compares the files in a project with the files in the "
                        "project's default directory structure.  It searches for the following two "
                        "things:"},
                   Indented{Note{"1.  Files listed in the project which no longer exist within the project "
                                 "directory structure.  These files can be removed from the project file "
                                 "listing."}},
                   Indented{Note{"2.  Files contained within the project directory structure which do not "
                                 "appear in the project file list.  You can automatically add any files "
                                 "found to the project."}},
                   Note{"The wizard will not make any permanent changes to the project until you have "
                        "completed all of the steps in the wizard and have pressed the Finish button."},
                   Paragraph("lblProject", "Press the Next button to scan the project '" +
                                               Host().Plugin_CurrentProjectName() + "'...")}));
}

void frmSynchronizationWiz::addScanPages() {
    // This page and the NewFiles page name no buttons of their own. next() enables Previous and
    // Next once the scan has returned, and previous() does so when the user comes back.
    addPage(MissingFiles,
            {.title = "Step 1 - Non-Existant Project Files Search",
             .description = "Find project files which are no longer on your hard drive."},
            Column{Note{"The wizard is looking for files listed in the project which no longer exist within "
                        "the project directory structure."},
                   Fields{{"Progress", BarWithCaption(pbProgressBar, lblPercent)}}, lblStatus1,
                   FileList("Non-Existant Files", lvwFiles1, "1")});

    addPage(
        Extensions,
        {.title = "Step 2 - New Project Files Search",
         .description = "Enter file extensions for which to scan.",
         .buttons = Previous | Next,
         .focus = txtExt},
        Column{Note{"The selected files (if any) are marked for removal from the project once the wizard "
                    "is completed and the Finish button is pressed."},
               Note{"The next step in the synchronization process is to scan within the project directory "
                    "structure for files not currently listed in the project.  You can specify the types "
                    "of files to search for by modifying the file types textbox below."},
               ExtensionsField(txtExt)});

    addPage(NewFiles,
            {.title = "Step 2 - New Project Files Search Continued",
             .description = "Find non-project files that lie within the project's directory structure."},
            Column{Note{"The wizard is looking for files contained within the project directory structure "
                        "which do not appear in the project file listing."},
                   lblStatus2, FileList("Files Not Currently in the Project", lvwFiles2, "2")});
}

void frmSynchronizationWiz::addCompletePage() {
    addPage(Complete,
            {.title = "Synchronization Complete",
             .description = "Press the Finish button to complete synchronization.",
             .buttons = Previous | Finish,
             .focus = cmdFinish},
            Column{Note{"The selected files (if any) have been marked for addition into the project file "
                        "listing once the Finish button is pressed."},
                   Note{"You have completed all the steps necessary to gather information for the "
                        "Synchronization Wizard.  Press the Cancel button to abort making changes to the "
                        "project.  If you would like to make the marked file addition/removals from the "
                        "project, press the Finish button.  The project will be reloaded in Hexlume to "
                        "reflect the changes."}});
}

// The two pages tested here are those followed by a scan; the others just turn the page. The
// project is opened before the page turns, so a failure leaves the user where they were.
void frmSynchronizationWiz::next() {
    if (step() != Intro && step() != Extensions)
        return WizardForm::next();
    const Result<ProjectFile> project = ProjectFile::open(Host().Plugin_CurrentProjectFile());
    if (!Succeeded(project))
        return;
    // From here step() gives the new page: coming from Intro (0) it is MissingFiles (1), and
    // coming from Extensions (2) it is NewFiles (3).
    WizardForm::next();
    if (step() == MissingFiles)
        listMissingFiles(*project);
    else
        listNewFiles(*project);
    enableButtons(Previous | Next);
}

// Going back does not scan again, so a list keeps its rows and selection. Going forward again from
// Intro or Extensions does scan, and selects all rows anew.
void frmSynchronizationWiz::previous() {
    WizardForm::previous();
    if (step() == MissingFiles || step() == NewFiles)
        enableButtons(Previous | Next);
}

void frmSynchronizationWiz::showPercent(int percent) {
    pbProgressBar->setValue(percent);  // which keeps its value when there is more than the whole
    // Reading the value back from the bar keeps the two in step: if the bar stands at 95 and is
    // given a percentage above its maximum, the label says 95% as well.
    lblPercent->setText(QString::number(pbProgressBar->value()) + u'%');
}

void frmSynchronizationWiz::listMissingFiles(const ProjectFile& project) {
    showPercent(0);
    // Emptied first, so that rows of an earlier scan are not on show while this one runs.
    ShowFiles(lvwFiles1, {}, {});
    m_missing = ScanMissingFiles(project, [this](const ProjectEntry& entry, int percent) {
        // The answer of keepWorking goes back to the scan as the callback's result, which is how a
        // Cancel pressed meanwhile can reach it.
        return keepWorking([&] {
            // An entry without a path leaves the previous name on show, but still moves the
            // percentage.
            if (!entry.relativePath.isEmpty())
                lblStatus1->setText("Looking for " + entry.relativePath);
            showPercent(percent);
        });
    });

    // Built in the order of m_missing, so that row n of the list stands for element n. Sorting or
    // filtering one without the other would make finish() remove the wrong entries.
    QStringList paths;
    for (const ProjectEntry& entry : m_missing)
        paths << entry.relativePath;
    ShowFiles(lvwFiles1, project.folder(), paths);
    showPercent(100);
    lblPercent->setText("Complete");
    lblStatus1->setText("*** Select files to remove from project and press Next ***");
}

void frmSynchronizationWiz::listNewFiles(const ProjectFile& project) {
    ShowFiles(lvwFiles2, {}, {});
    const auto scan = ScanNewFiles(project, Trim(txtExt->text()), [&](const QString& path) {
        return keepWorking([&] { lblStatus2->setText("Looking for " + project.folder() + path); });
    });
    // Without a result the list stays empty and the prompt to select files is not shown.
    if (!scan)
        return;
    m_new = scan->files;
    ShowFiles(lvwFiles2, project.folder(), m_new);
    lblStatus2->setText("*** Select files to add to the project and press Next ***");
    // Comes last, so the warning appears over a list that is already filled.
    if (!scan->leftOut.isEmpty())
        ShowWarning(LeftOutMessage(*scan));
}

void frmSynchronizationWiz::finish() {
    // Removals and additions go into one call. If it fails, the form stays open with both
    // selections intact; the host reloads the project only after the change has succeeded.
    if (!Succeeded(ApplySynchronization(Host().Plugin_CurrentProjectFile(), SelectedOf(m_missing, lvwFiles1),
                                        SelectedOf(m_new, lvwFiles2))))
        return;
    Host().Plugin_CurrentProjectReload();
    accept();
}

void frmSynchronizationWiz::unload() { SaveSearchExtensions(Host(), txtExt->text()); }
