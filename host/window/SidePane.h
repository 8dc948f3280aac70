#pragma once

#include "host/window/ProjectTree.h"
#include "platform/controls/Controls.h"
#include "platform/utility/Result.h"

#include <QSplitter>

class Workspace;

/// The lists from which the current project and the current data connection are chosen.
class SidePane : public QSplitter {
public:
    explicit SidePane(Workspace& workspace);

    /// Shows the workspace's lists anew.
    void refresh();

    /// Gets the result of each choice.
    std::function<void(const Status&)> onChosen;
    /// Gets the full path of a project's file that is to be opened.
    std::function<void(const QString& path)> onFileActivated;

private:
    void showConnections();

    Workspace& m_workspace;
    ProjectTree* tvwProjects;
    QTreeWidget* tvwConnections = ListView("tvwConnections", {"Data Connections"});
};
