#pragma once

#include "platform/utility/Result.h"

#include <QTreeWidgetItem>

#include <functional>

/// The sidebar's node of the SourceSafe projects linked in "srcsafe.dat". Each shows the files of the user's
/// working folder for it, which its database keeps.
class SourceSafeBranch {
public:
    explicit SourceSafeBranch(QTreeWidgetItem* root) : m_root(root) {}

    bool holds(const QTreeWidgetItem* node) const;
    /// Reads the links anew. Those that have not changed keep their nodes as they are.
    void refresh();
    /// The folders are read when their nodes are opened.
    void opened(QTreeWidgetItem* node);
    /// Opens the link of that record, so that its files are in sight.
    void show(int number);

    std::function<void(const Failure&)> onFailure;

private:
    void listWorkingFolder(QTreeWidgetItem* link);

    QTreeWidgetItem* m_root;
    QStringList m_shownLinks;  // what each node of a link was made from
    QString m_shownFailure;
};
