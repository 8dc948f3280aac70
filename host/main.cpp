#include "host/CommandLine.h"
#include "host/HostAutomation.h"
#include "host/HostFolders.h"
#include "host/Plugin.h"
#include "host/Workspace.h"
#include "host/window/EditorWindow.h"
#include "platform/controls/Desktop.h"
#include "platform/controls/Ending.h"
#include "platform/utility/Registry.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

#include <sys/socket.h>
#include <unistd.h>

namespace {

enum ExitStatus { Done = 0, NotDone = 1, WrongCommandLine = 2, EndedBySignal = 128 };

// SIGINT, SIGTERM and SIGHUP (its terminal closed) end the program as a normal exit does, so that what it
// made for itself on the way (such as its runtime folder) goes with it. The handler only notes the signal;
// the event loop ends every loop that runs, and long work of the library, which lets events run as it goes,
// stops at its next step as on a cancel.
int g_signalPair[2] = {-1, -1};
volatile std::sig_atomic_t g_endingSignal = 0;

void NoteSignal(int number) {
    g_endingSignal = number;
    const char byte = 0;
    std::ignore = write(g_signalPair[1], &byte, 1);
}

/// From the start, so that no signal goes unnoted; a second one ends the program at once.
void CatchEndingSignals() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPair) != 0)
        return;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        sigaction(number, &action, nullptr);
}

/// Once there is an application to end.
void EndOnSignals() {
    if (g_signalPair[0] < 0)
        return;
    auto* notifier =
        new QSocketNotifier(g_signalPair[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        AskToEnd(g_endingSignal);
        QCoreApplication::exit(EndedBySignal);
    });
}

bool IsEnding() { return g_endingSignal != 0; }
int SignalStatus() { return EndedBySignal + g_endingSignal; }

void Say(const QString& text) { std::fprintf(stderr, "hexlume: %s\n", qUtf8Printable(text)); }

int Exit(ExitStatus status, const QString& reason) {
    Say(reason);
    return status;
}

// A signal stops the output too, at its next block.
bool Write(QByteArrayView bytes) {
    return !IsEnding() &&
           std::fwrite(bytes.data(), 1, bytes.size(), stdout) == static_cast<size_t>(bytes.size());
}

int Printed(bool written) {
    if (IsEnding())
        return SignalStatus();
    return written && std::fflush(stdout) == 0 ? Done : Exit(NotDone, "The output could not be written.");
}

int Print(QByteArrayView bytes) { return Printed(Write(bytes)); }

// A block at a time: a large document would otherwise be held once more, as its bytes.
int Print(const Document& document) { return Printed(document.writeBytes(Write)); }

// Qt complains on every start when the session has no runtime folder, and then makes do with a shared one.
void GiveQtARuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    static const QTemporaryDir folder(QDir::tempPath() + "/hexlume-runtime-XXXXXX");  // for the owner only
    if (folder.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
}

std::unique_ptr<QCoreApplication> CreateApplication(int& argc, char** argv, bool wantsWindows) {
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") ||
                            !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                            !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!wantsWindows || !hasDisplay)
        return std::make_unique<QCoreApplication>(argc, argv);
    GiveQtARuntimeFolder();
    PrepareForBrowser();
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setWindowIcon(QIcon(IconFile("hexlume")));
    return application;
}

Status OpenNamed(const CommandLine& line, Workspace& workspace) {
    for (const QString& file : line.files)
        if (Status opened = workspace.openDocument(file); !opened)
            return opened;
    if (line.selection)
        workspace.current()->selectInFile(*line.selection);
    if (!line.project.isEmpty())
        if (Status opened = workspace.projects.open(line.project); !opened)
            return opened;
    return line.connection.isEmpty() ? Status() : workspace.connections.select(line.connection);
}

int ListMembers(const Plugin& plugin) {
    QString lines;
    for (const MemberDescription& member : plugin.members())
        lines += QStringList{member.id, member.name, member.category, member.version}.join(u'\t') + u'\n';
    return Print(lines.toUtf8());
}

// The window system keeps no copy of what a program puts on the clipboard.
void WarnOfCopiedPicture() {
    const QClipboard* clipboard = HasDisplay() ? QApplication::clipboard() : nullptr;
    if (clipboard && clipboard->ownsClipboard() && clipboard->mimeData()->hasImage())
        Say("The copied picture is gone when this program ends, unless a clipboard manager keeps it.  "
            "From the editor it can be pasted for as long as the editor is open.");
}

int RunMember(const CommandLine& line, const Plugin& plugin, Workspace& workspace) {
    if (!plugin.hasMember(line.member))
        return Exit(WrongCommandLine,
                    QString("There is no member \"%1\"; --list shows them.").arg(line.member));
    workspace.parameter = line.parameter;
    workspace.callingType = line.newDocument ? CT_NEWDOCUMENTDIALOG : CT_NORMAL;
    SetAnswersYes(line.yes);

    const Result<bool> started = plugin.start(line.member, workspace, MakeDispatch(HostMembers(workspace)));
    if (!started)
        return Exit(NotDone, started.reason());
    if (IsEnding())
        return SignalStatus();
    WarnOfCopiedPicture();
    if (const Document* current = workspace.current())
        if (const QString change = current->changeOfForm(current->name()); !change.isEmpty())
            Say(change);
    const int printed = workspace.current() ? Print(*workspace.current()) : Done;
    return *started ? printed : NotDone;
}

int RunEditor(const Plugin& plugin, Workspace& workspace) {
    if (!HasDisplay())
        return Exit(NotDone, "The editor needs a window, and there is no display.  See --help.");
    if (IsEnding())
        return SignalStatus();
    EditorWindow window(workspace, plugin);
    window.show();
    const int status = QApplication::exec();
    return IsEnding() ? SignalStatus() : status;
}

}  // namespace

int main(int argc, char** argv) {
    using enum CommandLine::Mode;
    const auto line = ParseCommandLine(QStringList(argv, argv + argc));
    if (!line)
        return Exit(WrongCommandLine, line.reason() + "  See --help.");
    if (line->mode == Help)
        return Print(Usage);

    CatchEndingSignals();
    int nameOnly = 1;  // the options are ours, not Qt's
    const auto application = CreateApplication(nameOnly, argv, line->mode != List);
    EndOnSignals();
    if (!line->config.isEmpty())
        SetConfigFolder(line->config);
    if (const Status prepared = PrepareUserFolders(); !prepared)
        return Exit(NotDone, prepared.reason());
    const auto plugin = Plugin::load();
    if (!plugin)
        return Exit(NotDone, plugin.reason());
    if (line->mode == List)
        return ListMembers(*plugin);

    Workspace workspace;
    if (const Status opened = OpenNamed(*line, workspace); !opened)
        return Exit(WrongCommandLine, opened.reason());
    return line->mode == Member ? RunMember(*line, *plugin, workspace) : RunEditor(*plugin, workspace);
}
