#pragma once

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

private:
    void showProjects();
    void showConnections();

    Workspace& m_workspace;
    QTreeWidget* tvwProjects = ListView("tvwProjects", {"Projects"});
    QTreeWidget* tvwConnections = ListView("tvwConnections", {"Data Connections"});
};
