#include "site/FolderScan.h"

#include "platform/records/ProjectFile.h"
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
        m_way.push_back(fs::canonical(folder, error));
        for (fs::directory_iterator entry(m_way.back(), error), end; !error && entry != end;
             entry.increment(error))
            if (!visit(*entry, relativeFolder))
                return false;
        if (error)
            onUnreadable(relativeFolder, error);
        m_way.pop_back();
        return true;
    }

private:
    bool visit(const fs::directory_entry& entry, const QString& relativeFolder) {
        const std::string_view path = entry.path().native();
        const QString name = QString::fromUtf8(path.substr(path.rfind('/') + 1));
        const QString relativePath = relativeFolder + name;
        if (!onEntry(relativePath))
            return false;
        std::error_code broken;  // a link that leads nowhere is neither a file nor a folder
        if (entry.is_regular_file(broken))
            onFile(relativePath, name);
        else if (entry.is_directory(broken))
            return entry.is_symlink(broken) ? follow(entry, relativePath + u'/')
                                            : walk(entry, relativePath + u'/');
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
    return extensions.contains("*." + GetFileExtension(fileName) + u';', Qt::CaseInsensitive);
}

std::optional<FolderScan> ScanFolder(const QString& projectPath, const QString& extensions,
                                     const ScanStep& step,
                                     const std::function<bool(const QString&)>& wanted) {
    const QString root = GetFolder(projectPath);
    const QString projectName = GetFileName(projectPath);
    FolderScan scan;
    FolderWalk walk;
    walk.onEntry = step;
    walk.onFile = [&](const QString& relativePath, const QString& name) {
        if (name.compare(projectName, Qt::CaseInsensitive) == 0 || !HasListedExtension(name, extensions) ||
            (wanted && !wanted(relativePath)))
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
