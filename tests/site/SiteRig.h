#pragma once

#include "platform/records/ProjectFile.h"
#include "site/ServerList.h"
#include "tests/support/FtpServer.h"
#include "tests/support/MemberRig.h"

#include <sys/resource.h>

using Tree = QMap<QString, QByteArray>;

/// The files under a folder, by their relative paths.
Tree TreeOf(const QString& folder);

/// A text field as it must stand in a record.
inline QByteArray Filled(const QByteArray& text, int width) { return text.leftJustified(width); }
QByteArray FileRecord(const QByteArray& name, const QByteArray& path, const QByteArray& folder = {},
                      const QByteArray& date = {});

/// While it lives, no file can grow beyond so many bytes.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes);
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

private:
    rlimit m_before{};
};

/// A site in the folder "site/", whose project file is "Site.hxp".
class SiteTest : public MemberTest {
protected:
    QString site(const QString& name = {}) const { return folder.path("site/" + name); }
    QByteArray projectBytes() const { return folder.read("site/Site.hxp"); }
    ProjectFile project() const;
    QStringList projectPaths() const;
    /// The files that have a date of publication.
    QStringList publishedPaths() const;

    void writeFiles(const Tree& files) const;
    /// Writes a project with a record for each path, and makes it current.
    void openProject(const QStringList& paths, const ProjectHeader& header = {});
    void openSite(const Tree& files, const ProjectHeader& header = {});

    static ServerList servers();
    static void addServer(const RemoteServerRecord& server);
    /// The entry "Main" for this server, with its password stored.
    static RemoteServerRecord entryFor(const FtpServer& server, const QString& remoteFolder = "/www");
    /// Puts a folder in the place of a file, so that it can be neither read nor written.
    static void block(const QString& path);
};
