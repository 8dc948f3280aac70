#pragma once

#include "platform/utility/QuickFiles.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

struct FoundFile {
    QString path;  // in full, as it is spelt on disk
    qint64 size = 0;
    qint64 modified = 0;                   // seconds since 1970
    std::optional<FileIdentity> identity;  // when it could be examined
};

/// Looks up the stored paths of a project: exactly first, then without regard to case.
/// It lists no folder twice, so it is quick for many missing files, and is meant for one pass only.
class FileFinder {
public:
    explicit FileFinder(QString projectFolder) : m_root(std::move(projectFolder)) {}

    /// A file that may be there but cannot be examined, as in a locked folder, is not missing:
    /// it is found with its path alone.
    std::optional<FoundFile> find(const QString& relativePath);

private:
    struct Spellings {
        QHash<QString, QString> byFoldedName;  // the name listed last of those that fold alike
        QSet<QString> hidden;                  // the others, which are rare
        /// The name itself when the folder holds it, else one that differs in case only, else nothing.
        QString of(const QString& name) const;
    };

    const Spellings& spellingsIn(const QString& folder);

    QString m_root;
    QHash<QString, Spellings> m_folders;
};
