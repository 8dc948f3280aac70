#pragma once

#include "platform/utility/Result.h"

#include <QTreeWidget>

#include <functional>

class Projects;

/// The user's projects, each with its folders and files. Selecting any of these makes the project current.
class ProjectTree : public QTreeWidget {
public:
    explicit ProjectTree(Projects& projects);

    /// Shows what has changed in the list, and opens a project that has become current.
    void refresh();

    std::function<void(const Failure&)> onFailure;
    /// Gets the full path of a file that was double-clicked, or chosen with Enter.
    std::function<void(const QString& path)> onFileActivated;

private:
    void chooseSelected();
    void listFiles(QTreeWidgetItem* project);

    Projects& m_projects;
    int m_shownRevision = 0;
};
