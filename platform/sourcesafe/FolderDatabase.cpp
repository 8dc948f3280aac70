// The one kind of database behind VSSDatabase: a tree of folders, described by its "srcsafe.ini".
//
//     Database_Name = Lantern
//     Data_Path = data              ; the folder of the project "$/", from the folder of this file
//
//     [Users]
//     Guest = $argon2id$v=19$...    ; the hash of the user's password
//
// The users' working folders are kept beside that file, in "working-folders.json".

#include "platform/sourcesafe/VSSDatabase.h"

#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Registry.h"
#include "platform/utility/Text.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <sodium.h>

namespace {

constexpr char LocalDatabase[] = "sourcesafe/srcsafe.ini";  // in the configuration folder
constexpr char WorkingFoldersFile[] = "working-folders.json";

/// The values by "section/key", in lower case.
QHash<QString, QString> ParseIni(const QString& text) {
    QHash<QString, QString> values;
    QString section;
    for (const QString& rawLine : ToCrLf(text).split(CrLf)) {
        const QString line = rawLine.section(u';', 0, 0).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']'))
            section = line.sliced(1).chopped(1);
        else if (line.contains(u'='))
            values[(section + u'/' + line.section(u'=', 0, 0).trimmed()).toLower()] =
                line.section(u'=', 1).trimmed();
    }
    return values;
}

bool MatchesHash(const QString& password, const QString& hash) {
    const QByteArray bytes = password.toUtf8();
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.toLatin1().constData(), bytes.constData(), bytes.size()) == 0;
}

class FolderDatabase final : public VSSDatabase {
public:
    FolderDatabase(QString name, QString home, QString rootFolder, QString user)
        : m_name(std::move(name)),
          m_home(std::move(home)),
          m_rootFolder(std::move(rootFolder)),
          m_user(std::move(user)) {}

    QString DatabaseName() const override { return m_name; }

    QStringList SubProjects(const QString& project) const override {
        QStringList projects;
        for (const QString& name : QDir(folderOf(project)).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            projects << AsFolder(project) + name;
        return projects;
    }

    Result<QString> LocalSpec(const QString& project) const override {
        const Result<QJsonObject> users = readWorkingFolders();
        if (!users)
            return users.failure();
        return users->value(m_user).toObject().value(project).toString();
    }

    Status SetLocalSpec(const QString& project, const QString& folder) override {
        if (!QFileInfo(folderOf(project)).isDir())
            return Failure{QString("The project \"%1\" does not exist.").arg(project)};
        Result<QJsonObject> users = readWorkingFolders();
        if (!users)
            return users.failure();
        QJsonObject folders = users->value(m_user).toObject();
        folders[project] = folder;
        users->insert(m_user, folders);
        return WriteFile(m_home + WorkingFoldersFile, QJsonDocument(*users).toJson());
    }

private:
    QString folderOf(const QString& project) const { return m_rootFolder + project.mid(RootProject.size()); }

    Result<QJsonObject> readWorkingFolders() const {
        const QString path = m_home + WorkingFoldersFile;
        if (!QFileInfo::exists(path))
            return {};
        const Result<QByteArray> bytes = ReadFile(path);
        if (!bytes)
            return bytes.failure();
        const QJsonDocument document = QJsonDocument::fromJson(*bytes);
        if (!document.isObject())
            return Failure{QString("The file \"%1\" is damaged.").arg(path)};
        return document.object();
    }

    QString m_name;
    QString m_home;
    QString m_rootFolder;
    QString m_user;
};

}  // namespace

// The first sentence of each failure holds no path, so that it can be shown by itself.
Result<std::unique_ptr<VSSDatabase>> VSSDatabase::Open(const QString& iniFile, const QString& user,
                                                       const QString& password) {
    const QString path = iniFile.isEmpty() ? ConfigFolder() + LocalDatabase : FindStoredPath(iniFile);
    const Result<QString> text = ReadTextFile(path);
    if (!text)
        return Failure{"The database could not be opened.  " + text.reason()};

    const QHash<QString, QString> ini = ParseIni(*text);
    const QDir home = QFileInfo(path).absoluteDir();
    const QString rootFolder = home.filePath(ini.value("/data_path"));
    if (!ini.contains("/data_path") || !QFileInfo(rootFolder).isDir())
        return Failure{
            QString("The database has no project folders.  The Data_Path in \"%1\" names no folder.")
                .arg(path)};
    if (!MatchesHash(password, ini.value("users/" + user.toLower())))
        return Failure{"The user name or password is wrong.  Please check both and try again."};
    return std::make_unique<FolderDatabase>(ini.value("/database_name"), AsFolder(home.path()),
                                            AsFolder(rootFolder), user.toLower());
}
