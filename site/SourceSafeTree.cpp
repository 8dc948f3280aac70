#include "site/SourceSafeTree.h"

#include "platform/utility/Paths.h"

namespace {

constexpr int ProjectRole = Qt::UserRole;

QString ProjectOf(const QTreeWidgetItem* node) { return node->data(0, ProjectRole).toString(); }

}  // namespace

SourceSafeTree::SourceSafeTree(QIcon folderPicture) : m_folderPicture(std::move(folderPicture)) {
    setHeaderHidden(true);
    setAccessibleName("Projects");
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) { listChildren(node); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) {
        if (selectedProject().startsWith(AsFolder(ProjectOf(node))))
            setCurrentItem(node);
        qDeleteAll(node->takeChildren());
    });
}

void SourceSafeTree::FillProjectTreeRoot(std::shared_ptr<const VSSDatabase> database) {
    m_database = std::move(database);
    clear();
    addTopLevelItem(newNode(VSSDatabase::RootProject, VSSDatabase::RootProject));
    setCurrentItem(topLevelItem(0));
}

QString SourceSafeTree::selectedProject() const {
    return currentItem() ? ProjectOf(currentItem()) : VSSDatabase::RootProject;
}

QTreeWidgetItem* SourceSafeTree::newNode(const QString& text, const QString& project) const {
    auto* node = new QTreeWidgetItem({text});
    node->setIcon(0, m_folderPicture);
    node->setData(0, ProjectRole, project);
    node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return node;
}

void SourceSafeTree::listChildren(QTreeWidgetItem* node) {
    if (node->childCount() > 0)
        return;
    QStringList projects = m_database->SubProjects(ProjectOf(node));
    projects.sort(Qt::CaseInsensitive);
    for (const QString& project : std::as_const(projects))
        node->addChild(newNode(GetFileName(project), project));
    if (projects.isEmpty())
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}
