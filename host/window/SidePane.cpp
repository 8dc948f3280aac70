/*
 * Stacks the project tree above the connection list. refresh() fills both from the workspace, and
 * what the user selects goes back to it, with results handed to onChosen.
 */
#include "host/window/SidePane.h"

#include "host/HostFolders.h"
#include "host/Workspace.h"

SidePane::SidePane(Workspace& workspace)
    : QSplitter(Qt::Vertical),
      m_workspace(workspace),
      tvwProjects(Named<ProjectTree>("tvwProjects", workspace.projects)) {
    addWidget(tvwProjects);
    addWidget(tvwConnections);
    setChildrenCollapsible(false);
    setStretchFactor(0, 3);
    setStretchFactor(1, 1);
    // The project tree calls this on failure only, so onChosen hears of a project when something
    // went wrong, but of a connection after every selection.
    tvwProjects->onFailure = [this](const Failure& failure) { onChosen(failure); };
    tvwProjects->onFileActivated = [this](const QString& path) { onFileActivated(path); };
    // Selecting, not the mere arrival of the focus, is what chooses an entry.
    connect(tvwConnections, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (const QTreeWidgetItem* entry = tvwConnections->selectedItems().value(0))
            onChosen(m_workspace.connections.select(entry->text(0)));
    });
}

void SidePane::refresh() {
    tvwProjects->refresh();
    showConnections();
}

void SidePane::showConnections() {
    // Clearing the list and marking the current connection both change the selection, which would
    // otherwise select a connection in the workspace again. The block lasts to the end of the
    // method.
    const QSignalBlocker notAChoice(tvwConnections);
    tvwConnections->clear();
    const Connections& connections = m_workspace.connections;
    for (const DataConnection& connection : connections.all()) {
        auto* entry = new QTreeWidgetItem(tvwConnections, {connection.name});
        entry->setIcon(0, QIcon(IconFile("database")));
        if (connection.name == connections.current().name)
            tvwConnections->setCurrentItem(entry);
    }
}
