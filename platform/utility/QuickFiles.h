#pragma once

// For work on thousands of files that can be made again: unlike WriteFile, these do not wait for the disk.

#include "platform/utility/Result.h"

#include <functional>
#include <optional>
#include <string_view>
#include <system_error>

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
    // clang-tidy mistakes the 0 inside a defaulted three-way comparison for a null pointer.
    auto operator<=>(const FileIdentity&) const = default;  // NOLINT(modernize-use-nullptr)
};
/// Nothing when there is no such file.
std::optional<FileIdentity> IdentityOf(const QString& path);

/// Whether both paths exist and lead to one file.
bool IsSameFile(const QString& path, const QString& otherPath);

/// One entry of a folder as it is listed. What it is is asked of the file system only when the listing
/// does not tell, or the entry is a link.
class FolderEntry {
public:
    FolderEntry(int folder, const char* name, unsigned char type)
        : m_folder(folder), m_name(name), m_type(type) {}

    std::string_view name() const { return m_name; }
    /// A file that is no link, as the listing tells. False also when it does not tell.
    bool isPlainFile() const;
    bool isLink() const;
    /// These two follow a link. A link that leads nowhere is neither.
    bool isFile() const;
    bool isFolder() const;

private:
    unsigned char typeListed() const;
    unsigned char typeFollowed() const;

    int m_folder;
    const char* m_name;
    mutable unsigned char m_type;  // a type from <dirent.h>
    mutable int m_followed = -1;   // a type from <dirent.h>, once a link was followed
};

/// Visits the entries of a folder but "." and "..", in the order that the system gives them, until `visit`
/// returns false. The entry is valid during the call only. The error says why the folder could not be read,
/// or could not be read to the end.
std::error_code ListFolder(const char* folder, const std::function<bool(const FolderEntry&)>& visit);
