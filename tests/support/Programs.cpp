/*
 * Gives tests an isolated application object, temporary files, a way to run the real program and a
 * way to wait for events. TestApplication changes this process's environment, and StartHexlume()
 * copies that environment, so the program shares the temporary configuration unless the caller
 * overrides it.
 */
#include "tests/support/Programs.h"

#include "platform/controls/Desktop.h"
#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Registry.h"
#include "tests/support/Printers.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QPalette>
#include <QProcess>
#include <QTimer>

namespace {

void PrintUnlessOffscreenChatter(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support"))
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

}  // namespace

TestApplication::TestApplication(int& argc, char** argv) {
    // The environment has to be complete before QApplication is built below, since Qt chooses its
    // platform plugin then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking --log-level=3");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(m_home.path()));
    SetConfigFolder(m_home.filePath("hexlume"));
    qInstallMessageHandler(PrintUnlessOffscreenChatter);
    PrepareForBrowser();
    m_application = std::make_unique<QApplication>(argc, argv);
    if (qEnvironmentVariableIsSet("HX_DARK"))
        QApplication::setPalette(QPalette(QColor(62, 62, 66), QColor(45, 45, 48)));
}

TestApplication::~TestApplication() = default;

QString TempFolder::write(const QString& name, const QByteArray& bytes) const {
    QDir().mkpath(GetFolder(path(name)));
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << name;
    return path(name);
}

QByteArray TempFolder::read(const QString& name) const {
    const auto bytes = ReadFile(path(name));
    EXPECT_TRUE(bytes) << bytes.reason();
    return bytes.valueOr({});
}

std::unique_ptr<QProcess> StartHexlume(const QStringList& arguments,
                                       const std::map<QString, QString>& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(variable);
    // Applied after the removals above, so a caller can put a display variable back.
    for (const auto& [variable, value] : variables)
        value.isEmpty() ? environment.remove(variable) : environment.insert(variable, value);
    auto program = std::make_unique<QProcess>();
    program->setProcessEnvironment(environment);
    program->start(QCoreApplication::applicationDirPath() + "/hexlume", arguments);
    return program;
}

ProgramRun EndOf(QProcess& program) {
    // A program that did not start, crashed or ran out of time has status -1, which keeps it apart
    // from an ordinary exit code.
    const bool ended =
        program.waitForFinished(PatienceMilliseconds) && program.exitStatus() == QProcess::NormalExit;
    return {ended ? program.exitCode() : -1, program.readAllStandardOutput(), program.readAllStandardError()};
}

ProgramRun RunHexlume(const QStringList& arguments, const std::map<QString, QString>& variables) {
    // The temporary process object lives until the whole expression is done, so EndOf() can still
    // read its output.
    return EndOf(*StartHexlume(arguments, variables));
}

// QTest::qWaitFor sleeps between passes, and the browser engine needs hundreds of them for one page.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
    // Without this timer WaitForMoreEvents could block for good when nothing happens; it wakes the
    // loop every 10 ms to check the condition and the deadline again.
    QTimer wakeUp;
    wakeUp.start(10);
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // processEvents() does not deliver deferred deletions, so objects given to deleteLater()
        // would otherwise pile up during the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
