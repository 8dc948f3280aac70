#pragma once

#include "host/Plugin.h"
#include "platform/com/PluginTypes.h"

#include <QMainWindow>

class DocumentEditor;
class DocumentTabs;
class EnvironmentSidebar;

/// The editor: a tab for each open document, the Environment sidebar, and menus that reach every listed
/// member.
class EditorWindow : public QMainWindow {
public:
    EditorWindow(Workspace& workspace, Plugin plugin);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void addFileMenu(const std::vector<MemberDescription>& members);
    void addEditMenu();
    void addMemberMenus(const std::vector<MemberDescription>& members);
    void addPublishChosen(QMenu* menu, const MemberDescription& publishWizard);
    QAction* addCommand(QMenu* menu, const QString& text, const QString& icon, const QKeySequence& key,
                        const std::function<void()>& command);
    void addDocumentCommand(QMenu* menu, const QString& text, const QString& icon, const QKeySequence& key,
                            const std::function<void(DocumentEditor*)>& command);
    void addMember(QMenu* menu, const MemberDescription& member, CALLING_TYPES callingType);

    /// Brings the tabs and the sidebar up to date with the workspace.
    void refresh();
    void showNames();

    void openDocument();
    void openProject();
    bool save(DocumentEditor* editor);
    bool saveAs(DocumentEditor* editor);
    /// Says so when the save changes the form of the file, which happens once.
    bool saveTo(DocumentEditor* editor, const QString& path);
    bool mayDiscard(DocumentEditor* editor);
    void closeDocument(DocumentEditor* editor);

    void runMember(const MemberDescription& member, CALLING_TYPES callingType);
    void startMember(const MemberDescription& member, CALLING_TYPES callingType, const QString& parameter);
    void publishChosenFiles();
    /// Makes the window active, with the keys in the current document.
    void giveKeysToDocument();
    bool report(const Status& status);

    Workspace& m_workspace;
    Plugin m_plugin;
    DocumentTabs* m_tabs;
    EnvironmentSidebar* m_sidebar;
    QToolBar* m_toolBar;
    QList<QAction*> m_documentCommands;
    std::optional<MemberDescription> m_publishWizard;
    QAction* m_publishChosen = nullptr;
};
