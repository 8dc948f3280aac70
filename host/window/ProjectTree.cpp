#include "host/window/ProjectTree.h"

#include "host/HostFolders.h"
#include "host/Projects.h"
#include "platform/records/ProjectFile.h"

#include <QTextDocument>

namespace {

constexpr int ProjectRole = Qt::UserRole;   // of a project: the path of its file
constexpr int FileRole = Qt::UserRole + 1;  // of a file: its full path

QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QIcon& icon, const QString& text) {
    auto* node = new QTreeWidgetItem(parent, {text});
    node->setIcon(0, icon);
    return node;
}

QString ProjectOf(const QTreeWidgetItem* node) {
    return node->parent() ? ProjectOf(node->parent()) : node->data(0, ProjectRole).toString();
}

/// The node of a folder, made with its parents when it is first needed.
QTreeWidgetItem* FolderNode(QHash<QString, QTreeWidgetItem*>& nodes, const QString& folder,
                            const QIcon& icon) {
    if (QTreeWidgetItem* known = nodes.value(folder))
        return known;
    const QString path = folder.chopped(1);
    QTreeWidgetItem* node = AddNode(FolderNode(nodes, GetFolder(path), icon), icon, GetFileName(path));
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
    const QIcon folderIcon(IconFile("folder"));
    for (const QString& path : std::as_const(paths))
        FolderNode(folders, GetFolder(path), folderIcon);
    const QIcon fileIcon(IconFile("document"));
    for (const QString& path : std::as_const(paths))
        AddNode(folders[GetFolder(path)], fileIcon, GetFileName(path))
            ->setData(0, FileRole, project.folder() + path);
}

}  // namespace

ProjectTree::ProjectTree(Projects& projects) : m_projects(projects) {
    setHeaderLabel("Projects");
    setUniformRowHeights(true);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { chooseSelected(); });
    // A project's file is read only when its node is opened.
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        if (!node->parent())
            listFiles(node);
    });
    connect(this, &QTreeWidget::itemActivated, this, [this](const QTreeWidgetItem* node) {
        if (const QString path = node->data(0, FileRole).toString(); !path.isEmpty())
            onFileActivated(FindStoredPath(path));
    });
}

// The list of projects only grows, and at its end.
void ProjectTree::refresh() {
    const bool reloaded = std::exchange(m_shownRevision, m_projects.revision()) != m_projects.revision();
    for (int index = 0; index < m_projects.paths().size(); ++index) {
        const QString path = m_projects.paths()[index];
        QTreeWidgetItem* project = topLevelItem(index);
        if (!project) {
            project = AddNode(invisibleRootItem(), QIcon(IconFile("project")), Projects::nameOf(path));
            project->setData(0, ProjectRole, path);
            project->setToolTip(0, Qt::convertFromPlainText(path, Qt::WhiteSpaceNormal));
            project->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        }
        if (path != m_projects.current())
            continue;
        if (reloaded && project->isExpanded())
            listFiles(project);
        if (selectedItems().isEmpty() || ProjectOf(selectedItems().constFirst()) != path) {
            setCurrentItem(project);
            project->setExpanded(true);
        }
    }
}

void ProjectTree::chooseSelected() {
    const QTreeWidgetItem* node = selectedItems().value(0);
    if (!node || ProjectOf(node) == m_projects.current())
        return;
    if (const Status opened = m_projects.open(ProjectOf(node)); !opened)
        onFailure(opened.failure());
}

void ProjectTree::listFiles(QTreeWidgetItem* project) {
    const Result<ProjectFile> file = ProjectFile::open(ProjectOf(project));
    // Built apart from the tree, which would otherwise be told of each node.
    QTreeWidgetItem files;
    if (file)
        AddFiles(&files, *file);
    // Or the selection would move on to another project as its node goes.
    if (currentItem() && ProjectOf(currentItem()) == ProjectOf(project))
        setCurrentItem(project);
    qDeleteAll(project->takeChildren());
    project->addChildren(files.takeChildren());
    if (!file)
        onFailure(file.failure());
}
