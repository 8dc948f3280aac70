#pragma once

#include <QTreeWidgetItem>

/// What the nodes of the Environment sidebar keep, besides their text.
enum SidebarRole {
    FileRole = Qt::UserRole,  // of a file: its full path
    RelativePathRole,         // of a project's file: its path within the project's folder
    ProjectRole,              // of a project: the path of its file
    LinkRole,                 // of a SourceSafe project: the number of its record
    FolderRole,               // of a folder in a working folder: its full path
};

QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, const QString& icon, const QString& text);
/// A node whose contents are read when it is opened.
QTreeWidgetItem* AddClosedNode(QTreeWidgetItem* parent, const QString& icon, const QString& text);
/// The current project and the current data connection are shown in bold.
void ShowAsCurrent(QTreeWidgetItem* node, bool current);
void SetToolTip(QTreeWidgetItem* node, const QString& text);
/// Puts in the children, which were made apart from the tree: it would otherwise be told of each node.
void ReplaceChildren(QTreeWidgetItem* node, QTreeWidgetItem& children);
