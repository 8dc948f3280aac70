/*
 * Prepares project files, server entries and failing disks for the tests of a site, and reads the
 * results back. Helpers open the project or the list from disk at each call, so a test sees what
 * was written and not what some object still holds. A failed step throws and thereby ends the test
 * with its reason.
 */
#include "tests/site/SiteRig.h"

#include "platform/utility/Registry.h"

#include <QDirIterator>

#include <csignal>

namespace {

template <class T>
T Sure(Result<T> result) {
    // The exception also gets out of helpers that return a value, where ASSERT_TRUE cannot be
    // used.
    if (!result)
        throw std::runtime_error(result.reason().toStdString());
    return std::move(*result);
}

}  // namespace

Tree TreeOf(const QString& folder) {
    Tree tree;
    // Files whose names start with a dot are skipped unless Hidden is asked for.
    for (QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        tree[QDir(folder).relativeFilePath(path)] = Sure(ReadFile(path));
    }
    return tree;
}

QByteArray FileRecord(const QByteArray& name, const QByteArray& path, const QByteArray& folder,
                      const QByteArray& date) {
    // The widths add up to 800, and the date starts at 570. Filled does not shorten, so callers
    // must cut a longer text themselves.
    return Filled(name, 50) + Filled(path, 250) + Filled(folder, 250) + Filled("", 20) + Filled(date, 230);
}

FullDisk::FullDisk(rlim_t bytes) {
    // Passing the limit raises this signal, which would end the process. Ignored, it lets the
    // write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &m_before);
    // Keeping the hard limit lets the destructor raise the soft one again.
    const rlimit limit{bytes, m_before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

ProjectFile SiteTest::project() const { return Sure(ProjectFile::open(site("Site.hxp"))); }

QStringList SiteTest::projectPaths() const {
    QStringList paths;
    for (const ProjectEntry& entry : project().entries())
        paths << entry.relativePath;
    return paths;
}

QStringList SiteTest::publishedPaths() const {
    QStringList paths;
    for (const ProjectEntry& entry : project().entries())
        if (!entry.lastPublished.isEmpty())
            paths << entry.relativePath;
    return paths;
}

void SiteTest::writeFiles(const Tree& files) const {
    for (const auto& [name, bytes] : files.asKeyValueRange())
        folder.write("site/" + name, bytes);
}

void SiteTest::openProject(const QStringList& paths, const ProjectHeader& header) {
    QDir().mkpath(site());
    ProjectFile project(site("Site.hxp"));
    Sure(project.setHeader(header));
    Sure(project.add(paths));
    Sure(project.save());
    Sure(workspace().projects.open(project.path()));
}

void SiteTest::openSite(const Tree& files, const ProjectHeader& header) {
    writeFiles(files);
    // The keys of the map are sorted, so the records stand in that order.
    openProject(files.keys(), header);
}

ServerList SiteTest::servers() { return Sure(ServerList::open(ConfigFolder())); }

void SiteTest::addServer(const RemoteServerRecord& server) { Sure(servers().save(server)); }

RemoteServerRecord SiteTest::entryFor(const FtpServer& server, const QString& remoteFolder) {
    return {.Description = "Main",
            .Address = "127.0.0.1",
            .Port = server.port(),
            .User = FtpServer::User,
            .PasswordMode = RemoteServerRecord::UseStoredPassword,
            .Password = FtpServer::Password,
            .RemoteFolder = remoteFolder};
}

void SiteTest::block(const QString& path) {
    // The file may not exist, so the result does not matter.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
}
