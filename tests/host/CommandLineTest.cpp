/*
 * Runs Hexlume as a process of its own and judges it by exit status, output and error text.
 * RunHexlume covers a whole run; StartHexlume gives back a running process, so that a test can
 * start others or send a signal before EndOf collects the result. Tests that look at the files a
 * run leaves behind give it a temporary folder, so they start from nothing. Status 0 stands for
 * success, 1 for a member or window that could not do its work, 2 for a wrong command line, and
 * 128 plus the number for a signal.
 */
#include "platform/utility/Files.h"
#include "tests/support/Printers.h"
#include "tests/support/Programs.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <csignal>

namespace {

TEST(CommandLine, ListsTheMembersWithoutADisplay) {
    const TempFolder folder;
    const ProgramRun run = RunHexlume({"--list", "--config", folder.path("new")});
    EXPECT_EQ(run.status, 0) << run.errors.data();
    EXPECT_EQ(run.output.count('\n'), 25);
    // The line ends on both sides make this match a whole line, with its four fields parted by
    // tabs.
    EXPECT_THAT(run.output, Has("\nSQLQueryBuilder\tSQL Query Builder\tData Wizard\t1.00.0256\n"));
    EXPECT_TRUE(QFileInfo::exists(folder.path("new/registry.ini")));
}

TEST(CommandLine, StartsAtOnceWithOthersOnAFreshFolder) {
    constexpr int Rounds = 4;
    constexpr int Starts = 8;
    for (int round = 0; round < Rounds; ++round) {
        const TempFolder folder;
        std::vector<std::unique_ptr<QProcess>> programs;
        programs.reserve(Starts);
        // All eight are started before the first is waited for, so that their first starts on the
        // same folder overlap.
        for (int start = 0; start < Starts; ++start)
            programs.push_back(StartHexlume({"--list", "--config", folder.path("new")}));
        for (const auto& program : programs) {
            const ProgramRun run = EndOf(*program);
            EXPECT_EQ(run.status, 0) << run.errors.data();
        }
        // Each first-start file is there whole, and no part of one is left beside it.
        const QString shared = QCoreApplication::applicationDirPath() + "/../share/hexlume/";
        for (const auto& [copy, source] : {std::pair{"new/syntax.dat", "config/syntax.dat"},
                                           {"new/Sample.db", "config/Sample.db"},
                                           {"new/program/Parsers/SQL.par", "program/Parsers/SQL.par"}})
            EXPECT_EQ(folder.read(copy), ReadFile(shared + source).valueOr({})) << copy;
        // A leftover would have a name that starts with a dot, which entryList leaves out unless
        // Hidden is asked for.
        for (const char* subfolder : {"new", "new/program/Parsers"})
            for (const QString& name : QDir(folder.path(subfolder)).entryList(QDir::Hidden | QDir::Files))
                EXPECT_FALSE(name.startsWith(u'.')) << subfolder << "/" << name;
    }
}

TEST(CommandLine, EndsOnSigtermSigintOrSighupAsANormalExitDoes) {
    // Early, while the program starts; and late, when its window waits for the user.
    const QStringList editor{SourceFile("samples/site/index.html")};
    const QStringList wizard = QStringList{"--member", "TableWizard"} + editor;
    const struct {
        int signal;
        int milliseconds;
        // A reference, so both lists must be declared before the table and outlive it.
        const QStringList& arguments;
    } cases[] = {{SIGTERM, 0, editor},   {SIGINT, 0, editor},    {SIGTERM, 1500, editor},
                 {SIGINT, 1500, wizard}, {SIGHUP, 1500, editor}, {SIGHUP, 1500, wizard}};
    for (const auto& c : cases) {
        const TempFolder folder;
        ASSERT_TRUE(QDir().mkpath(folder.path("tmp")));
        // Reads the folder anew at each call: first to see that the program has come up, later to
        // see that it has cleaned up.
        const auto runtimeFolders = [&] {
            return QDir(folder.path("tmp")).entryList({"hexlume-runtime-*"}, QDir::Dirs);
        };
        // Without XDG_RUNTIME_DIR the runtime folder is made under TMPDIR, which is this test's
        // own folder, so no other program's folder can be taken for it.
        const auto program = StartHexlume(
            c.arguments + QStringList{"--config", folder.path("config")},
            {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", ""}, {"TMPDIR", folder.path("tmp")}});
        // The program makes its runtime folder once it listens for the signals.
        ASSERT_TRUE(WaitUntil([&] { return !runtimeFolders().isEmpty(); }));
        // A plain delay, whose result does not matter. With 0 it has expired at once, and the
        // signal reaches a program that is still starting.
        QDeadlineTimer settled(c.milliseconds);
        WaitUntil([&] { return settled.hasExpired(); });
        ASSERT_EQ(kill(static_cast<pid_t>(program->processId()), c.signal), 0);
        const ProgramRun run = EndOf(*program);
        // SIGTERM is 15 and so gives 143, SIGINT gives 130 and SIGHUP 129. A program that the
        // signal had simply killed would have left its runtime folder behind.
        EXPECT_EQ(run.status, 128 + c.signal) << c.arguments.join(u' ').toStdString();
        EXPECT_THAT(runtimeFolders(), testing::IsEmpty());
        EXPECT_EQ(run.output, "");
    }
}

TEST(CommandLine, ExitsWithWhatTheMemberReturned) {
    const QString page = SourceFile("samples/site/visit.html");
    const QByteArray bytes = ReadFile(page).valueOr({});
    // A question answered No leaves the document alone, and the member still returns True.
    const ProgramRun declined = RunHexlume({"--member", "Compress", page});
    EXPECT_EQ(declined.status, 0) << declined.errors.data();
    EXPECT_THAT(declined.errors, Has("Do you still wish to compress this document?"));
    // The document goes to the output and the question to the errors, so the output can be
    // compared byte by byte.
    EXPECT_EQ(declined.output, bytes);
    const ProgramRun refused = RunHexlume({"--member", "Compress"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_THAT(RunHexlume({"--help"}).output,
                Has("Most members return True also when\na question is answered No"));
}

TEST(CommandLine, SaysInOneLineWhatIsWrong) {
    const QString page = SourceFile("samples/site/index.html");
    // Status 2 is for what can be told from the arguments, such as a member name in the wrong case
    // or a file that cannot be read. Status 1 is for a sound command line whose member or editor
    // lacks a document or a window.
    const struct {
        QStringList arguments;
        int status;
        QByteArray complaint;
    } cases[] = {
        {{"--frobnicate"}, 2, "Unknown option"},
        {{"--member"}, 2, "Missing value"},
        {{"--member", "tablewizard", page}, 2, "no member \"tablewizard\""},
        {{"--member", "TableWizard", "missing.html"}, 2, "\"missing.html\" could not be read"},
        {{"--member", "TableWizard", "--select", "1-2", page}, 2, "START:LENGTH"},
        {{"--member", "TableWizard", "--project", "missing.hxp", page}, 2, "missing.hxp"},
        {{"--member", "TableWizard", "--connection", "None", page}, 2, "no data connection named"},
        {{"--member", "SQLWizard"}, 1, "unless a document is open"},
        {{"--member", "TableWizard", page}, 1, "needs a window"},
        {{page}, 1, "needs a window"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunHexlume(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.complaint.data();
        EXPECT_THAT(run.errors, Has(c.complaint));
        // Exactly one line end: the complaint is a full line and nothing, such as a usage text or
        // a warning, comes with it.
        EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.data();
    }
}

TEST(CommandLine, SaysNothingOfAMissingRuntimeFolder) {
    const TempFolder folder;
    // An empty XDG_RUNTIME_DIR is what makes Qt print a warning that names the variable; the
    // offscreen platform lets the program run without a display.
    const ProgramRun run = RunHexlume({"--member", "Compress", "--yes", "--config", folder.path("new"),
                                       SourceFile("samples/site/visit.html")},
                                      {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", ""}});
    EXPECT_EQ(run.status, 0) << run.errors.data();
    EXPECT_THAT(run.errors, testing::Not(Has("XDG_RUNTIME_DIR"))) << run.errors.data();
}

}  // namespace
