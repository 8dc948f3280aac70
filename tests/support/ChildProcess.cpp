/*
 * Starts a program with its input on a pipe and its output on a pipe or in a file, then follows it
 * by polling. isRunning() is the one place that notices the end and collects the exit status, so
 * exitCode() is current only after it or waitForEnd() has run. Output read beyond a line's end
 * waits in m_unread for the next readLine().
 */
#include "tests/support/ChildProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int PollMilliseconds = 5;

// Reads errno, so nothing that may change it can come between the failed call and this one.
void Require(bool condition, const char* what) {
    if (!condition)
        throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void CloseIfOpen(int& descriptor) {
    if (descriptor >= 0)
        close(std::exchange(descriptor, -1));
}

}  // namespace

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const Options& options) {
    // Everything that the new process needs is made first: after the fork it may only make system calls.
    const QString found = program.contains(u'/') ? program : QStandardPaths::findExecutable(program);
    // A name that is not found is kept, so that the failure shows as CannotRun in the child and
    // not as an exception here.
    std::vector<QByteArray> words{QFile::encodeName(found.isEmpty() ? program : found)};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument));
    // Points into the buffers of `words`, which must stay unchanged until the exec.
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(options.folder);

    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    int outputFile = -1;
    // The copies that dup2 makes lose the close-on-exec flag, so the program keeps just its
    // standard streams. If it inherited the writing end of its own input, it would never see that
    // input end.
    Require(pipe2(input, O_CLOEXEC) == 0, "pipe");
    if (options.outputFile.isEmpty()) {
        Require(pipe2(output, O_CLOEXEC) == 0, "pipe");
    } else {
        outputFile = open(QFile::encodeName(options.outputFile).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        Require(outputFile >= 0, "open");
    }

    m_id = fork();
    if (m_id == 0) {
        const int written = outputFile >= 0 ? outputFile : output[1];
        const bool ready = dup2(input[0], STDIN_FILENO) >= 0 && dup2(written, STDOUT_FILENO) >= 0 &&
                           (outputFile < 0 || dup2(outputFile, STDERR_FILENO) >= 0) &&
                           (folder.isEmpty() || chdir(folder.constData()) == 0);
        if (ready && options.prepare)
            options.prepare();
        if (ready)
            execv(argv.front(), argv.data());
        // Reached when the setup or the exec failed. Unlike exit, it leaves alone the exit
        // handlers and unwritten buffers copied from the test.
        _exit(CannotRun);
    }
    const int forkError = errno;
    close(input[0]);
    // While the test held this end open, readLine() would never see the output end.
    CloseIfOpen(output[1]);
    CloseIfOpen(outputFile);
    m_input = input[1];
    m_output = output[0];
    errno = forkError;
    Require(m_id > 0, "fork");
    m_running = true;
}

ChildProcess::~ChildProcess() {
    if (isRunning()) {
        sendSignal(SIGKILL);
        waitForEnd(-1);
    }
    CloseIfOpen(m_input);
    CloseIfOpen(m_output);
}

bool ChildProcess::isRunning() {
    int status = 0;
    // A successful waitpid gives up the id, so m_running must keep it from being asked for again.
    if (m_running && waitpid(m_id, &status, WNOHANG) == m_id) {
        m_running = false;
        m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return m_running;
}

bool ChildProcess::waitForEnd(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds < 0 ? QDeadlineTimer::Forever : QDeadlineTimer(milliseconds));
    // The process is looked at before the clock, so one that has ended counts as ended even with a
    // wait of 0.
    while (isRunning()) {
        if (deadline.hasExpired())
            return false;
        usleep(PollMilliseconds * 1000);
    }
    return true;
}

QByteArray ChildProcess::readLine(int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!m_unread.contains('\n') && m_output >= 0) {
        pollfd ready{m_output, POLLIN, 0};
        const int remaining = static_cast<int>(deadline.remainingTime());
        const int polled = remaining == 0 ? 0 : poll(&ready, 1, remaining);
        if (polled == 0)
            return {};
        if (polled < 0)
            continue;  // a signal came
        char buffer[4096];
        const ssize_t count = read(m_output, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            CloseIfOpen(m_output);
        else
            m_unread.append(buffer, count);
    }
    // Text without a line end is not returned: after a timeout it stays in m_unread, and a later
    // call may complete it.
    const qsizetype end = m_unread.indexOf('\n');
    if (end < 0)
        return {};
    const QByteArray line = m_unread.left(end);
    m_unread.remove(0, end + 1);
    return line;
}

void ChildProcess::sendSignal(int signal) const {
    // Once the end has been collected, the system may give the id to another process, which must
    // not get the signal.
    if (m_running)
        kill(m_id, signal);
}
