/*
 * Keeps one node per project under the root, in the order of the project list, and fills it with
 * folders and files when it is expanded. refresh() compares the revision and current project it
 * last showed with those of the list to find what to redo, while choose() works the other way and
 * opens the project that a node belongs to. The roles stored in the nodes tie them to their paths.
 */
#include "host/window/ProjectBranch.h"

#include "host/Projects.h"
#include "host/window/SidebarNodes.h"
#include "platform/records/ProjectFile.h"
#include "platform/utility/Paths.h"

namespace {

/// Empty for a node outside every project.
QString ProjectOf(const QTreeWidgetItem* node) {
    for (; node; node = node->parent())
        if (const QString path = node->data(0, ProjectRole).toString(); !path.isEmpty())
            return path;
    return {};
}

/// The node of a folder, made with its parents when it is first needed.
QTreeWidgetItem* FolderNode(QHash<QString, QTreeWidgetItem*>& nodes, const QString& folder) {
    // The map must already hold the empty folder, since that is where the recursion stops. For
    // "a/b/" the path is "a/b", so the node "b" goes under the node of "a/", which is made first
    // if need be.
    if (QTreeWidgetItem* known = nodes.value(folder))
        return known;
    const QString path = folder.chopped(1);
    QTreeWidgetItem* node = AddNode(FolderNode(nodes, GetFolder(path)), "folder", GetFileName(path));
    nodes[folder] = node;
    return node;
}

/// On every level the folders come first.
void AddFiles(QTreeWidgetItem* root, const ProjectFile& project) {
    QStringList paths;
    for (const ProjectEntry& entry : project.entries())
        paths << entry.relativePath;
    paths.sort(Qt::CaseInsensitive);

    QHash<QString, QTreeWidgetItem*> folders{{"", root}};
    for (const QString& path : std::as_const(paths))
        FolderNode(folders, GetFolder(path));
    // Nodes are appended, so files wait until every folder exists. In a single pass over "a.htm"
    // and "b/c.htm", the file a.htm would land above the folder b.
    for (const QString& path : std::as_const(paths)) {
        QTreeWidgetItem* file = AddNode(folders[GetFolder(path)], "document", GetFileName(path));
        file->setData(0, FileRole, project.folder() + path);
        file->setData(0, RelativePathRole, path);
    }
}

}  // namespace

ProjectBranch::ProjectBranch(QTreeWidgetItem* root, Projects& projects)
    : m_root(root), m_projects(projects) {}

bool ProjectBranch::holds(const QTreeWidgetItem* node) const {
    // The sidebar's root nodes have no parent, so the climb ends at one of them; a null node
    // belongs to no branch.
    while (node && node->parent())
        node = node->parent();
    return node == m_root;
}

// The list of projects only grows, and at its end.
void ProjectBranch::refresh() {
    const bool reloaded = std::exchange(m_shownRevision, m_projects.revision()) != m_projects.revision();
    const bool newlyCurrent = std::exchange(m_shownCurrent, m_projects.current()) != m_projects.current();
    for (int index = 0; index < m_projects.paths().size(); ++index) {
        const QString path = m_projects.paths()[index];
        QTreeWidgetItem* project = m_root->child(index);
        // Past the last node child() gives null, which marks a newly added path. This pairing by
        // index holds only while no path is removed or moved.
        if (!project) {
            project = AddClosedNode(m_root, "project", Projects::nameOf(path));
            project->setData(0, ProjectRole, path);
            SetToolTip(project, path);
        }
        if (path != m_projects.current())
            continue;
        // A collapsed project can wait, as opening it reads its file again.
        if (reloaded && project->isExpanded())
            listFiles(project);
        if (newlyCurrent) {
            m_root->setExpanded(true);
            // If the node was collapsed, this emits itemExpanded, and the sidebar then calls
            // opened() to list the files.
            project->setExpanded(true);
            project->treeWidget()->scrollToItem(project);
        }
    }
    showCurrent();
}

void ProjectBranch::opened(QTreeWidgetItem* node) {
    if (node->parent() == m_root)
        listFiles(node);
}

Status ProjectBranch::choose(const QTreeWidgetItem* node) {
    const QString project = ProjectOf(node);
    if (project.isEmpty() || project == m_projects.current())
        return {};
    Status opened = m_projects.open(project);
    // Recorded here so that the next refresh() does not see a new current project, and expand and
    // scroll the tree under the user's hand. It is read back from the list because opening may
    // have failed.
    m_shownCurrent = m_projects.current();
    showCurrent();
    return opened;
}

QStringList ProjectBranch::filesOfCurrent(const QList<QTreeWidgetItem*>& nodes) const {
    QStringList files;
    for (const QTreeWidgetItem* node : nodes)
        if (const QString path = node->data(0, RelativePathRole).toString();
            !path.isEmpty() && ProjectOf(node) == m_projects.current())
            files << path;
    return files;
}

void ProjectBranch::showCurrent() {
    for (int index = 0; index < m_root->childCount(); ++index)
        ShowAsCurrent(m_root->child(index),
                      m_root->child(index)->data(0, ProjectRole).toString() == m_projects.current());
}

void ProjectBranch::listFiles(QTreeWidgetItem* project) {
    const Result<ProjectFile> file = ProjectFile::open(ProjectOf(project));
    QTreeWidgetItem files;
    if (file)
        AddFiles(&files, *file);
    // Or the selection would move on to another project as its node goes.
    QTreeWidget* tree = project->treeWidget();
    if (tree->currentItem() && ProjectOf(tree->currentItem()) == ProjectOf(project))
        tree->setCurrentItem(project);
    // A file that could not be read leaves the project with no children, so no outdated entries
    // stay in view beside the failure.
    ReplaceChildren(project, files);
    if (!file)
        onFailure(file.failure());
}
