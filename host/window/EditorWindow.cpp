/*
 * Joins the workspace to the window that shows it: commands and the sidebar change the workspace,
 * then refresh brings tabs, sidebar, title and command states in line. In the other direction, a
 * change of tab sets the workspace's current document. The member menus are built from the
 * plugin's list, and each run goes through startMember, which stores the boxes' state, runs the
 * member and shows the result. Closing asks mayDiscard first, and a cancelled or failed save keeps
 * the document open.
 */
#include "host/window/EditorWindow.h"

#include "host/HostAutomation.h"
#include "host/HostFolders.h"
#include "host/MemberIds.h"
#include "host/Workspace.h"
#include "host/window/DocumentEditor.h"
#include "host/window/DocumentTabs.h"
#include "host/window/EnvironmentSidebar.h"
#include "host/window/KnownMembers.h"
#include "platform/com/Picture.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FileDialogs.h"
#include "platform/utility/Paths.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

constexpr int DocumentFilters = FileFilter::WebPages | FileFilter::AllFiles;

int ShowMessage(QWidget* owner, const QString& text, QMessageBox::StandardButtons buttons,
                QMessageBox::Icon icon = QMessageBox::Warning) {
    QMessageBox box(icon, "Hexlume", {}, buttons, owner);
    // Set before the text, so that a file name or reason containing markup is shown as it is
    // written.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    return box.exec();
}

}  // namespace

EditorWindow::EditorWindow(Workspace& workspace, Plugin plugin)
    : m_workspace(workspace),
      m_plugin(std::move(plugin)),
      m_tabs(new DocumentTabs),
      m_sidebar(new EnvironmentSidebar(workspace)),
      m_toolBar(addToolBar("Standard")) {
    setObjectName("Editor");
    // Otherwise a right click brings up Qt's own menu, from which the tool bar can be hidden.
    setContextMenuPolicy(Qt::NoContextMenu);
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize({18, 18});
    statusBar();  // it shows the description of the member under the pointer

    auto* panes = new QSplitter;
    panes->addWidget(m_sidebar);
    panes->addWidget(m_tabs);
    // Extra width goes to the tabs when the window grows; the sidebar keeps its own.
    panes->setStretchFactor(1, 1);
    panes->setSizes({CharactersWide(this, 36), CharactersWide(this, 130)});
    setCentralWidget(panes);
    resize(CharactersWide(this, 166), LinesHigh(this, 46));

    const std::vector<MemberDescription> members = m_plugin.members();
    // The order of these calls is the order of the menus, and of the buttons that they add to the
    // tool bar.
    addFileMenu(members);
    addEditMenu();
    addMemberMenus(members);

    m_sidebar->onFailure = [this](const Failure& failure) { report(failure); };
    m_sidebar->onFileActivated = [this](const QString& path) {
        if (report(m_workspace.openDocument(path)))
            refresh();
    };
    m_sidebar->onPublishChosen = [this] { publishChosenFiles(); };
    connect(m_tabs, &QTabWidget::tabCloseRequested, this,
            [this](int tab) { closeDocument(m_tabs->editors().at(tab)); });
    // This also fires when a tab is removed, so the workspace moves on to the neighbouring
    // document, or to null after the last tab, before closeDocument frees the old one.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        m_workspace.setCurrent(m_tabs->current() ? &m_tabs->current()->source() : nullptr);
        showNames();
    });
    // Documents may have been opened before the window was made. This comes after the connections
    // and menus, because it changes the current tab and sets which commands are enabled.
    refresh();
}

// Menus

QAction* EditorWindow::addCommand(QMenu* menu, const QString& text, const QString& icon,
                                  const QKeySequence& key, const std::function<void()>& command) {
    QAction* action = menu->addAction(text, key, this, command);
    // Only a command with an icon gets a button; the others are in the menu alone.
    if (!icon.isEmpty()) {
        action->setIcon(QIcon(IconFile(icon)));
        m_toolBar->addAction(action);
    }
    return action;
}

// The tab is looked up when the command is chosen, not when the menu is built. The command may use
// its editor unchecked, because showNames disables these actions while there is no tab.
void EditorWindow::addDocumentCommand(QMenu* menu, const QString& text, const QString& icon,
                                      const QKeySequence& key,
                                      const std::function<void(DocumentEditor*)>& command) {
    m_documentCommands << addCommand(menu, text, icon, key, [this, command] { command(m_tabs->current()); });
}

// The action keeps its own copy of the member, since the list it comes from is gone once the
// constructor ends.
void EditorWindow::addMember(QMenu* menu, const MemberDescription& member, CALLING_TYPES callingType) {
    QAction* action = menu->addAction(PictureToIcon(member.icon), member.name + "...", this,
                                      [this, member, callingType] { runMember(member, callingType); });
    // A member that makes new documents can be in two menus; the prefix keeps the two actions'
    // names apart.
    action->setObjectName(callingType == CT_NORMAL ? member.id : "New" + member.id);
    action->setStatusTip(member.description);
}

void EditorWindow::addFileMenu(const std::vector<MemberDescription>& members) {
    QMenu* menu = menuBar()->addMenu("&File");
    addCommand(menu, "&New", "new", QKeySequence::New, [this] {
        m_workspace.newDocument();
        refresh();
    });
    QMenu* wizards = menu->addMenu("New from &Wizard");
    for (const MemberDescription& member : members)
        if (member.makesNewDocument)
            addMember(wizards, member, CT_NEWDOCUMENTDIALOG);
    addCommand(menu, "&Open...", "open", QKeySequence::Open, [this] { openDocument(); });
    addCommand(menu, "Open &Project...", {}, {}, [this] { openProject(); });
    menu->addSeparator();
    addDocumentCommand(menu, "&Save", "save", QKeySequence::Save,
                       [this](DocumentEditor* editor) { save(editor); });
    addDocumentCommand(menu, "Save &As...", {}, QKeySequence::SaveAs,
                       [this](DocumentEditor* editor) { saveAs(editor); });
    addDocumentCommand(menu, "&Close", {}, Qt::CTRL | Qt::Key_W,
                       [this](DocumentEditor* editor) { closeDocument(editor); });
    menu->addSeparator();
    addCommand(menu, "E&xit", {}, Qt::CTRL | Qt::Key_Q, [this] { close(); });
}

void EditorWindow::addEditMenu() {
    QMenu* menu = menuBar()->addMenu("&Edit");
    m_toolBar->addSeparator();
    addDocumentCommand(menu, "&Undo", "undo", QKeySequence::Undo, &DocumentEditor::undo);
    addDocumentCommand(menu, "&Redo", "redo", QKeySequence::Redo, &DocumentEditor::redo);
    menu->addSeparator();
    m_toolBar->addSeparator();
    addDocumentCommand(menu, "Cu&t", "cut", QKeySequence::Cut, &DocumentEditor::cut);
    addDocumentCommand(menu, "&Copy", "copy", QKeySequence::Copy, &DocumentEditor::copy);
    addDocumentCommand(menu, "&Paste", "paste", QKeySequence::Paste, &DocumentEditor::paste);
    addDocumentCommand(menu, "Select &All", {}, QKeySequence::SelectAll, &DocumentEditor::selectAll);
}

void EditorWindow::addMemberMenus(const std::vector<MemberDescription>& members) {
    std::vector<MemberDescription> byCategory = members;
    // Categories run in descending order, and the stable sort leaves the members of one category
    // in the plugin's order.
    std::ranges::stable_sort(byCategory, std::greater(), &MemberDescription::category);
    for (const QString title : {"&Wizards", "&Project", "&Data", FilterMenu}) {
        QMenu* menu = menuBar()->addMenu(title);
        QString category;
        for (const MemberDescription& member : byCategory) {
            if (MenuFor(member) != title)
                continue;
            // The exchange stands first so that the category is noted even while the menu is
            // empty. For members of categories B, B and A, the first finds an empty menu, the
            // second the same category, and only the third gets a separator before it.
            if (std::exchange(category, member.category) != member.category && !menu->isEmpty())
                menu->addSeparator();
            addMember(menu, member, CT_NORMAL);
            if (member.id == MemberId::PublishWizard)
                addPublishChosen(menu, member);
        }
    }
}

void EditorWindow::addPublishChosen(QMenu* menu, const MemberDescription& publishWizard) {
    // Kept for publishChosenFiles, which the sidebar can call too and which does nothing while
    // this is unset.
    m_publishWizard = publishWizard;
    m_publishChosen = menu->addAction(PictureToIcon(publishWizard.icon), "Publish Chosen Files...", this,
                                      [this] { publishChosenFiles(); });
    m_publishChosen->setObjectName("PublishChosenFiles");
    m_publishChosen->setStatusTip("Publishes the files that are selected in the current project.");
    // Nothing is chosen yet; from here on each change of the sidebar's selection decides.
    m_publishChosen->setEnabled(false);
    connect(m_sidebar, &QTreeWidget::itemSelectionChanged, m_publishChosen,
            [this] { m_publishChosen->setEnabled(!m_sidebar->chosenFiles().isEmpty()); });
}

// Tabs

void EditorWindow::refresh() {
    // The tabs come first, because showNames takes the title from whichever tab is then current.
    m_tabs->showDocuments(m_workspace);
    m_sidebar->refresh();
    showNames();
}

// Needed after whatever may change the current tab or a document's name. The tabs' own showNames
// covers only their labels and tool tips, not the title or the commands.
void EditorWindow::showNames() {
    m_tabs->showNames();
    const DocumentEditor* editor = m_tabs->current();
    setWindowTitle(editor ? editor->source().name() + " - Hexlume" : "Hexlume");
    for (QAction* command : m_documentCommands)
        command->setEnabled(editor != nullptr);
}

// Files

bool EditorWindow::report(const Status& status) {
    if (!status)
        ShowMessage(this, status.reason(), QMessageBox::Ok);
    return static_cast<bool>(status);
}

void EditorWindow::openDocument() {
    const auto path = ShowOpenDialog(
        this, {.title = "Open", .folder = m_workspace.folderInUse(), .filterSet = DocumentFilters});
    // For a file that is open already this succeeds too, and refresh then brings its tab to the
    // front. After a failure the workspace is as it was, so there is nothing to refresh.
    if (path && report(m_workspace.openDocument(*path)))
        refresh();
}

void EditorWindow::openProject() {
    const auto path = ShowOpenDialog(this, {.title = "Open Project",
                                            .folder = m_workspace.folderInUse(),
                                            .filterText = "Hexlume Projects (*.hxp)"});
    if (path && report(m_workspace.projects.open(*path)))
        refresh();
}

bool EditorWindow::save(DocumentEditor* editor) {
    const QString path = editor->source().path();
    // A document without a path has no file to write to yet, so Save asks for one.
    return path.isEmpty() ? saveAs(editor) : saveTo(editor, path);
}

bool EditorWindow::saveAs(DocumentEditor* editor) {
    const QString name = editor->source().name();
    const auto path = ShowSaveDialog(this, {.title = "Save As",
                                            .fileName = name,
                                            .folder = m_workspace.folderInUse(),
                                            .filterSet = DocumentFilters,
                                            .defaultExtension = GetFileExtension(name)});
    const bool saved = path && saveTo(editor, *path);
    // The document may have a new name. A document that had no changes sends no
    // modificationChanged when it is saved, and that signal would not renew the window's title
    // anyway.
    showNames();
    return saved;
}

bool EditorWindow::saveTo(DocumentEditor* editor, const QString& path) {
    editor->store();
    // Asked for before the write but shown only after it has succeeded, so a failed save gives one
    // message and not two.
    const QString change = editor->source().changeOfForm(GetFileName(path));
    if (!report(editor->saveAs(path)))
        return false;
    if (!change.isEmpty())
        ShowMessage(this, change, QMessageBox::Ok, QMessageBox::Information);
    return true;
}

// True means that the document may go: it had no changes, they were saved, or the user gave them
// up.
bool EditorWindow::mayDiscard(DocumentEditor* editor) {
    if (!editor->isModified())
        return true;
    // Brings the document into view, so that the user sees what the question is about.
    m_tabs->setCurrentWidget(editor);
    const int answer = ShowMessage(this, QString("Save the changes to %1?").arg(editor->source().name()),
                                   QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Choosing Save is not enough: if the write fails or the Save As dialog is cancelled, save
    // returns false and the document stays.
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save(editor));
}

void EditorWindow::closeDocument(DocumentEditor* editor) {
    if (!mayDiscard(editor))
        return;
    // Taken now, because the editor that leads to the document is deleted next. The editor refers
    // to the document, so it has to go before the workspace frees it.
    const Document* document = &editor->source();
    m_tabs->remove(editor);
    m_workspace.closeDocument(document);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // A disabled window has a filter running and refuses to close. Otherwise the questions stop at
    // the first refusal: with three changed documents and Cancel at the second, the third is not
    // asked about and all three tabs stay.
    event->setAccepted(isEnabled() && std::ranges::all_of(m_tabs->editors(), [this](auto* editor) {
                           return mayDiscard(editor);
                       }));
}

// Members

void EditorWindow::runMember(const MemberDescription& member, CALLING_TYPES callingType) {
    // When no parameter comes back, nothing is stored and the member is not started.
    if (const auto parameter = AskForParameter(this, member.id, m_workspace.folderInUse()))
        startMember(member, callingType, *parameter);
}

void EditorWindow::publishChosenFiles() {
    const QStringList files = m_sidebar->chosenFiles();
    // The menu action is disabled while no file is chosen, but the sidebar calls this directly, so
    // both conditions are checked here.
    if (m_publishWizard && !files.isEmpty())
        startMember(*m_publishWizard, CT_NORMAL, PublishListParameter(files));
}

void EditorWindow::startMember(const MemberDescription& member, CALLING_TYPES callingType,
                               const QString& parameter) {
    // The member gets these two through the workspace, so they must be set before it starts.
    m_workspace.parameter = parameter;
    m_workspace.callingType = callingType;
    // The member works on the documents and not on the boxes, so every tab, not just the current
    // one, hands over its selection first.
    for (DocumentEditor* editor : m_tabs->editors())
        editor->store();

    // A filter's window is modeless: what was typed while it ran would be overwritten.
    setEnabled(MenuFor(member) != FilterMenu);
    const Result<bool> started =
        m_plugin.start(member.id, m_workspace, MakeDispatch(HostMembers(m_workspace)));
    // Comes before refresh, which gives the current editor the focus; a disabled widget cannot
    // take it.
    setEnabled(true);
    // Done after a failure as well, since the member may have changed documents before it failed.
    refresh();
    // There are three outcomes: a failure is reported, false ends quietly, and true needs a
    // further step only for the one wizard. Its record number is read back from the parameter set
    // above, so that must not be cleared before this.
    if (!started)
        report(started.failure());
    else if (*started && member.id == MemberId::SourceSafeWizard)
        m_sidebar->showLink(m_workspace.parameter.toInt());  // the number of the link's record
    // Last, because a message box shown by report would take the focus away again.
    giveKeysToDocument();
}

// Where no window manager hands the keys back when the member's windows close, what the user types next would
// go nowhere. Disabling the window while the member ran has taken the focus from the document too.
void EditorWindow::giveKeysToDocument() {
    activateWindow();
    if (DocumentEditor* editor = m_tabs->current())
        editor->setFocus();
}
