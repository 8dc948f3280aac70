#include "tests/support/Databases.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ConnectionString.h"
#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"

#include <QDir>
#include <QStandardPaths>
#include <QTcpServer>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;  // PostgreSQL refuses to run as root
constexpr int PortsTried = 5;

void Require(bool condition, const QString& reason) {
    if (!condition)
        throw std::runtime_error(reason.toStdString());
}

/// Debian keeps the server's programs off the PATH, in a folder for each version.
QString PostgresFolder() {
    QStringList folders = qEnvironmentVariable("PATH").split(u':');
    for (const QFileInfo& version :
         QDir("/usr/lib/postgresql").entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
        folders.prepend(version.filePath() + "/bin");
    const QString server = QStandardPaths::findExecutable("postgres", folders);
    Require(!server.isEmpty(), "PostgreSQL is not installed");
    return GetFolder(QFileInfo(server).canonicalFilePath());
}

constexpr char DriversFile[] = "odbcinst.ini";

/// The driver manager looks for the folder of its configuration once in a process, at its first call, and
/// reads the files in it anew at each. So the tests give it a folder of their own before anything calls it,
/// with a copy of the configuration that they were given, and OdbcDrivers changes the list in it.
const TempFolder& TheOdbcFolder() {
    static const TempFolder folder;
    static const bool filled = [] {
        const QString given = qEnvironmentVariable("ODBCSYSINI", HX_ODBC_SYSTEM_FOLDER);
        for (const QString name : {DriversFile, "odbc.ini"}) {
            const Status copied = WriteFile(folder.path(name), ReadFile(given + u'/' + name).valueOr({}));
            Require(static_cast<bool>(copied), copied.reason());
        }
        qputenv("ODBCSYSINI", QFile::encodeName(folder.path()));
        return true;
    }();
    Q_UNUSED(filled)
    return folder;
}

/// Before main, so before anything calls the driver manager.
[[maybe_unused]] const TempFolder& OdbcFolder = TheOdbcFolder();

QString FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return QString::number(probe.serverPort());
}

}  // namespace

QString MakeSqliteDatabase(const QString& path, const QStringList& statements) {
    Require(static_cast<bool>(WriteFile(path, "")), path);
    QString connectionString = Ado::ComposeConnectionString({{"DRIVER", "{SQLite3}"}, {"Database", path}});
    ExecuteAll(connectionString, QStringList{"BEGIN"} + statements + QStringList{"COMMIT"});
    return connectionString;
}

void ExecuteAll(const QString& connectionString, const QStringList& statements) {
    const auto connection = Ado::Connection::Open(connectionString);
    Require(static_cast<bool>(connection), connection.reason());
    for (const QString& statement : statements) {
        const auto result = connection->Execute(statement);
        Require(static_cast<bool>(result), statement + ": " + result.reason());
    }
}

ScopedVariable::ScopedVariable(const char* name, const QByteArray& value) : m_name(name) {
    if (qEnvironmentVariableIsSet(name))
        m_kept = qgetenv(name);
    qputenv(name, value);
}

ScopedVariable::~ScopedVariable() {
    if (m_kept)
        qputenv(m_name, *m_kept);
    else
        qunsetenv(m_name);
}

OdbcDrivers::OdbcDrivers(const QByteArray& odbcinst) : m_kept(TheOdbcFolder().read(DriversFile)) {
    TheOdbcFolder().write(DriversFile, odbcinst);
}

OdbcDrivers::~OdbcDrivers() { TheOdbcFolder().write(DriversFile, m_kept); }

PostgresServer::PostgresServer() {
    const QString passwordFile = m_folder.write("password", Password);
    if (geteuid() == 0)
        for (const QString& path : {m_folder.path(), passwordFile})
            Require(chown(QFile::encodeName(path), Nobody, Nobody) == 0, path);

    launch("initdb",
           {"--pgdata=data", "--encoding=UTF8", "--no-locale", "--no-sync", "--auth=scram-sha-256",
            QString("--username=") + User, "--pwfile=" + passwordFile},
           m_folder.path("initdb.log"));
    const bool made = m_process->waitForEnd(PatienceMilliseconds) && m_process->exitCode() == 0;
    Require(made, "initdb: " + ReadTextFile(m_folder.path("initdb.log")).valueOr({}));
    // Another test may take the port between the look and the start.
    bool started = false;
    for (int attempt = 0; attempt < PortsTried && !started; ++attempt)
        started = start();
    Require(started, "postgres: " + ReadTextFile(m_folder.path("log")).valueOr({}));
}

void PostgresServer::launch(const QString& program, const QStringList& arguments, const QString& log) {
    const auto prepare = [] {
        if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0))
            _exit(1);
        prctl(PR_SET_PDEATHSIG, SIGQUIT);  // also when the test crashes
    };
    m_process = std::make_unique<ChildProcess>(PostgresFolder() + program, arguments,
                                               ChildProcess::Options{m_folder.path(), log, prepare});
}

bool PostgresServer::start() {
    m_port = FreePort();
    launch("postgres", {"-D", "data", "-h", "127.0.0.1", "-p", m_port, "-k", "", "-F"}, m_folder.path("log"));
    const auto ended = [this] { return !m_process->isRunning(); };
    const auto ready = [this] {
        return ReadFile(m_folder.path("data/postmaster.pid")).valueOr({}).contains("\nready");
    };
    return WaitUntil([&] { return ended() || ready(); }) && !ended();
}

void PostgresServer::stop() {
    if (!m_process || !m_process->isRunning())
        return;
    m_process->sendSignal(SIGQUIT);  // at once, whoever is connected
    m_process->waitForEnd(PatienceMilliseconds);
}

QString PostgresServer::connectionString(const QString& password) const {
    return Ado::ComposeConnectionString({{"DRIVER", "{PostgreSQL Unicode}"},
                                         {"Server", "127.0.0.1"},
                                         {"Port", m_port},
                                         {"UID", User},
                                         {"PWD", password}});
}
