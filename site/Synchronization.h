#pragma once

#include "platform/records/ProjectFile.h"
#include "site/FolderScan.h"

/// The entries whose files are gone. After each record, free or not, `step` is told of the last entry met
/// (blank before the first) and the percentage done; false ends the scan.
std::vector<ProjectEntry> ScanMissingFiles(const ProjectFile& project,
                                           const std::function<bool(const ProjectEntry&, int percent)>& step);

/// The files of the listed types that no record names, in any case. The host's temporary copies are never
/// new.
std::optional<FolderScan> ScanNewFiles(const ProjectFile& project, const QString& extensions,
                                       const ScanStep& step);

/// All or nothing. The removals come first, so that the additions take their records.
Status ApplySynchronization(const QString& projectPath, const std::vector<ProjectEntry>& removals,
                            const QStringList& additions);
