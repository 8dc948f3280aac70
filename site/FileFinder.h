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
    /// Whether `find` would find it. A file that the listing of its folder shows as a plain one needs no
    /// look of its own, so a pass through a whole project lists its folders instead of examining each
    /// file.
    bool exists(const QString& relativePath);

private:
    struct Listed {
        QString name;
        bool isPlainFile = false;  // as the listing tells, without a look at the file
    };
    struct Spellings {
        QHash<QString, Listed> byFoldedName;  // the name listed last of those that fold alike
        QHash<QString, bool> hidden;          // the others, which are rare, and whether they are plain files
        /// The name itself when the folder holds it, else one that differs in case only, else nothing.
        QString of(const QString& name) const;
        /// The entry of that very name.
        std::optional<Listed> exactly(QStringView name) const;
    };

    const Spellings& spellingsIn(const QString& folder);

    QString m_root;
    QHash<QString, Spellings> m_folders;
    // Most paths are in the folder of the one before.
    std::optional<QString> m_lastFolder;  // relative
    Spellings m_lastSpellings;
};
