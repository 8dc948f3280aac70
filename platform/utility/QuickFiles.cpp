#include "platform/utility/QuickFiles.h"

#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"

#include <QFile>
#include <QScopeGuard>

#include <algorithm>
#include <array>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Each helper leaves the cause of its failure in errno.
namespace {

constexpr size_t ChunkSize = size_t{64} * 1024;

int CreateFresh(const QByteArray& path, mode_t mode) {
    const auto create = [&] { return open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode); };
    const int file = create();
    return file < 0 && errno == EEXIST && unlink(path.constData()) == 0 ? create() : file;
}

bool WriteAll(int file, QByteArrayView bytes) {
    while (!bytes.isEmpty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes = bytes.sliced(std::max<ssize_t>(written, 0));
    }
    return true;
}

bool CopyAll(int source, int destination) {
    // Within the system where it can, which spares a read and the bytes' way through this process.
    bool copiedAny = false;
    for (;;) {
        const ssize_t size = copy_file_range(source, nullptr, destination, nullptr, ChunkSize, 0);
        if (size == 0 && copiedAny)
            return true;
        if (size == 0)
            break;  // empty, or a file whose bytes only a read brings forth
        if (size < 0 && errno != EINTR)
            break;
        copiedAny = copiedAny || size > 0;
    }
    // Some file systems cannot, or not between these two. What was copied has moved both files on.
    if (copiedAny && errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP &&
        errno != EBADF)
        return false;
    std::array<char, ChunkSize> chunk;
    for (;;) {
        const ssize_t size = read(source, chunk.data(), chunk.size());
        if (size == 0)
            return true;
        if (size < 0 ? errno != EINTR : !WriteAll(destination, {chunk.data(), size}))
            return false;
    }
}

/// Some file systems report a full disk only when the file is closed.
bool CloseWritten(int file, bool written) {
    const int cause = errno;
    const bool closed = close(file) == 0;
    if (!written)
        errno = cause;
    return written && closed;
}

bool Examine(const QString& path, struct stat& facts) {
    return stat(QFile::encodeName(path).constData(), &facts) == 0;
}

const QString PartialCopyStart = QStringLiteral("~hxtemp.");
constexpr int PartialCopyDigits = 16;

/// Named after its destination, and the same in every process, so that what a killed one left is
/// cleared by the next attempt.
QString PartialCopyName(const QString& destination) {
    // FNV-1a: qHash would differ from one process to the next.
    quint64 hash = 0xcbf29ce484222325;
    for (const char byte : GetFileName(destination).toUtf8())
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    return PartialCopyStart + QString::number(hash, 16).rightJustified(PartialCopyDigits, u'0');
}

}  // namespace

Status WriteFreshFile(const QString& path, QByteArrayView bytes) {
    const QByteArray name = QFile::encodeName(path);
    // A file that is nothing but itself is written over where it stands, which spares the file system
    // a removal and a creation. A link, of either kind, is removed first. What the old file had beyond the
    // new bytes is cut off only after they are in, since ext4 writes a file out at once that was emptied
    // and filled again.
    int file = bytes.isEmpty() ? -1 : open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat facts {};
    if (file >= 0 && (fstat(file, &facts) != 0 || !S_ISREG(facts.st_mode) || facts.st_nlink != 1)) {
        close(file);
        file = -1;
    }
    if (file >= 0) {
        const bool longer = facts.st_size > bytes.size();
        const bool written = WriteAll(file, bytes) && (!longer || ftruncate(file, bytes.size()) == 0);
        if (CloseWritten(file, written))
            return {};
        return WriteFailure(path, qt_error_string());
    }
    file = CreateFresh(name, DEFFILEMODE);
    if (file < 0 || !CloseWritten(file, WriteAll(file, bytes)))
        return WriteFailure(path, qt_error_string());
    return {};
}

Status CopyFileOver(const QString& source, const QString& destination) {
    const int original = open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (original < 0)
        return ReadFailure(source, qt_error_string());
    const auto closeOriginal = qScopeGuard([original] { close(original); });

    struct stat facts {};
    const bool replaces = Examine(destination, facts);
    const mode_t mode = replaces || fstat(original, &facts) == 0 ? facts.st_mode & ACCESSPERMS : DEFFILEMODE;
    const QByteArray partial = QFile::encodeName(GetFolder(destination) + PartialCopyName(destination));
    const int copy = CreateFresh(partial, mode);
    if (copy >= 0 && replaces)
        fchmod(copy, mode);  // in spite of the umask
    if (copy >= 0 && CloseWritten(copy, CopyAll(original, copy)) &&
        rename(partial.constData(), QFile::encodeName(destination).constData()) == 0)
        return {};
    Failure failure = WriteFailure(destination, qt_error_string());
    unlink(partial.constData());
    return failure;
}

bool IsPartialCopy(const QString& fileName) {
    // Exactly as `PartialCopyName` makes them: a user's own "~hxtemp.cafe" is not one.
    const QStringView digits =
        QStringView(fileName).sliced(std::min(fileName.size(), PartialCopyStart.size()));
    return fileName.startsWith(PartialCopyStart) && digits.size() == PartialCopyDigits &&
           std::ranges::all_of(digits, [](QChar character) {
               return (character >= u'0' && character <= u'9') || (character >= u'a' && character <= u'f');
           });
}

std::optional<FileIdentity> IdentityOf(const QString& path) {
    struct stat facts {};
    if (!Examine(path, facts))
        return std::nullopt;
    return FileIdentity{static_cast<quint64>(facts.st_dev), static_cast<quint64>(facts.st_ino)};
}

bool IsSameFile(const QString& path, const QString& otherPath) {
    const std::optional<FileIdentity> one = IdentityOf(path);
    return one && one == IdentityOf(otherPath);
}

unsigned char FolderEntry::typeListed() const {
    struct stat facts {};
    if (m_type == DT_UNKNOWN && fstatat(m_folder, m_name, &facts, AT_SYMLINK_NOFOLLOW) == 0)
        m_type = IFTODT(facts.st_mode);
    return m_type;
}

bool FolderEntry::isPlainFile() const { return m_type == DT_REG; }

bool FolderEntry::isLink() const { return typeListed() == DT_LNK; }

unsigned char FolderEntry::typeFollowed() const {
    if (m_followed < 0) {
        const unsigned char listed = typeListed();
        struct stat facts {};
        if (listed != DT_LNK && listed != DT_UNKNOWN)
            m_followed = listed;
        else
            m_followed = fstatat(m_folder, m_name, &facts, 0) == 0 ? static_cast<int>(IFTODT(facts.st_mode))
                                                                   : int{DT_UNKNOWN};
    }
    return static_cast<unsigned char>(m_followed);
}

bool FolderEntry::isFile() const { return typeFollowed() == DT_REG; }

bool FolderEntry::isFolder() const { return typeFollowed() == DT_DIR; }

std::error_code ListFolder(const char* folder, const std::function<bool(const FolderEntry&)>& visit) {
    DIR* listing = opendir(folder);
    if (!listing)
        return {errno, std::generic_category()};
    const auto closeListing = qScopeGuard([listing] { closedir(listing); });
    for (;;) {
        errno = 0;
        const dirent* entry = readdir(listing);
        if (!entry)
            return errno == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
        const std::string_view name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        if (!visit(FolderEntry(dirfd(listing), entry->d_name, entry->d_type)))
            return {};
    }
}
