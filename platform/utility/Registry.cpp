/*
 * Stores settings in one INI file, which each call opens anew through its own QSettings. The
 * folder comes from an environment variable when that is set, else from the user's configuration
 * location. A changed folder moves nothing: the next call simply uses the file there. Writes and
 * deletions end in Commit, which narrows the file's permissions before the data goes to disk.
 */
#include "platform/utility/Registry.h"

#include "platform/utility/Paths.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

// The environment is the one place that every copy of this code in a process can see.
constexpr char FolderVariable[] = "HEXLUME_CONFIG";

QSettings OpenRegistry() { return QSettings(ConfigFolder() + "registry.ini", QSettings::IniFormat); }

// Key "Main\Site" with an empty name gives "Main\Site\Default", so a value named "Default" is that
// same entry.
QString ValuePath(const QString& key, const QString& name) {
    return key + u'\\' + (name.isEmpty() ? "Default" : name);
}

/// Settings may be secrets. QSettings keeps the permissions of a file that it finds, so the file is made
/// here.
void KeepFromOtherUsers(const QString& path) {
    QFile file(path);
    // The mask only takes rights away: a read-only file stays read-only.
    if (file.exists())
        file.setPermissions(file.permissions() & (QFile::ReadOwner | QFile::WriteOwner));
    else if (QDir().mkpath(GetFolder(path)))
        file.open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

Status Commit(QSettings& registry) {
    KeepFromOtherUsers(registry.fileName());
    registry.sync();
    if (registry.status() == QSettings::AccessError)
        return Failure{QString("The settings file \"%1\" could not be written.").arg(registry.fileName())};
    return {};
}

// QSettings nests groups by "/", which lets RegDeleteKey remove a key and its sub-keys in one
// call.
QString SettingsKey(QString path) { return path.replace(u'\\', u'/'); }

}  // namespace

QString ConfigFolder() {
    const QString chosen = qEnvironmentVariable(FolderVariable);
    if (!chosen.isEmpty())
        return AsFolder(chosen);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/hexlume/";
}

void SetConfigFolder(const QString& folder) {
    // Made absolute, so that a later change of the working directory does not lead elsewhere.
    qputenv(FolderVariable, QFile::encodeName(QDir(folder).absolutePath()));
}

QString RegReadString(const QString& key, const QString& name, const QString& fallback) {
    return OpenRegistry().value(SettingsKey(ValuePath(key, name)), fallback).toString();
}

Status RegWriteString(const QString& key, const QString& name, const QString& value) {
    QSettings registry = OpenRegistry();
    const QString path = SettingsKey(ValuePath(key, name));
    if (registry.contains(path) && registry.value(path) == value)
        return {};
    registry.setValue(path, value);
    return Commit(registry);
}

Status RegDeleteKey(const QString& key) {
    QSettings registry = OpenRegistry();
    registry.remove(SettingsKey(key));
    return Commit(registry);
}
