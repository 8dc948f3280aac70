#pragma once

#include "platform/sourcesafe/VSSDatabase.h"

#include <QTreeWidget>

/// The projects of a database. A node has its children only while it is open, so that a large database
/// is never walked as a whole.
class SourceSafeTree : public QTreeWidget {
public:
    explicit SourceSafeTree(QIcon folderPicture);

    /// Shows the root alone, closed and selected.
    void FillProjectTreeRoot(std::shared_ptr<const VSSDatabase> database);
    /// The path of the selected project.
    QString selectedProject() const;

private:
    QTreeWidgetItem* newNode(const QString& text, const QString& project) const;
    void listChildren(QTreeWidgetItem* node);

    QIcon m_folderPicture;
    std::shared_ptr<const VSSDatabase> m_database;
};
