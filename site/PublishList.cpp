#include "site/PublishList.h"

#include "platform/utility/Numbers.h"
#include "platform/utility/Text.h"

#include <QDir>
#include <QSet>

#include <map>
#include <variant>

namespace {

class ListBuilder {
public:
    ListBuilder(const HostObject& host, const QString& projectFolder)
        : m_host(host), m_root(QDir::cleanPath(projectFolder) + u'/'), m_finder(projectFolder) {}

    /// Leaves the file out when its date is `publishedDate`, and that of every other record that leads to
    /// it as well. A name from the host is shown without the blanks around it.
    void examine(const QString& name, const QString& publishedDate = {}, bool trimmed = false) {
        const qsizetype known = m_names.size();
        m_names.insert(name);
        if (m_names.size() == known)  // listed already
            return;
        if (!ProjectFile::checkName(name)) {
            m_items.push_back({trimmed ? Trim(name) : name, {name}});
            m_wanted.push_back(true);
            return;
        }
        std::optional<FoundFile> file = m_finder.find(name);
        if (!file)
            return;
        // Names that differ in case, or lead through another folder, or a link, can lead to one file, which
        // is published once. One that cannot be examined is known by its spelling.
        const QString spelling = QDir::cleanPath(file->path);
        const RowKey key = file->identity ? RowKey(*file->identity) : RowKey(spelling);
        auto row = m_rows.find(key);
        if (row == m_rows.end()) {
            PublishItem item{trimmed ? Trim(ownName(spelling, name)) : ownName(spelling, name)};
            item.file = std::move(*file);
            item.dateText = dateText(item.file.modified);
            item.sizeText = sizeText(item.file.size);
            row = m_rows.emplace(key, std::ssize(m_items)).first;
            m_items.push_back(std::move(item));
            m_wanted.push_back(false);
        }
        const qsizetype at = row->second;
        m_items[at].records << name;
        m_wanted[at] =
            m_wanted[at] || publishedDate.isEmpty() || TrimView(m_items[at].dateText) != publishedDate;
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
    using RowKey = std::variant<FileIdentity, QString>;
    std::map<RowKey, qsizetype> m_rows;  // by their file, or the path of a file that could not be examined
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
        builder.examine(host.Plugin_RelativePath(projectFolder + item, projectFolder), {}, true);
        if (counted <= declared)
            percent = static_cast<int>(counted * 100 / declared);
        if (!step(percent))
            break;
    }
    return builder.takeItems();
}
