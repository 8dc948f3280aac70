#pragma once

#include "platform/utility/Result.h"

#include <QTreeWidgetItem>

#include <functional>

class Projects;

/// The sidebar's node of the user's projects, each with its folders and files. Choosing any of these makes
/// the project current.
class ProjectBranch {
public:
    ProjectBranch(QTreeWidgetItem* root, Projects& projects);

    bool holds(const QTreeWidgetItem* node) const;
    /// Shows what has changed in the list, and opens a project that has become current.
    void refresh();
    /// A project's file is read only when its node is opened.
    void opened(QTreeWidgetItem* node);
    /// Makes the project of a project's node, or of one of its files, the current one.
    Status choose(const QTreeWidgetItem* node);
    /// Of the nodes, the files of the current project, by their paths within its folder.
    QStringList filesOfCurrent(const QList<QTreeWidgetItem*>& nodes) const;

    std::function<void(const Failure&)> onFailure;

private:
    void listFiles(QTreeWidgetItem* project);
    void showCurrent();

    QTreeWidgetItem* m_root;
    Projects& m_projects;
    int m_shownRevision = 0;
    QString m_shownCurrent;
};
