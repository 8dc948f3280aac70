#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

/// A program that the tests start, such as a server. It is started with fork and exec rather than QProcess,
/// which shares the test's memory until the exec: ThreadSanitizer loses track of the test's locks after that,
/// and reports races that are none. Its standard input stays open until it ends, so that a server which ends
/// with its input also ends when the test does, however the test ends.
class ChildProcess {
public:
    struct Options {
        QString folder;  // where it runs; empty for the test's own current folder
        /// Takes its standard output and errors. Empty: the output is read with `readLine`, and the errors go
        /// to the test's own.
        QString outputFile;
        /// Runs in the new process before the exec, so it may call only what is safe after a fork.
        void (*prepare)() = nullptr;
    };

    /// Throws when no process can be made. A program that cannot be run ends at once with the status 127.
    ChildProcess(const QString& program, const QStringList& arguments, const Options& options);
    /// Kills it, unless it has ended.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    static constexpr int CannotRun = 127;

    pid_t id() const { return m_id; }
    bool isRunning();
    /// False when it is still running when the time is up.
    bool waitForEnd(int milliseconds);
    /// Its exit status, or -1 while it runs or when a signal ended it.
    int exitCode() const { return m_exitCode; }
    /// The next line of its output, without its end; empty when it ends first or the time is up.
    QByteArray readLine(int milliseconds);
    void sendSignal(int signal) const;

private:
    pid_t m_id = -1;
    bool m_running = false;
    int m_exitCode = -1;
    int m_input = -1;   // the writing end of its standard input
    int m_output = -1;  // the reading end of its standard output, when that is read
    QByteArray m_unread;
};
