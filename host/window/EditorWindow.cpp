#include "host/window/EditorWindow.h"

#include "host/HostAutomation.h"
#include "host/HostFolders.h"
#include "host/Workspace.h"
#include "host/window/DocumentEditor.h"
#include "host/window/EnvironmentSidebar.h"
#include "platform/com/Picture.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FileDialogs.h"
#include "platform/utility/Paths.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

namespace {

constexpr const char* FilterMenu = "&Tools";
constexpr int DocumentFilters = FileFilter::WebPages | FileFilter::AllFiles;

/// The plug-in leaves its "Hidden" members for the host to place.
QString MenuFor(const MemberDescription& member) {
    static const QStringList projectMembers{"ProjectWizard", "PublishWizard", "SourceSafeWizard",
                                            "SynchronizationWizard"};
    if (projectMembers.contains(member.id))
        return "&Project";
    if (member.id == "ConnectionWizard" || member.category == "Data Wizard")
        return "&Data";
    if (member.category != "Hidden")
        return "&Wizards";
    return member.makesNewDocument ? "" : FilterMenu;
}

int ShowMessage(QWidget* owner, const QString& text, QMessageBox::StandardButtons buttons,
                QMessageBox::Icon icon = QMessageBox::Warning) {
    QMessageBox box(icon, "Hexlume", {}, buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    return box.exec();
}

}  // namespace

EditorWindow::EditorWindow(Workspace& workspace, Plugin plugin)
    : m_workspace(workspace),
      m_plugin(std::move(plugin)),
      m_tabs(Named<QTabWidget>("tabDocuments")),
      m_sidebar(new EnvironmentSidebar(workspace)),
      m_toolBar(addToolBar("Standard")) {
    setObjectName("Editor");
    setContextMenuPolicy(Qt::NoContextMenu);
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize({18, 18});
    m_tabs->setDocumentMode(true);
    m_tabs->setTabsClosable(true);
    statusBar();  // it shows the description of the member under the pointer

    auto* panes = new QSplitter;
    panes->addWidget(m_sidebar);
    panes->addWidget(m_tabs);
    panes->setStretchFactor(1, 1);
    panes->setSizes({CharactersWide(this, 36), CharactersWide(this, 130)});
    setCentralWidget(panes);
    resize(CharactersWide(this, 166), LinesHigh(this, 46));

    const std::vector<MemberDescription> members = m_plugin.members();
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
            [this](int tab) { closeDocument(editors().at(tab)); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        m_workspace.setCurrent(currentEditor() ? &currentEditor()->source() : nullptr);
        showNames();
    });
    refresh();
}

// Menus

QAction* EditorWindow::addCommand(QMenu* menu, const QString& text, const QString& icon,
                                  const QKeySequence& key, const std::function<void()>& command) {
    QAction* action = menu->addAction(text, key, this, command);
    if (!icon.isEmpty()) {
        action->setIcon(QIcon(IconFile(icon)));
        m_toolBar->addAction(action);
    }
    return action;
}

void EditorWindow::addDocumentCommand(QMenu* menu, const QString& text, const QString& icon,
                                      const QKeySequence& key,
                                      const std::function<void(DocumentEditor*)>& command) {
    m_documentCommands << addCommand(menu, text, icon, key, [this, command] { command(currentEditor()); });
}

void EditorWindow::addMember(QMenu* menu, const MemberDescription& member, CALLING_TYPES callingType) {
    QAction* action = menu->addAction(PictureToIcon(member.icon), member.name + "...", this,
                                      [this, member, callingType] { runMember(member, callingType); });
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
    std::ranges::stable_sort(byCategory, std::greater(), &MemberDescription::category);
    for (const QString title : {"&Wizards", "&Project", "&Data", FilterMenu}) {
        QMenu* menu = menuBar()->addMenu(title);
        QString category;
        for (const MemberDescription& member : byCategory) {
            if (MenuFor(member) != title)
                continue;
            if (std::exchange(category, member.category) != member.category && !menu->isEmpty())
                menu->addSeparator();
            addMember(menu, member, CT_NORMAL);
            if (member.id == "PublishWizard")
                addPublishChosen(menu, member);
        }
    }
}

void EditorWindow::addPublishChosen(QMenu* menu, const MemberDescription& publishWizard) {
    m_publishWizard = publishWizard;
    m_publishChosen = menu->addAction(PictureToIcon(publishWizard.icon), "Publish Chosen Files...", this,
                                      [this] { publishChosenFiles(); });
    m_publishChosen->setObjectName("PublishChosenFiles");
    m_publishChosen->setStatusTip("Publishes the files that are selected in the current project.");
    m_publishChosen->setEnabled(false);
    connect(m_sidebar, &QTreeWidget::itemSelectionChanged, m_publishChosen,
            [this] { m_publishChosen->setEnabled(!m_sidebar->chosenFiles().isEmpty()); });
}

// Tabs

QList<DocumentEditor*> EditorWindow::editors() const {
    QList<DocumentEditor*> all;
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        all << static_cast<DocumentEditor*>(m_tabs->widget(tab));
    return all;
}

DocumentEditor* EditorWindow::currentEditor() const {
    return static_cast<DocumentEditor*>(m_tabs->currentWidget());
}

// The tabs stand in the order of the workspace's documents, and new documents come last.
void EditorWindow::refresh() {
    const Document* current = m_workspace.current();
    for (DocumentEditor* editor : editors())
        editor->refresh();
    while (m_tabs->count() < std::ssize(m_workspace.documents())) {
        auto* editor = new DocumentEditor(*m_workspace.documents()[m_tabs->count()]);
        connect(editor, &DocumentEditor::modificationChanged, this, [this] { showNames(); });
        m_tabs->addTab(editor, {});
    }
    for (DocumentEditor* editor : editors()) {
        if (&editor->source() == current) {
            m_tabs->setCurrentWidget(editor);
            editor->setFocus();
        }
    }
    m_sidebar->refresh();
    showNames();
}

void EditorWindow::showNames() {
    for (DocumentEditor* editor : editors()) {
        const QString name = QString(editor->source().name()).replace(u'&', "&&");
        m_tabs->setTabText(m_tabs->indexOf(editor), editor->isModified() ? name + " *" : name);
        m_tabs->setTabToolTip(m_tabs->indexOf(editor), editor->source().path());
    }
    const DocumentEditor* editor = currentEditor();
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
    showNames();
    return saved;
}

bool EditorWindow::saveTo(DocumentEditor* editor, const QString& path) {
    editor->store();
    const QString change = editor->source().changeOfForm(GetFileName(path));
    if (!report(editor->saveAs(path)))
        return false;
    if (!change.isEmpty())
        ShowMessage(this, change, QMessageBox::Ok, QMessageBox::Information);
    return true;
}

bool EditorWindow::mayDiscard(DocumentEditor* editor) {
    if (!editor->isModified())
        return true;
    m_tabs->setCurrentWidget(editor);
    const int answer = ShowMessage(this, QString("Save the changes to %1?").arg(editor->source().name()),
                                   QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save(editor));
}

void EditorWindow::closeDocument(DocumentEditor* editor) {
    if (!mayDiscard(editor))
        return;
    const Document* document = &editor->source();
    m_tabs->removeTab(m_tabs->indexOf(editor));
    delete editor;
    m_workspace.closeDocument(document);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    event->setAccepted(isEnabled() &&
                       std::ranges::all_of(editors(), [this](auto* editor) { return mayDiscard(editor); }));
}

// Members

std::optional<QString> EditorWindow::askForParameter(const QString& memberId) {
    if (memberId == "RTF2HTML")
        return ShowOpenDialog(this, {.title = "Convert RTF File",
                                     .folder = m_workspace.folderInUse(),
                                     .filterText = "Rich Text Files (*.rtf)",
                                     .filterSet = FileFilter::AllFiles});
    if (memberId == "SourceSafeWizard")
        return QString("0");  // a new link
    if (memberId == "AutoBackup") {
        const auto folder = ShowFolderDialog(this);
        return folder ? std::optional(AsFolder(*folder)) : std::nullopt;
    }
    return QString();
}

void EditorWindow::runMember(const MemberDescription& member, CALLING_TYPES callingType) {
    if (const auto parameter = askForParameter(member.id))
        startMember(member, callingType, *parameter);
}

// The list that the Publish wizard takes from its host: the number of files, then their paths, each after a
// NUL.
void EditorWindow::publishChosenFiles() {
    const QStringList files = m_sidebar->chosenFiles();
    if (m_publishWizard && !files.isEmpty())
        startMember(*m_publishWizard, CT_NORMAL,
                    QString::number(files.size()) + QChar(u'\0') + files.join(QChar(u'\0')));
}

void EditorWindow::startMember(const MemberDescription& member, CALLING_TYPES callingType,
                               const QString& parameter) {
    m_workspace.parameter = parameter;
    m_workspace.callingType = callingType;
    for (DocumentEditor* editor : editors())
        editor->store();

    // A filter's window is modeless: what was typed while it ran would be overwritten.
    setEnabled(MenuFor(member) != FilterMenu);
    const Result<bool> started =
        m_plugin.start(member.id, m_workspace, MakeDispatch(HostMembers(m_workspace)));
    setEnabled(true);
    refresh();
    if (!started)
        report(started.failure());
    else if (*started && member.id == "SourceSafeWizard")
        m_sidebar->showLink(m_workspace.parameter.toInt());  // the number of the link's record
}
