#include "site/FileFinder.h"

#include <QFile>

#include <sys/stat.h>

namespace {

std::optional<FoundFile> Examine(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat facts {};
    if (stat(name.constData(), &facts) == 0)
        return S_ISREG(facts.st_mode)
                   ? std::optional(FoundFile{path, facts.st_size, facts.st_mtime,
                                             FileIdentity{static_cast<quint64>(facts.st_dev),
                                                          static_cast<quint64>(facts.st_ino)}})
                   : std::nullopt;
    const bool missing = errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENAMETOOLONG;
    return missing ? std::nullopt : std::optional(FoundFile{path});
}

}  // namespace

std::optional<FoundFile> FileFinder::find(const QString& relativePath) {
    if (relativePath.contains(QChar::Null))  // the system would take the part before it for the whole
        return std::nullopt;
    if (auto exact = Examine(m_root + relativePath))
        return exact;

    QString path = m_root.chopped(1);
    for (const QString& name : relativePath.split(u'/', Qt::SkipEmptyParts)) {
        const QString spelling = spellingsIn(path += u'/').of(name);
        if (spelling.isEmpty())
            return std::nullopt;
        path += spelling;
    }
    return Examine(path);
}

QString FileFinder::Spellings::of(const QString& name) const {
    const QString spelling = byFoldedName.value(name.toCaseFolded());
    return spelling == name || spelling.isEmpty() || !hidden.contains(name) ? spelling : name;
}

const FileFinder::Spellings& FileFinder::spellingsIn(const QString& folder) {
    if (const auto known = m_folders.constFind(folder); known != m_folders.cend())
        return *known;
    Spellings& spellings = m_folders[folder];
    ListFolder(QFile::encodeName(folder).constData(), [&](const FolderEntry& entry) {
        const QString name = QString::fromUtf8(entry.name());
        QString& spelling = spellings.byFoldedName[name.toCaseFolded()];
        if (!spelling.isEmpty())
            spellings.hidden.insert(std::exchange(spelling, name));
        else
            spelling = name;
        return true;
    });
    return spellings;
}
