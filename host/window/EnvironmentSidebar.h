#pragma once

#include "host/window/ProjectBranch.h"
#include "host/window/SourceSafeBranch.h"

#include <QTreeWidget>

class Workspace;

/// The Environment sidebar: the user's projects, the linked SourceSafe projects and the data connections.
/// Choosing a project, or one of its files, or a connection makes it the current one, which is shown in bold.
class EnvironmentSidebar : public QTreeWidget {
public:
    explicit EnvironmentSidebar(Workspace& workspace);

    /// Shows the workspace's lists and the SourceSafe links anew.
    void refresh();
    /// Opens the SourceSafe project of that record, as the wizard has just linked it.
    void showLink(int number) { m_sourceSafe.show(number); }
    /// The files of the current project that are selected, by their paths within its folder.
    QStringList chosenFiles() const;

    std::function<void(const Failure&)> onFailure;
    /// Gets the full path of a file that was double-clicked, or chosen with Enter.
    std::function<void(const QString& path)> onFileActivated;
    /// The chosen files are to be published; a context menu offers it.
    std::function<void()> onPublishChosen;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void chooseCurrent();
    void showConnections();

    Workspace& m_workspace;
    // In the order of their nodes
    ProjectBranch m_projects;
    SourceSafeBranch m_sourceSafe;
    QTreeWidgetItem* m_connections;
};
