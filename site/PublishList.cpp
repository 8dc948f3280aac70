#include "site/PublishList.h"

#include "platform/utility/Numbers.h"
#include "platform/utility/Text.h"

#include <QDir>
#include <QSet>

namespace {

class ListBuilder {
public:
    ListBuilder(const HostObject& host, const QString& projectFolder)
        : m_host(host), m_root(QDir::cleanPath(projectFolder) + u'/'), m_finder(projectFolder) {}

    /// Leaves the file out when its date is `publishedDate`, and that of every other record that leads to
    /// it as well.
    void examine(const QString& name, const QString& publishedDate = {}) {
        const qsizetype known = m_names.size();
        m_names.insert(name);
        if (m_names.size() == known)  // listed already
            return;
        if (!CheckPublishable(name)) {
            m_items.push_back({name, {name}});
            m_wanted.push_back(true);
            return;
        }
        std::optional<FoundFile> file = m_finder.find(name);
        if (!file)
            return;
        // Names that differ in case only can lead to one file, which is published once.
        const QString spelling = QDir::cleanPath(file->path);
        auto row = m_rows.constFind(spelling);
        if (row == m_rows.cend()) {
            PublishItem item{ownName(spelling, name)};
            item.file = std::move(*file);
            item.dateText = dateText(item.file.modified);
            item.sizeText = sizeText(item.file.size);
            row = m_rows.insert(spelling, std::ssize(m_items));
            m_items.push_back(std::move(item));
            m_wanted.push_back(false);
        }
        m_items[*row].records << name;
        m_wanted[*row] =
            m_wanted[*row] || publishedDate.isEmpty() || TrimView(m_items[*row].dateText) != publishedDate;
    }

    PublishItems takeItems() {
        PublishItems items;
        items.reserve(m_items.size());
        for (qsizetype row = 0; row < std::ssize(m_items); ++row)
            if (m_wanted[row])
                items.push_back(std::move(m_items[row]));
        return items;
    }

private:
    // Asked of the host once for each time and size: the files of a site share many of them.
    const QString& dateText(qint64 modified) {
        auto text = m_dateTexts.find(modified);
        if (text == m_dateTexts.end())
            text =
                m_dateTexts.insert(modified, m_host.Plugin_GetFileDate(FileTime::fromUnixSeconds(modified)));
        return *text;
    }
    const QString& sizeText(qint64 bytes) {
        auto text = m_sizeTexts.find(bytes);
        if (text == m_sizeTexts.end())
            text = m_sizeTexts.insert(bytes, m_host.Plugin_GetFileSizeKBStr(bytes));
        return *text;
    }

    /// The path from the project folder to the file as it is spelt, `name` when it lies elsewhere.
    QString ownName(const QString& spelling, const QString& name) const {
        return spelling.startsWith(m_root) ? spelling.sliced(m_root.size()) : name;
    }

    const HostObject& m_host;
    QString m_root;  // the project folder, cleaned
    FileFinder m_finder;
    QSet<QString> m_names;
    QHash<QString, qsizetype> m_rows;  // by the path of their file, as it is spelt on disk
    PublishItems m_items;
    std::vector<bool> m_wanted;          // for each item, whether it is published
    QHash<qint64, QString> m_dateTexts;  // by the time of a file, in seconds
    QHash<qint64, QString> m_sizeTexts;  // by its size in bytes
};

}  // namespace

PublishItems ListProjectFiles(const HostObject& host, const ProjectFile& project, bool onlyModified,
                              const ListStep& step) {
    ListBuilder builder(host, project.folder());
    project.walk([&](int record, const ProjectEntry* entry) {
        if (entry)
            builder.examine(entry->relativePath, onlyModified ? entry->lastPublished : QString());
        return step(project.percentAt(record));
    });
    return builder.takeItems();
}

PublishItems ListChosenFiles(const HostObject& host, const QString& projectFolder, QStringView list,
                             const ListStep& step) {
    constexpr QStringView Delimiter(u"\0", 1);
    ListBuilder builder(host, projectFolder);
    const int declared = RoundHalfEven(LeadingNumber(PopToken(list, Delimiter)));
    int percent = 0;
    for (qint64 counted = 1; !list.isEmpty(); ++counted) {
        const QString item = PopToken(list, Delimiter).toString().replace(u'\\', u'/');
        builder.examine(host.Plugin_RelativePath(projectFolder + item, projectFolder));
        if (counted <= declared)
            percent = static_cast<int>(counted * 100 / declared);
        if (!step(percent))
            break;
    }
    return builder.takeItems();
}

Status CheckPublishable(const QString& name) {
    if (HasControlCharacter(name))
        return Failure{"The file is refused: its path holds a line end or another control character."};
    const bool startsWithDrive = name.indexOf(u":/") == 1;
    const bool climbs =
        name == u".." || name.startsWith(u"../") || name.endsWith(u"/..") || name.contains(u"/../");
    if (name.startsWith(u'/') || startsWithDrive || climbs)
        return Failure{"The file is refused: its path leads outside the project folder."};
    return {};
}
