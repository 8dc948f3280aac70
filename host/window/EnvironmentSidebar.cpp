/*
 * Builds one tree with three root nodes and passes openings and choices to whatever owns the node:
 * the project branch, the SourceSafe branch, or the connection code here. Workspace state comes in
 * through refresh(), and a selection goes back out through chooseCurrent(), which reports a failed
 * choice by onFailure. The callbacks are called unchecked, so the owner has to set them before
 * events or refreshes can reach them.
 */
#include "host/window/EnvironmentSidebar.h"

#include "host/Workspace.h"
#include "host/window/SidebarNodes.h"
#include "platform/controls/Controls.h"
#include "platform/utility/Files.h"

#include <QContextMenuEvent>
#include <QMenu>

EnvironmentSidebar::EnvironmentSidebar(Workspace& workspace)
    : m_workspace(workspace),
      m_projects(AddNode(invisibleRootItem(), "project", "Projects"), workspace.projects),
      m_sourceSafe(AddNode(invisibleRootItem(), "bluefolder", "SourceSafe Projects")),
      m_connections(AddNode(invisibleRootItem(), "database", "Data Connections")) {
    setObjectName("tvwEnvironment");
    setHeaderLabel("Environment");
    setUniformRowHeights(true);
    setSelectionMode(ExtendedSelection);  // so that several files can be published
    expandAll();
    // Forwards when called instead of copying, because onFailure is still empty while this
    // constructor runs.
    m_projects.onFailure = [this](const Failure& failure) { onFailure(failure); };
    m_sourceSafe.onFailure = [this](const Failure& failure) { onFailure(failure); };

    // Selecting, not the mere arrival of the focus, is what chooses an entry. The selection changes before
    // the current node does, and a node may become selected without moving, so both are watched.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { chooseCurrent(); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this] { chooseCurrent(); });
    // Expanding a node from code emits this too, which is how a project opened by refresh() gets
    // its files listed.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        if (m_projects.holds(node))
            m_projects.opened(node);
        else if (m_sourceSafe.holds(node))
            m_sourceSafe.opened(node);
    });
    connect(this, &QTreeWidget::itemActivated, this, [this](const QTreeWidgetItem* node) {
        if (const QString path = node->data(0, FileRole).toString(); !path.isEmpty())
            onFileActivated(FindStoredPath(path));
    });
}

void EnvironmentSidebar::refresh() {
    m_projects.refresh();
    m_sourceSafe.refresh();
    showConnections();
}

QStringList EnvironmentSidebar::chosenFiles() const { return m_projects.filesOfCurrent(selectedItems()); }

void EnvironmentSidebar::chooseCurrent() {
    // Ctrl+click can deselect a node and leave it current, and that must not choose it.
    const QTreeWidgetItem* node = currentItem();
    if (!node || !node->isSelected())
        return;
    // Starts as a success, so a root node or a SourceSafe node, which has nothing to choose,
    // reports nothing.
    Status chosen;
    if (m_projects.holds(node)) {
        chosen = m_projects.choose(node);
    } else if (node->parent() == m_connections) {
        chosen = m_workspace.connections.select(node->text(0));
        showConnections();
    }
    if (!chosen)
        onFailure(chosen.failure());
}

void EnvironmentSidebar::showConnections() {
    const Connections& connections = m_workspace.connections;
    QStringList shown;
    for (int index = 0; index < m_connections->childCount(); ++index)
        shown << m_connections->child(index)->text(0);
    // The nodes are rebuilt only when the names or their order differ. Choosing B from A and B
    // leaves the names alike, so the node just clicked survives and only the bold type moves.
    if (shown != TextsOf(connections.all(), &DataConnection::name)) {
        QTreeWidgetItem entries;
        for (const DataConnection& connection : connections.all())
            AddNode(&entries, "database", connection.name);
        // Deleting the selected node can move the selection to another one, which chooseCurrent()
        // would take for the user's choice.
        const QSignalBlocker notAChoice(this);
        ReplaceChildren(m_connections, entries);
        m_connections->setExpanded(true);  // a new connection is in sight
    }
    for (int index = 0; index < m_connections->childCount(); ++index)
        ShowAsCurrent(m_connections->child(index),
                      m_connections->child(index)->text(0) == connections.current().name);
}

void EnvironmentSidebar::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu;
    menu.addAction("&Publish Chosen Files...", onPublishChosen)->setEnabled(!chosenFiles().isEmpty());
    menu.exec(event->globalPos());
}
