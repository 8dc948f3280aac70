#include "site/FolderScan.h"

#include "platform/records/ProjectFile.h"
#include "platform/utility/QuickFiles.h"
#include "platform/utility/Text.h"

#include <QScopedValueRollback>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr qsizetype MostNamesInMessage = 20;

/// Goes into a sub-folder as soon as it meets it, and follows links unless they lead round a loop.
class FolderWalk {
public:
    std::function<bool(const QString& relativePath)> onEntry;
    std::function<void(const QString& relativePath, const QString& name)> onFile;
    std::function<void(const QString& relativePath, const std::error_code&)> onUnreadable;

    /// False when `onEntry` ended it.
    bool walk(const fs::path& folder, const QString& relativeFolder) {
        std::error_code error;
        fs::path canonical = fs::canonical(folder, error);
        return error ? report(relativeFolder, error) : walkCanonical(std::move(canonical), relativeFolder);
    }

private:
    bool report(const QString& relativeFolder, const std::error_code& error) {
        onUnreadable(relativeFolder, error);
        return true;
    }

    /// `folder` is its own canonical path, which is what the folders in it that are not links add their
    /// names to.
    bool walkCanonical(fs::path folder, const QString& relativeFolder) {
        m_way.push_back(std::move(folder));
        bool going = true;
        const std::error_code error = ListFolder(m_way.back().c_str(), [&](const FolderEntry& entry) {
            return going = visit(entry, relativeFolder);
        });
        if (!going)
            return false;
        if (error)
            report(relativeFolder, error);
        m_way.pop_back();
        return true;
    }

    bool visit(const FolderEntry& entry, const QString& relativeFolder) {
        const QString name = QString::fromUtf8(entry.name());
        const QString relativePath = relativeFolder + name;
        if (!onEntry(relativePath))
            return false;
        if (entry.isFile())
            onFile(relativePath, name);
        else if (entry.isFolder())
            return entry.isLink() ? follow(m_way.back() / entry.name(), relativePath + u'/')
                                  : walkCanonical(m_way.back() / entry.name(), relativePath + u'/');
        return true;
    }

    /// Several links of the site may share a target. Behind each of them, though, no target is entered
    /// twice, or folders that all link to one another would be walked in every possible order.
    bool follow(const fs::path& link, const QString& relativeFolder) {
        if (!m_behindLink)
            m_linkTargets.clear();
        const QScopedValueRollback following(m_behindLink, true);
        return !leadsSomewhereNew(link) || walk(link, relativeFolder);
    }

    bool leadsSomewhereNew(const fs::path& link) {
        std::error_code error;
        const fs::path target = fs::canonical(link, error);
        const auto liesInTarget = [&](const fs::path& folder) {
            return std::ranges::mismatch(target, folder).in1 == target.end();
        };
        return !error && std::ranges::none_of(m_way, liesInTarget) && m_linkTargets.insert(target).second;
    }

    std::vector<fs::path> m_way;  // the folders being walked, the outermost first
    bool m_behindLink = false;
    std::set<fs::path> m_linkTargets;  // since the outermost link
};

}  // namespace

bool HasListedExtension(const QString& fileName, const QString& extensions) {
    // A search for "*.<extension>;", without making that text for each of many files.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QStringView extension =
        dot > fileName.lastIndexOf(u'/') ? QStringView(fileName).sliced(dot + 1) : QStringView();
    const QStringView list(extensions);
    const qsizetype itemLength = extension.size() + 3;
    for (qsizetype at = 0; at + itemLength <= list.size(); ++at)
        if (list[at] == u'*' && list[at + 1] == u'.' && list[at + itemLength - 1] == u';' &&
            list.sliced(at + 2, extension.size()).compare(extension, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ListedExtensions::ListedExtensions(const QString& extensions) : m_extensions(extensions) {
    // Folding keeps the length of each character, and so the places of "*." and ";".
    const QString folded = extensions.toCaseFolded();
    for (qsizetype star = folded.indexOf(u"*."); star >= 0; star = folded.indexOf(u"*.", star + 1))
        if (const qsizetype end = folded.indexOf(u';', star + 2); end >= 0)
            m_folded.insert(folded.sliced(star + 2, end - star - 2));
}

bool ListedExtensions::contains(const QString& fileName) const {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QStringView extension =
        dot > fileName.lastIndexOf(u'/') ? QStringView(fileName).sliced(dot + 1) : QStringView();
    // An item runs to the first ";" behind its "*.", unless the extension holds one itself.
    if (extension.contains(u';'))
        return HasListedExtension(fileName, m_extensions);
    const bool folded = std::ranges::all_of(
        extension, [](QChar character) { return character < u'\x80' && !character.isUpper(); });
    return m_folded.contains(folded ? QString::fromRawData(extension.data(), extension.size())
                                    : extension.toString().toCaseFolded());
}

std::optional<FolderScan> ScanFolder(const QString& projectPath, const QString& extensions,
                                     const ScanStep& step,
                                     const std::function<bool(const QString&)>& wanted) {
    const QString root = GetFolder(projectPath);
    const QString projectName = GetFileName(projectPath);
    const ListedExtensions listed(extensions);
    FolderScan scan;
    FolderWalk walk;
    walk.onEntry = step;
    walk.onFile = [&](const QString& relativePath, const QString& name) {
        // Letters that differ in case only are of one length.
        const bool isProjectFile =
            name.size() == projectName.size() && name.compare(projectName, Qt::CaseInsensitive) == 0;
        if (isProjectFile || !listed.contains(name) || (wanted && !wanted(relativePath)))
            return;
        if (const Status storable = ProjectFile::checkPath(relativePath))
            scan.files << relativePath;
        else
            scan.leftOut << storable.reason();
    };
    walk.onUnreadable = [&](const QString& folder, const std::error_code& error) {
        scan.leftOut << QString("The folder \"%1\" could not be read: %2.")
                            .arg(root + folder, QString::fromStdString(error.message()));
    };
    return walk.walk(root.toStdString(), {}) ? std::optional(scan) : std::nullopt;
}

QString LeftOutMessage(const FolderScan& scan) {
    QStringList lines =
        QStringList{"Some files are left out of the project.", ""} + scan.leftOut.mid(0, MostNamesInMessage);
    if (scan.leftOut.size() > MostNamesInMessage)
        lines << QString("There are %1 more.").arg(scan.leftOut.size() - MostNamesInMessage);
    return lines.join(CrLf);
}
