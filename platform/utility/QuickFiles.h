#pragma once

// For work on thousands of files that can be made again: unlike WriteFile, these do not wait for the disk.

#include "platform/utility/Result.h"

#include <optional>

/// Removes whatever has the name and writes a new file, so that nothing is written through a link.
Status WriteFreshFile(const QString& path, QByteArrayView bytes);

/// An existing destination is replaced only once the copy is complete, and passes its permissions on to it.
/// Until then the copy has a name of its own in the destination's folder, that `IsPartialCopy` knows.
Status CopyFileOver(const QString& source, const QString& destination);
/// Whether a file of this name is what a copy that was broken off has left.
bool IsPartialCopy(const QString& fileName);

/// What tells one file from another, whatever the path that leads to it: links and the case of names
/// make no difference.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    auto operator<=>(const FileIdentity&) const = default;
};
/// Nothing when there is no such file.
std::optional<FileIdentity> IdentityOf(const QString& path);

/// Whether both paths exist and lead to one file.
bool IsSameFile(const QString& path, const QString& otherPath);
