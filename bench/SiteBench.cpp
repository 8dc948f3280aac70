/*
 * Times the project, synchronization and publishing wizards on generated sites, against bare loops
 * that do the same file or network work, or against a site a tenth of the size. Sites are made
 * once for each size and shared, so what one benchmark leaves in a site's folder is there for the
 * next. Each round prepares its project or pages with the clock stopped; TimeWizard then times the
 * remaining clicks up to the closing of the wizard.
 */
#include "bench/Targets.h"
#include "platform/net/CurlLibrary.h"
#include "platform/records/ProjectFile.h"
#include "platform/utility/Registry.h"
#include "site/ServerList.h"
#include "tests/support/FtpServer.h"
#include "tests/support/MemberRig.h"

#include <QDir>

#include <filesystem>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr int FilesPerFolder = 100;
constexpr int LargeSite = 20'000;
constexpr int PublishedSite = 2'000;

/// Small files, every second one a web document.
struct Site {
    // Names are relative to the folder, a hundred to each subfolder: number 101 becomes
    // folder1/file101.gif.
    explicit Site(int count) {
        const QByteArray contents =
            QByteArray("<P>Some words about tea, and some more.</P>\r\n").repeated(20);
        for (int number = 0; number < count; ++number) {
            files << QString("folder%1/file%2.%3")
                         .arg(number / FilesPerFolder)
                         .arg(number)
                         .arg(number % 2 ? "gif" : "htm");
            folder.write(files.last(), contents);
        }
    }

    /// Made once for each size.
    static const Site& of(int count) {
        // try_emplace builds a Site only when the size is new. Map nodes do not move, so
        // references given out earlier stay valid as sizes are added.
        static std::map<int, Site> sites;
        return sites.try_emplace(count, count).first->second;
    }

    QString projectPath() const { return folder.path("Site.hxp"); }

    // The project has to be saved before the workspace opens it, since it is opened by its path.
    // The file lies in the site's own folder.
    void openProject(MemberRig& rig, const QStringList& paths, const ProjectHeader& header = {}) const {
        ProjectFile project(projectPath());
        if (!project.setHeader(header) || !project.add(paths) || !project.save() ||
            !rig.workspace().projects.open(projectPath()))
            throw std::runtime_error("the project could not be written");
    }

    TempFolder folder;
    QStringList files;
};

// To be called with the clock running, which it is again afterwards.
template <class Work>
void Untimed(benchmark::State& state, Work work) {
    state.PauseTiming();
    work();
    state.ResumeTiming();
}

/// Times a wizard from the end of `prepare`, which fills in its pages, until it has closed.
void TimeWizard(benchmark::State& state, MemberRig& rig, const QString& member, const Script& prepare,
                int nextClicks) {
    // Entered and left with the clock running; in between it runs only from the end of the
    // preparation to the closing of the form.
    state.PauseTiming();
    rig.run(member, [&](FormDriver& form) {
        prepare(form);
        // Events still pending from the preparation are handled now, or they would be charged to
        // the wizard.
        QCoreApplication::processEvents();
        state.ResumeTiming();
        form.next(nextClicks);
        form.finish();
        state.PauseTiming();
        if (form.isOpen())
            state.SkipWithError("the wizard did not finish");
    });
    rig.user.takeMessages();
    state.ResumeTiming();
}

// The stat of each entry, folders included, makes this the least that any reading of the site's
// file facts must cost.
Timed BareWalk(int count) {
    return [count](benchmark::State& state) {
        const std::string root = Site::of(count).folder.path().toStdString();
        struct stat facts {};
        for (auto _ : state)
            for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
                benchmark::DoNotOptimize(stat(entry.path().c_str(), &facts));
    };
}

Timed Create(int count) {
    return [count](benchmark::State& state) {
        const Site& site = Site::of(count);
        MemberRig rig;
        const auto fillIn = [&](FormDriver& form) {
            // The project file of an earlier round would otherwise still be there when this one
            // starts.
            QFile::remove(site.projectPath());
            form.next();
            form.click("opgMethod(1)");
            form.next();
            form.enter("txtName", "Site");
            form.enter("txtFolder(0)", site.folder.path());
            // The answer has to be in place before the clicks that follow.
            rig.user.willAnswer(QMessageBox::Yes);
            form.next(3);
        };
        // All pages are passed in fillIn, so no clicks on Next are left and just the finishing is
        // timed.
        for (auto _ : state)
            TimeWizard(state, rig, "ProjectWizard", fillIn, 0);
    };
}

/// A tenth of the project's files are gone, and as many are new.
Timed Synchronize(int count) {
    return [count](benchmark::State& state) {
        const Site& site = Site::of(count);
        QStringList outdated = site.files;
        // Of 20,000 names, 2,000 get ".old": the project then lists files that do not exist, and
        // lacks the real ones in their place.
        for (int index = 0; index < count; index += 10)
            outdated[index] += ".old";
        MemberRig rig;
        for (auto _ : state) {
            // Each round starts from the outdated project again, as the wizard before it has
            // worked on the same one.
            Untimed(state, [&] { site.openProject(rig, outdated); });
            TimeWizard(
                state, rig, "SynchronizationWizard", [](FormDriver&) {}, 4);
        }
    };
}

void TimePublishing(benchmark::State& state, MemberRig& rig, const ProjectHeader& header) {
    const Site& site = Site::of(PublishedSite);
    Untimed(state, [&] { site.openProject(rig, site.files, header); });
    TimeWizard(
        state, rig, "PublishWizard", [](FormDriver&) {}, 0);
}

void PublishLocally(benchmark::State& state) {
    MemberRig rig;
    // The rising number gives each iteration a publishing folder not used before in this run.
    int round = 0;
    for (auto _ : state)
        TimePublishing(state, rig,
                       {.PublishFolder = rig.folder.path(QString("%1/").arg(++round)),
                        .PublishTo = 1,
                        .PublishFormat = 2});
}

void BareCopy(benchmark::State& state) {
    const Site site(PublishedSite);  // with no project file and no publishing copies in it
    const TempFolder destination;
    // Each copy goes to a new folder, so no iteration meets the files of the one before.
    int round = 0;
    for (auto _ : state)
        fs::copy(site.folder.path().toStdString(), destination.path(QString::number(++round)).toStdString(),
                 fs::copy_options::recursive);
}

/// One server for every round of either side, empty at the start of each: a server started anew for each
/// round would differ from the last by more than the work measured.
const FtpServer& EmptiedServer() {
    // Both callers empty the server ahead of their loop, outside the timing. The root is removed
    // and made again while the server keeps running.
    static const FtpServer server;
    QDir(server.root()).removeRecursively();
    QDir().mkpath(server.root());
    return server;
}

void PublishRemotely(benchmark::State& state) {
    const FtpServer& server = EmptiedServer();
    MemberRig rig;
    // The project header refers to this record by its name, "Main". The port is known only from
    // the running server.
    std::ignore = ServerList::open(ConfigFolder())
                      ->save({"Main", "127.0.0.1", server.port(), FtpServer::User,
                              RemoteServerRecord::UseStoredPassword, FtpServer::Password});
    for (auto _ : state)
        TimePublishing(state, rig, {.RemoteServer = "Main", .PublishFormat = 2});
}

/// By the multi interface: curl_easy_perform would sleep some 20 ms for each file, and be no yardstick.
bool Upload(const CurlLibrary& curl, CURLM* multi, CURL* easy) {
    curl.multiAddHandle(multi, easy);
    int count = 0;
    // multiPerform sets the count of transfers still running, and the loop ends at 0. Each poll
    // waits 1 ms at most.
    while (curl.multiPerform(multi, &count) == CURLM_OK && count > 0)
        curl.multiPoll(multi, nullptr, 0, 1, nullptr);
    // Read before the handle is removed, as libcurl's message does not outlive the removal. Here
    // `count` merely receives the number of messages left.
    const bool stored = curl.multiInfoRead(multi, &count)->data.result == CURLE_OK;
    curl.multiRemoveHandle(multi, easy);
    return stored;
}

void BareUpload(benchmark::State& state) {
    const Site& site = Site::of(PublishedSite);
    const FtpServer& server = EmptiedServer();
    const CurlLibrary& curl = *LoadCurl();
    for (auto _ : state) {
        CURLM* multi = curl.multiInit();
        // One handle serves all files of an iteration, so the connection can be reused; a new
        // login is paid once per iteration.
        CURL* easy = curl.easyInit();
        curl.easySetOption(easy, CURLOPT_USERNAME, FtpServer::User);
        curl.easySetOption(easy, CURLOPT_PASSWORD, FtpServer::Password);
        curl.easySetOption(easy, CURLOPT_UPLOAD, 1L);
        // The emptied server lacks folder0 and the others. libcurl reads this option as a long.
        curl.easySetOption(easy, CURLOPT_FTP_CREATE_MISSING_DIRS, long{CURLFTP_CREATE_DIR});
        for (const QString& name : site.files) {
            std::FILE* file = std::fopen(qPrintable(site.folder.path(name)), "rb");
            // With no read callback set, libcurl reads the FILE itself, so it must stay open until
            // Upload returns.
            curl.easySetOption(easy, CURLOPT_READDATA, file);
            curl.easySetOption(easy, CURLOPT_URL,
                               qPrintable(QString("ftp://127.0.0.1:%1/").arg(server.port()) + name));
            if (!Upload(curl, multi, easy))
                state.SkipWithError("an upload failed");
            std::fclose(file);
        }
        curl.easyCleanup(easy);
        curl.multiCleanup(multi);
    }
}

const Ratio creating("Site: creating a project of 20,000 files / a bare walk", 5, Create(LargeSite),
                     BareWalk(LargeSite));
const Ratio creatingMore("Site: creating a project of ten times the files", 13, Create(LargeSite),
                         Create(LargeSite / 10));
const Ratio synchronizing("Site: synchronizing 20,000 files / a bare walk", 5, Synchronize(LargeSite),
                          BareWalk(LargeSite));
const Ratio synchronizingMore("Site: synchronizing ten times the files", 13, Synchronize(LargeSite),
                              Synchronize(LargeSite / 10));
const Ratio copying("Site: publishing 2,000 files locally / std::filesystem::copy", 5, PublishLocally,
                    BareCopy);
// A limit so close to 1 leaves little room for noise, hence the median of 30 pairs in place of the
// best of a few rounds.
const PairedRatio uploading("Site: publishing 2,000 files by FTP / a bare libcurl loop", 1.1, PublishRemotely,
                            BareUpload, 30);

}  // namespace
