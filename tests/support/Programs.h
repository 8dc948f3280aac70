#pragma once

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <map>
#include <memory>

/// The application object of a test program: no display, and nothing of the user's own settings.
/// With HX_DARK set it has a dark palette.
class TestApplication {
public:
    TestApplication(int& argc, char** argv);
    ~TestApplication();
    Q_DISABLE_COPY_MOVE(TestApplication)

private:
    QTemporaryDir m_home;
    std::unique_ptr<QApplication> m_application;
};

/// A folder that lasts as long as the object.
class TempFolder {
public:
    /// The full path of a name in it; with none, the folder itself with its "/".
    QString path(const QString& name = {}) const { return m_folder.path() + u'/' + name; }
    /// Creates the file, and any folders on its way. Gives its full path.
    QString write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

/// A file of the source tree.
inline QString SourceFile(const QString& path) { return HX_SOURCE_DIR "/" + path; }

struct ProgramRun {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

/// Runs the real `hexlume`, with no display, on the current configuration folder. The variables are set in
/// its environment, or taken out of it where their value is empty.
ProgramRun RunHexlume(const QStringList& arguments, const std::map<QString, QString>& variables = {});
/// The same, for a run that goes on while the caller does something else.
std::unique_ptr<QProcess> StartHexlume(const QStringList& arguments,
                                       const std::map<QString, QString>& variables = {});
/// For the variables of `StartHexlume`: the module that, preloaded, clicks what HX_WATCH_CLICK names and
/// notes each window shown. A sanitized program takes it after its own runtime.
inline std::map<QString, QString> WindowWatch() {
    return {{"LD_PRELOAD", QCoreApplication::applicationDirPath() + "/../lib/libWindowWatch.so"},
            {"ASAN_OPTIONS", qEnvironmentVariable("ASAN_OPTIONS") + ":verify_asan_link_order=0"}};
}

/// Waits for the program to end.
ProgramRun EndOf(QProcess& program);

inline constexpr int PatienceMilliseconds = 60'000;

/// Lets events run until the condition holds. False when it still does not when the time is up.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = PatienceMilliseconds);
