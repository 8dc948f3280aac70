#pragma once

#include "core/HostObject.h"
#include "platform/records/ProjectFile.h"
#include "site/FileFinder.h"

/// One row of the list of files to publish.
struct PublishItem {
    QString name;         // the path from the project folder, as the file's own is spelt
    QStringList records;  // the paths of the records that lead to the file, as they stand
    FoundFile file;
    QString sizeText;
    QString dateText;
};

using PublishItems = std::vector<PublishItem>;
/// Is told the percentage done after each file. False ends the work.
using ListStep = std::function<bool(int percent)>;

// A missing file gets no row, and no file gets two, however many records lead to it, however they spell
// its path: it is known by what it is, and published under its own spelling. A name that must be refused does
// get one, without its file being looked at, so that the run counts it as failed.

PublishItems ListProjectFiles(const HostObject& host, const ProjectFile& project, bool onlyModified,
                              const ListStep& step);
/// `list` is the host's choice: a count, then the relative paths, with a NUL between the items.
PublishItems ListChosenFiles(const HostObject& host, const QString& projectFolder, QStringView list,
                             const ListStep& step);
