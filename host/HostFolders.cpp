#include "host/HostFolders.h"

#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Registry.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// Puts a complete file in place unless one of that name is there, which then stays as it is: true also then.
bool PlaceWithoutReplacing(const QString& part, const QString& copy) {
    const QByteArray from = QFile::encodeName(part);
    const QByteArray to = QFile::encodeName(copy);
    if (link(from.constData(), to.constData()) == 0 || errno == EEXIST)
        return true;
    // A file system without links may still rename without replacing.
    return renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0 ||
           errno == EEXIST;
}

/// Copies `source` to `copy` where that is missing, also while another start does the same: the bytes go to a
/// name of this process's own, which is then put in place without replacing. So a copy that appeared
/// meanwhile stays as it is, and nobody sees a copy that is half written.
Status CopyIfMissing(const QString& source, const QString& copy) {
    const Failure failure{QString("The file \"%1\" could not be created.").arg(copy)};
    if (QFileInfo::exists(copy))
        return {};
    const auto bytes = ReadFile(source);
    if (!bytes || !QDir().mkpath(GetFolder(copy)))
        return failure;
    QTemporaryFile part(GetFolder(copy) + "." + GetFileName(copy) + ".XXXXXX");
    const bool written = part.open() && part.write(*bytes) == bytes->size() && part.flush() &&
                         part.setPermissions(QFile::permissions(source));
    return written && PlaceWithoutReplacing(part.fileName(), copy) ? Status() : failure;
}

Status Prepare(const QString& folder, const QString& firstContents) {
    if (!QFileInfo(folder).isDir() &&
        !(QDir().mkpath(folder) &&
          QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)))
        return Failure{QString("The folder \"%1\" could not be created.").arg(folder)};

    for (QDirIterator files(firstContents, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next();
        if (const Status copied = CopyIfMissing(source, folder + RelativePath(source, firstContents));
            !copied)
            return copied;
    }
    return {};
}

}  // namespace

QString SharedFolder() {
    return AsFolder(QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/hexlume"));
}

QString ProgramFolder() { return ConfigFolder() + "program/"; }

QString IconFile(const QString& name) { return SharedFolder() + "icons/" + name.toLower() + ".svg"; }

Status PrepareUserFolders() {
    const Status prepared = Prepare(ConfigFolder(), SharedFolder() + "config/");
    return prepared ? Prepare(ProgramFolder(), SharedFolder() + "program/") : prepared;
}
