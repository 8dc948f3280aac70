/*
 * Puts published files either into a folder of this machine or onto a remote server, behind one
 * interface. open comes first, as it notes the project's files or connects and sets the base
 * folder that later paths are built on. After that, each item passed to send is ended by finish or
 * withdraw. The local kind merely notes the item in send and does the copying in finish, while the
 * remote kind hands it to its session at once. Both recognise an item by its address, so it must
 * stay where it is until then.
 */
#include "site/PublishDestination.h"

#include "platform/net/NVInternetSession.h"
#include "platform/utility/QuickFiles.h"
#include "platform/utility/Text.h"
#include "site/ServerList.h"

#include <QDir>
#include <QSet>

#include <filesystem>
#include <optional>
#include <set>

namespace {

/// `path` has no closing "/". The first name of a relative path is never created, so that a folder
/// from another system, such as "D:/pub", does not come into being wherever the host happens to run.
void MakeFolderPath(const QString& path) {
    // For "D:/pub" where no "D:" exists, the parent is "D:/", the call for "D:" finds no parent
    // and returns, and the mkdir below then fails because it makes one level only. For "/a/b" the
    // recursion ends at "/", which is a folder.
    const QString parent = GetFolder(path);
    if (parent.isEmpty())
        return;
    if (!QFileInfo(parent).isDir())
        MakeFolderPath(parent.chopped(1));
    // The result is not read here; enterFolder looks at the folder again to learn whether it came
    // into being.
    QDir().mkdir(path);
}

// Protects the project by comparing file identities rather than the texts of paths, both before a
// copy and before a leftover is removed.
class LocalFolder final : public PublishDestination {
public:
    LocalFolder(const HostObject& host, QString root) : m_host(host), m_root(std::move(root)) {}

    /// The folder may lie inside the project, which stays allowed; but not one of its own files is
    /// published over.
    Status open(const ProjectFile& project) override {
        // Notes paths without looking at the disk. Dropping m_projectFiles makes projectFiles
        // gather the identities anew for this project.
        m_projectPath = project.path();
        m_projectPaths.clear();
        for (const ProjectEntry& entry : project.entries())
            m_projectPaths << entry.relativePath;
        m_projectFiles.reset();
        return {};
    }

    Status enterFolder(const QString& folder) override {
        const QString path = m_root + folder;
        // Items of one folder often follow each other, and then the disk is not asked again.
        // m_current is set only after success, so a folder that failed is tried again.
        if (path == m_current)
            return {};
        if (!QFileInfo(path).isDir())
            MakeFolderPath(path.chopped(1));
        if (!QFileInfo(path).isDir())
            return Failure{CrLf + path + " was not successfully created."};
        m_current = path;
        // Leftovers are looked for once per folder in the life of this object, also when the run
        // comes back to a folder it had left.
        if (!m_cleared.contains(path)) {
            m_cleared.insert(path);
            removePartialCopies(path);
        }
        return {};
    }

    void send(const PublishSource& source, const PublishItem& item) override {
        // A second send before finish would replace the first. hasRoomAhead keeps its default of
        // false, which tells the caller to wait.
        m_sent = {source.path, &item};
    }
    bool isSent(const PublishItem& item) const override { return m_sent && m_sent->second == &item; }

    Finished finish(const std::function<void(int)>&) override {
        if (!m_sent)
            return {{}, Failure{"No file was sent."}};
        // m_sent is emptied before the copy starts, so the item no longer counts as sent whether
        // the copy succeeds or fails.
        const auto [source, item] = *std::exchange(m_sent, std::nullopt);
        return {{}, copy(source, *item)};
    }

    std::optional<Withdrawn> withdraw() override {
        if (!m_sent)
            return std::nullopt;
        // noneGone is true because copying begins in finish, so an item that can still be
        // withdrawn has written nothing.
        return Withdrawn{std::exchange(m_sent, std::nullopt)->second, true};
    }

    bool keepsEarlierFile() const override { return true; }

private:
    Status copy(const QString& source, const PublishItem& item) {
        const QString destination = m_root + item.name;
        // Most destinations are new, and then one look is enough.
        const std::optional<FileIdentity> existing = IdentityOf(destination);
        // The item's own file is compared, not the source, which may be a publishing copy of it.
        // If that file is missing, its empty identity cannot equal an existing one.
        if (existing && existing == IdentityOf(item.file.path))
            return Failure{
                QString("The file is refused: its destination \"%1\" is the file itself.").arg(destination)};
        if (existing && projectFiles().contains(*existing))
            return Failure{QString("The file is refused: its destination \"%1\" is a file of the project.")
                               .arg(destination)};
        return m_host.Plugin_CopyFile(source, destination);
    }

    bool isProjectFile(const QString& path) {
        const std::optional<FileIdentity> identity = IdentityOf(path);
        return identity && projectFiles().contains(*identity);
    }

    /// Looked for when a destination first turns out to exist: a new publishing folder needs none of it.
    const std::set<FileIdentity>& projectFiles() {
        if (m_projectFiles)
            return *m_projectFiles;
        // Filled in place and kept until the next open. The project file itself comes first, since
        // the entries do not have to name it; files that are not found are left out.
        std::set<FileIdentity>& files = m_projectFiles.emplace();
        if (const auto identity = IdentityOf(m_projectPath))
            files.insert(*identity);
        FileFinder finder(GetFolder(m_projectPath));
        for (const QString& path : std::as_const(m_projectPaths))
            if (const std::optional<FoundFile> file = finder.find(path); file && file->identity)
                files.insert(*file->identity);
        return files;
    }

    /// What a copy into this folder left when it was killed part way.
    void removePartialCopies(const QString& folder) {
        // With an error code the iteration does not throw: a folder that cannot be read simply
        // ends the loop, and publishing goes on.
        std::error_code error;
        for (std::filesystem::directory_iterator entry(QFile::encodeName(folder).toStdString(), error), end;
             !error && entry != end; entry.increment(error)) {
            const QString path = QFile::decodeName(entry->path().c_str());
            std::error_code unknown;
            // The name alone is not enough to delete a file: it must also be a regular file and
            // must not belong to the project.
            if (IsPartialCopy(GetFileName(path)) && entry->is_regular_file(unknown) && !isProjectFile(path))
                QFile::remove(path);
        }
    }

    // Held by reference, so the host must outlive this destination.
    const HostObject& m_host;
    QString m_root;
    QString m_current;
    std::optional<std::pair<QString, const PublishItem*>> m_sent;  // the source, and the item
    QSet<QString> m_cleared;                                       // the folders without leftovers
    QString m_projectPath;
    QStringList m_projectPaths;  // relative, one for each record in use
    std::optional<std::set<FileIdentity>> m_projectFiles;
};

// Works through one session, which is given each item's address as a tag and gives it back on
// withdrawal.
class RemoteServer final : public PublishDestination {
public:
    RemoteServer(QString configFolder, QString description,
                 std::function<QString(const QString&)> askPassword, Patience patience)
        : m_configFolder(std::move(configFolder)),
          m_description(std::move(description)),
          m_askPassword(std::move(askPassword)),
          m_session(std::move(patience)) {}

    Status open(const ProjectFile& /*project*/) override {
        if (!NVInternetSession::IsOnline())
            return Failure{"The Publish Wizard cannot continue since there is no Internet connection."};
        const Result<ServerList> servers = ServerList::open(m_configFolder);
        if (!servers)
            return servers.failure();
        const auto server = servers->find(m_description, Qt::CaseSensitive);
        if (!server)
            return Failure{QString("There is no remote server \"%1\".").arg(m_description)};
        if (Status connected = connect(*server); !connected)
            return connected;

        // m_base must be set before enterFolder, which puts it in front of its argument. A stored
        // "pub\web" is read as "pub/web"; when no folder is stored, the base becomes "/" and no
        // change of folder is asked for.
        m_base = AsFolder(QString(server->RemoteFolder).replace(u'\\', u'/'));
        if (!m_base.isEmpty())
            return enterFolder({});
        m_base = "/";
        return {};
    }

    Status enterFolder(const QString& folder) override {
        const QString path = m_base + folder;
        const Status changed = m_session.ChangeDir(path);
        return changed ? changed : unableToEnter(path, changed);
    }

    void send(const PublishSource& source, const PublishItem& item) override {
        // The folder travels with each file, independent of the last enterFolder. With the base
        // "/", "a/b/c.html" goes to the folder "/a/b/" under the name "c.html".
        m_session.SendFile(m_base + GetFolder(item.name), source.path, GetFileName(item.name), source.bytes,
                           &item);
    }
    bool isSent(const PublishItem& item) const override { return m_session.IsSent(&item); }
    bool hasRoomAhead() const override { return !m_session.IsFull(); }
    bool isFinished() const override { return m_session.IsFinished(); }

    Finished finish(const std::function<void(int)>& onProgress) override {
        NVInternetSession::Delivery delivery = m_session.FinishFile(onProgress);
        // The folder may turn out to be unreachable only now. Then the stored part is a failure
        // without a reason, and the text for the log is in the entered part.
        if (!delivery.entered)
            return {unableToEnter(delivery.folder, delivery.outcome), Failure()};
        return {{}, std::move(delivery.outcome)};
    }
    std::optional<Withdrawn> withdraw() override {
        const auto withdrawal = m_session.WithdrawFile();
        if (!withdrawal)
            return std::nullopt;
        // The cast is right because send passes nothing but the address of a PublishItem as the
        // tag.
        return Withdrawn{static_cast<const PublishItem*>(withdrawal->tag), withdrawal->noneGone};
    }

    bool keepsEarlierFile() const override { return false; }
    bool isLost() const override { return !m_session.isConnected(); }

private:
    static Failure unableToEnter(const QString& path, const Status& changed) {
        // Both values go into one call of arg, so a "%2" within the path is not taken for the
        // place of the reason.
        return {QString("Unable to change to the remote folder %1.  %2").arg(path, changed.reason())};
    }

    Status connect(const RemoteServerRecord& server) {
        const bool asks = server.PasswordMode == RemoteServerRecord::AskForPassword;
        // The user is asked during the call, and only in that mode; otherwise the password of the
        // record is used.
        const QString password = asks ? m_askPassword(server.Description) : server.Password;
        const Status connected = m_session.Connect({server.Address, server.Port, server.User, password});
        if (connected)
            return {};
        return Failure{connected.reason() + CrLf + "Unable to connect to the remote server." + CrLf +
                       "The Publish Wizard cannot continue since there is no Internet connection to the "
                       "remote server."};
    }

    QString m_configFolder;
    QString m_description;
    std::function<QString(const QString&)> m_askPassword;
    NVInternetSession m_session;
    QString m_base;
};

}  // namespace

std::unique_ptr<PublishDestination> LocalDestination(const HostObject& host, const QString& folder) {
    return std::make_unique<LocalFolder>(host, folder);
}

// Takes just the configuration folder from the host and keeps no reference to it.
std::unique_ptr<PublishDestination> RemoteDestination(const HostObject& host, const QString& description,
                                                      std::function<QString(const QString&)> askPassword,
                                                      Patience patience) {
    return std::make_unique<RemoteServer>(host.Plugin_ConfigPath(), description, std::move(askPassword),
                                          std::move(patience));
}
