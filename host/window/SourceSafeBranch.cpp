/*
 * Lists the linked SourceSafe projects and, below each, the folders and files of its working
 * folder on disk. refresh() rebuilds the links only when something shown of them has changed.
 * Opening a link asks its database where the working folder is, and opening a folder below it
 * reads one more level straight from disk.
 */
#include "host/window/SourceSafeBranch.h"

#include "host/window/SidebarNodes.h"
#include "platform/records/SourceSafeLinks.h"
#include "platform/sourcesafe/VSSDatabase.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Registry.h"

#include <QDir>

namespace {

/// What the node of a link shows of it. The login is read again whenever the node is opened.
QString Shown(const NumberedLink& link) {
    const SourceSafeLinkRecord& record = link.link;
    // refresh() compares these strings to detect a change, so a field that is to appear in a node
    // or its tooltip has to be included here. The user name and password are left out, and
    // changing them does not rebuild the nodes.
    return QStringList{QString::number(link.number), record.ProjectName, record.Description, record.IniFile,
                       record.RootPath}
        .join(u'\n');
}

QString Described(const SourceSafeLinkRecord& link) {
    const QString database = link.IniFile.isEmpty() ? "the database of this machine" : link.IniFile;
    QString text = link.RootPath + " in " + database;
    return link.Description.isEmpty() ? text : text + "\n" + link.Description;
}

/// The folders first, then the files, each by name.
void ListFolder(QTreeWidgetItem* node, const QString& folder) {
    QTreeWidgetItem contents;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot,
                                                             QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // Only folders get an arrow, and each keeps its own path, so a deep tree is read one level
        // at a time.
        if (entry.isDir())
            AddClosedNode(&contents, "folder", entry.fileName())
                ->setData(0, FolderRole, AsFolder(entry.absoluteFilePath()));
        else
            AddNode(&contents, "document", entry.fileName())->setData(0, FileRole, entry.absoluteFilePath());
    }
    ReplaceChildren(node, contents);
    // The arrow was forced on before the contents were known; a folder found empty now loses it.
    if (node->childCount() == 0)
        node->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

}  // namespace

bool SourceSafeBranch::holds(const QTreeWidgetItem* node) const {
    while (node && node->parent())
        node = node->parent();
    return node == m_root;
}

void SourceSafeBranch::refresh() {
    const Result<std::vector<NumberedLink>> links = ReadLinks(ConfigFolder());
    // Every change in the editor refreshes the sidebar, so a file that cannot be read is reported once.
    if (!links) {
        // The same reason twice in a row is reported once, while a different reason, or the same
        // one after a successful read, is reported again. The nodes already shown stay.
        if (std::exchange(m_shownFailure, links.reason()) != links.reason())
            onFailure(links.failure());
        return;
    }
    m_shownFailure.clear();
    QStringList shown;
    for (const NumberedLink& link : *links)
        shown << Shown(link);
    // Rebuilding would delete the nodes and so collapse every link that the user has opened.
    if (shown == m_shownLinks)
        return;

    m_shownLinks = shown;
    QTreeWidgetItem nodes;
    for (const NumberedLink& link : *links) {
        QTreeWidgetItem* node = AddClosedNode(&nodes, "bluefolder", link.link.ProjectName);
        node->setData(0, LinkRole, link.number);
        SetToolTip(node, Described(link.link));
    }
    ReplaceChildren(m_root, nodes);
}

void SourceSafeBranch::opened(QTreeWidgetItem* node) {
    // A link keeps its record number and no path, so its folder is looked up at each opening.
    // Deeper nodes carry their path in FolderRole, and the root has neither.
    if (node->parent() == m_root)
        listWorkingFolder(node);
    else if (const QString folder = node->data(0, FolderRole).toString(); !folder.isEmpty())
        ListFolder(node, folder);
}

void SourceSafeBranch::show(int number) {
    // A record linked a moment ago has no node yet, so the list is brought up to date before the
    // search. A number that is not found changes nothing more.
    refresh();
    for (int index = 0; index < m_root->childCount(); ++index) {
        QTreeWidgetItem* link = m_root->child(index);
        if (link->data(0, LinkRole).toInt() != number)
            continue;
        m_root->setExpanded(true);
        // Expanding a collapsed link also lists its working folder, by way of itemExpanded and
        // opened().
        link->setExpanded(true);
        link->treeWidget()->setCurrentItem(link);
        link->treeWidget()->scrollToItem(link);
    }
}

// The working folder is the user's, so the database is asked for it with the login that the link keeps.
void SourceSafeBranch::listWorkingFolder(QTreeWidgetItem* link) {
    const Result<std::optional<SourceSafeLinkRecord>> record =
        ReadLink(ConfigFolder(), link->data(0, LinkRole).toInt());
    // The outer test covers links that cannot be read, the inner one a number that has no record;
    // both end without a message.
    if (!record || !*record)
        return;
    const QString failed =
        QString("The files of the SourceSafe project \"%1\" cannot be shown.  ").arg((*record)->ProjectName);
    const auto database = VSSDatabase::Open((*record)->IniFile, (*record)->UserName, (*record)->Password);
    // Each failure from here on returns before ListFolder(), so whatever the node listed earlier
    // stays in place.
    if (!database)
        return onFailure({failed + database.reason()});
    const Result<QString> folder = (*database)->LocalSpec((*record)->RootPath);
    if (!folder)
        return onFailure({failed + folder.reason()});
    // An empty path is a successful answer meaning that no folder is set, so it is told apart
    // before the disk is checked.
    if (folder->isEmpty())
        return onFailure({failed + "Its database holds no working folder for it."});
    if (!QFileInfo(*folder).isDir())
        return onFailure({failed + QString("Its working folder \"%1\" does not exist.").arg(*folder)});
    ListFolder(link, *folder);
}
