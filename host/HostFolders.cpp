#include "host/HostFolders.h"

#include "platform/utility/Paths.h"
#include "platform/utility/Registry.h"

#include <QCoreApplication>
#include <QDirIterator>

namespace {

Status Prepare(const QString& folder, const QString& firstContents) {
    if (!QFileInfo(folder).isDir() &&
        !(QDir().mkpath(folder) &&
          QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)))
        return Failure{QString("The folder \"%1\" could not be created.").arg(folder)};

    for (QDirIterator files(firstContents, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = files.next();
        const QString copy = folder + RelativePath(source, firstContents);
        if (!QFileInfo::exists(copy) && !(QDir().mkpath(GetFolder(copy)) && QFile::copy(source, copy)))
            return Failure{QString("The file \"%1\" could not be created.").arg(copy)};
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
