#include "site/FileFinder.h"

#include <QFile>

#include <filesystem>

#include <sys/stat.h>

namespace {

std::optional<FoundFile> Examine(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat facts {};
    if (stat(name.constData(), &facts) == 0)
        return S_ISREG(facts.st_mode) ? std::optional(FoundFile{path, facts.st_size, facts.st_mtime})
                                      : std::nullopt;
    const bool missing = errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENAMETOOLONG;
    return missing ? std::nullopt : std::optional(FoundFile{path});
}

QString FoldedKey(const QString& name) { return u'/' + name.toCaseFolded(); }

}  // namespace

std::optional<FoundFile> FileFinder::find(const QString& relativePath) {
    if (relativePath.contains(QChar::Null))  // the system would take the part before it for the whole
        return std::nullopt;
    if (auto exact = Examine(m_root + relativePath))
        return exact;

    QString path = m_root.chopped(1);
    for (const QString& name : relativePath.split(u'/', Qt::SkipEmptyParts)) {
        const Spellings& spellings = spellingsIn(path += u'/');
        const QString spelling = spellings.contains(name) ? name : spellings.value(FoldedKey(name));
        if (spelling.isEmpty())
            return std::nullopt;
        path += spelling;
    }
    return Examine(path);
}

const FileFinder::Spellings& FileFinder::spellingsIn(const QString& folder) {
    if (const auto known = m_folders.constFind(folder); known != m_folders.cend())
        return *known;
    Spellings& spellings = m_folders[folder];
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.toStdString(), error), end; !error && entry != end;
         entry.increment(error)) {
        const QString name = QString::fromStdString(entry->path().filename());
        spellings[name] = name;
        spellings[FoldedKey(name)] = name;
    }
    return spellings;
}
