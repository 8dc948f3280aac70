#pragma once

#include "host/Plugin.h"
#include "platform/com/PluginTypes.h"

#include <QMainWindow>

class DocumentEditor;
class QTabWidget;
class SidePane;

/// The editor: a tab for each open document, the side pane, and menus that reach every listed member.
class EditorWindow : public QMainWindow {
public:
    EditorWindow(Workspace& workspace, Plugin plugin);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addFileMenu(const std::vector<MemberDescription>& members);
    void addEditMenu();
    void addMemberMenus(const std::vector<MemberDescription>& members);
    QAction* addCommand(QMenu* menu, const QString& text, const QString& icon, const QKeySequence& key,
                        const std::function<void()>& command);
    void addDocumentCommand(QMenu* menu, const QString& text, const QString& icon, const QKeySequence& key,
                            const std::function<void(DocumentEditor*)>& command);
    void addMember(QMenu* menu, const MemberDescription& member, CALLING_TYPES callingType);

    QList<DocumentEditor*> editors() const;
    DocumentEditor* currentEditor() const;
    /// Brings the tabs and the side pane up to date with the workspace.
    void refresh();
    void showNames();

    void openDocument();
    void openProject();
    bool save(DocumentEditor* editor);
    bool saveAs(DocumentEditor* editor);
    /// Says so when the document leaves its code page for UTF-8, which happens once.
    bool saveTo(DocumentEditor* editor, const QString& path);
    bool mayDiscard(DocumentEditor* editor);
    void closeDocument(DocumentEditor* editor);

    std::optional<QString> askForParameter(const QString& memberId);
    void runMember(const MemberDescription& member, CALLING_TYPES callingType);
    bool report(const Status& status);

    Workspace& m_workspace;
    Plugin m_plugin;
    QTabWidget* m_tabs;
    SidePane* m_sidePane;
    QToolBar* m_toolBar;
    QList<QAction*> m_documentCommands;
};
