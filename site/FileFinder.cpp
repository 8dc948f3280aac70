/*
 * Resolves relative paths below a root folder to files on disk. It asks for the exact path first,
 * then goes down name by name through folder listings that are looked up by case-folded name.
 * Listings are kept as long as the finder and never refreshed, so a file made or renamed later may
 * be missed or misjudged. The root must end with "/", since paths are appended to it directly.
 */
#include "site/FileFinder.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// stat follows links, so a link to a regular file counts as one, while a folder or device gives
// nothing.
std::optional<FoundFile> Examine(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat facts {};
    if (stat(name.constData(), &facts) == 0)
        return S_ISREG(facts.st_mode)
                   ? std::optional(FoundFile{path, facts.st_size, facts.st_mtime,
                                             FileIdentity{static_cast<quint64>(facts.st_dev),
                                                          static_cast<quint64>(facts.st_ino)}})
                   : std::nullopt;
    // These errors mean that the path leads to no file. After any other, such as EACCES, the file
    // counts as found, with size 0 and no identity.
    const bool missing = errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENAMETOOLONG;
    return missing ? std::nullopt : std::optional(FoundFile{path});
}

}  // namespace

std::optional<FoundFile> FileFinder::find(const QString& relativePath) {
    if (relativePath.contains(QChar::Null))  // the system would take the part before it for the whole
        return std::nullopt;
    if (auto exact = Examine(m_root + relativePath))
        return exact;

    // The slash is dropped because each step adds its own. If the disk holds "Img/logo.png", a
    // search for "img/Logo.PNG" lists the root, takes "Img", lists that and takes "logo.png".
    QString path = m_root.chopped(1);
    for (const QString& name : relativePath.split(u'/', Qt::SkipEmptyParts)) {
        // No listing holds these, and the system goes where they lead, as it would for the exact path.
        if (name == u"." || name == u"..") {
            path += u'/' + name;
            continue;
        }
        const QString spelling = spellingsIn(path += u'/').of(name);
        if (spelling.isEmpty())
            return std::nullopt;
        path += spelling;
    }
    return Examine(path);
}

bool FileFinder::exists(const QString& relativePath) {
    const qsizetype slash = relativePath.lastIndexOf(u'/');
    // Without a slash the index is -1, so the folder is empty and the root itself is listed.
    const QStringView folder = QStringView(relativePath).first(slash + 1);
    if (!m_lastFolder || folder != *m_lastFolder) {
        m_lastFolder = folder.toString();
        m_lastSpellings = spellingsIn(m_root + *m_lastFolder);
    }
    if (!relativePath.contains(QChar::Null))
        if (const auto listed = m_lastSpellings.exactly(QStringView(relativePath).sliced(slash + 1)))
            if (listed->isPlainFile)
                return true;
    return find(relativePath).has_value();
}

// If "A.txt" was listed before "a.txt", the latter holds the folded key and "A.txt" is hidden.
// Asking for "A.txt" still gives "A.txt"; asking for "A.TXT" gives "a.txt".
QString FileFinder::Spellings::of(const QString& name) const {
    const QString spelling = byFoldedName.value(name.toCaseFolded()).name;
    return spelling == name || spelling.isEmpty() || !hidden.contains(name) ? spelling : name;
}

std::optional<FileFinder::Listed> FileFinder::Spellings::exactly(QStringView name) const {
    // Most names are folded already: small letters, digits and signs of ASCII.
    const bool folded = std::ranges::all_of(
        name, [](QChar character) { return character < u'\x80' && !character.isUpper(); });
    // The raw key borrows the characters of name without a copy, so it must not outlive this call.
    const QString key =
        folded ? QString::fromRawData(name.data(), name.size()) : name.toString().toCaseFolded();
    if (const auto listed = byFoldedName.constFind(key);
        listed != byFoldedName.cend() && listed->name == name)
        return *listed;
    if (const auto other = hidden.isEmpty() ? hidden.cend() : hidden.constFind(name.toString());
        other != hidden.cend())
        return Listed{name.toString(), *other};
    return std::nullopt;
}

// The reference holds only until another folder is added, as a growing QHash may move its values.
// So find uses it at once, and exists keeps a copy, which is cheap because QHash shares its data.
const FileFinder::Spellings& FileFinder::spellingsIn(const QString& folder) {
    if (const auto known = m_folders.constFind(folder); known != m_folders.cend())
        return *known;
    std::vector<Listed> entries;
    // A folder that cannot be read is remembered too, with the entries that came before the error,
    // and is not tried again.
    ListFolder(QFile::encodeName(folder).constData(), [&](const FolderEntry& entry) {
        entries.push_back({QString::fromUtf8(entry.name()), entry.isPlainFile()});
        return true;
    });
    Spellings& spellings = m_folders[folder];
    spellings.byFoldedName.reserve(std::ssize(entries));
    for (Listed& entry : entries) {
        Listed& spelling = spellings.byFoldedName[entry.name.toCaseFolded()];
        // A name already here folds to the same key; it moves to hidden before the newer entry
        // takes its place.
        if (!spelling.name.isEmpty())
            spellings.hidden.insert(spelling.name, spelling.isPlainFile);
        spelling = std::move(entry);
    }
    return spellings;
}
