#include "host/window/SidePane.h"

#include "host/HostFolders.h"
#include "host/Workspace.h"

namespace {

constexpr int KeyRole = Qt::UserRole;

void AddEntry(QTreeWidget* list, const char* icon, const QString& name, const QString& key, bool isCurrent) {
    auto* entry = new QTreeWidgetItem(list, {name});
    entry->setIcon(0, QIcon(IconFile(icon)));
    entry->setData(0, KeyRole, key);
    if (isCurrent)
        list->setCurrentItem(entry);
}

/// Selecting, not the mere arrival of the focus, is what chooses an entry.
void OnSelection(QTreeWidget* list, const std::function<void(const QString& key)>& handler) {
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list, [list, handler] {
        if (const QTreeWidgetItem* entry = list->selectedItems().value(0))
            handler(entry->data(0, KeyRole).toString());
    });
}

}  // namespace

SidePane::SidePane(Workspace& workspace) : QSplitter(Qt::Vertical), m_workspace(workspace) {
    addWidget(tvwProjects);
    addWidget(tvwConnections);
    setChildrenCollapsible(false);
    setStretchFactor(0, 3);
    setStretchFactor(1, 1);
    OnSelection(tvwProjects, [this](const QString& path) { onChosen(m_workspace.projects.open(path)); });
    OnSelection(tvwConnections,
                [this](const QString& name) { onChosen(m_workspace.connections.select(name)); });
}

void SidePane::refresh() {
    showProjects();
    showConnections();
}

void SidePane::showProjects() {
    const QSignalBlocker notAChoice(tvwProjects);
    tvwProjects->clear();
    const Projects& projects = m_workspace.projects;
    for (const QString& path : projects.paths())
        AddEntry(tvwProjects, "project", Projects::nameOf(path), path, path == projects.current());
}

void SidePane::showConnections() {
    const QSignalBlocker notAChoice(tvwConnections);
    tvwConnections->clear();
    const Connections& connections = m_workspace.connections;
    for (const DataConnection& connection : connections.all())
        AddEntry(tvwConnections, "database", connection.name, connection.name,
                 connection.name == connections.current().name);
}
