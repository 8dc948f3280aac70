#include "site/Synchronization.h"

#include "site/FileFinder.h"

#include <QSet>

std::vector<ProjectEntry> ScanMissingFiles(const ProjectFile& project,
                                           const std::function<bool(const ProjectEntry&, int)>& step) {
    FileFinder finder(project.folder());
    std::vector<ProjectEntry> missing;
    ProjectEntry last;
    project.walk([&](int record, const ProjectEntry* entry) {
        if (entry) {
            last = *entry;
            if (!finder.exists(entry->relativePath))
                missing.push_back(*entry);
        }
        return step(last, project.percentOfLengthAt(record));
    });
    return missing;
}

std::optional<FolderScan> ScanNewFiles(const ProjectFile& project, const QString& extensions,
                                       const ScanStep& step) {
    QSet<QString> known;
    known.reserve(project.recordCount());
    for (const ProjectEntry& entry : project.entries())
        known << entry.relativePath.toCaseFolded();
    return ScanFolder(project.path(), extensions, step, [&](const QString& relativePath) {
        const QString folded = relativePath.toCaseFolded();
        const QStringView name = QStringView(folded).sliced(folded.lastIndexOf(u'/') + 1);
        return !known.contains(folded) && !name.startsWith(u"~hxtemp.");
    });
}

Status ApplySynchronization(const QString& projectPath, const std::vector<ProjectEntry>& removals,
                            const QStringList& additions) {
    if (removals.empty() && additions.isEmpty())
        return {};
    Result<ProjectFile> project = ProjectFile::open(projectPath);
    if (!project)
        return project.failure();
    for (const ProjectEntry& entry : removals)
        if (Status removed = project->remove(entry); !removed)
            return removed;
    const Status added = project->add(additions);
    return added ? project->save() : added;
}
