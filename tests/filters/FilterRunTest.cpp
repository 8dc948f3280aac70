/*
 * Runs the members Beautify, Compress, RTF2HTML and AutoBackup, first as a separate program and
 * then inside the test against the rig's host. Several tests swap a host member for one that
 * fails, stops the run or gives chosen text, and then check what became of the document or the
 * backup folder. The fixture's user, workspace and host members are shared state: answers,
 * parameters and replacements have to be in place before run, and messages are taken after it.
 */
#include "platform/controls/Ending.h"
#include "platform/utility/Registry.h"
#include "tests/support/MemberRig.h"

#include <QDir>

#include <csignal>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Its loose white space is what the filters rewrite, so finding it unchanged shows that nothing
// was written.
constexpr char Untidy[] = "<DIV>  a  </DIV>";

// Gives null while no such window is up, which callers have to test for.
QWidget* ProgressWindow() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::ranges::find(windows, "frmProgress", &QWidget::objectName);
    return found == windows.end() ? nullptr : *found;
}

class FilterRun : public MemberTest {
protected:
    // The count is checked without ending the test, and value(0) gives an empty text when there is
    // no message, so a missing message fails the caller's check and does not crash.
    std::string takeOnlyMessage() {
        const QStringList messages = user.takeMessages();
        EXPECT_EQ(messages.size(), 1);
        return messages.value(0).toStdString();
    }

    QStringList backups() const { return QDir(folder.path("backups")).entryList(QDir::Files, QDir::Name); }
};

TEST_F(FilterRun, AllFourWorkWithNoDisplay) {
    const QString page = folder.write("page.html", "<DIV>\n  caf\xE9  </DIV>");
    EXPECT_EQ(RunHexlume({"--member", "Beautify", page}).output, "<DIV>\n\t caf\xE9\n</DIV>\n");
    // Compress asks before it works, and --yes answers it where no one can.
    EXPECT_EQ(RunHexlume({"--member", "Compress", "--yes", page}).output, "<DIV>caf\xE9 </DIV>");

    const ProgramRun letter =
        RunHexlume({"--member", "RTF2HTML", "--parameter", SourceFile("samples/letter.rtf")});
    EXPECT_EQ(letter.status, 0);
    EXPECT_EQ(letter.errors, "");
    EXPECT_THAT(letter.output.toStdString(), HasSubstr("<I>Ren&eacute;e, for the committee</I><BR>\r\n"));

    const QString other = folder.write("other.html", "b");
    EXPECT_EQ(
        RunHexlume({"--member", "AutoBackup", "--parameter", folder.path("backups"), page, other}).status, 0);
    EXPECT_THAT(backups(), ElementsAre("document1.bak", "document2.bak"));
    // A backup starts with the document's path on a line of its own, then its text. The numbers
    // follow the order of the files on the command line.
    EXPECT_EQ(folder.read("backups/document2.bak"), other.toUtf8() + "\r\nb");
}

TEST_F(FilterRun, CompressAsksFirst) {
    openDocument(Untidy);
    user.willAnswer(QMessageBox::No);
    // Declining is no error: the run still counts as successful.
    EXPECT_TRUE(run("Compress"));
    EXPECT_EQ(document(), Untidy);
    EXPECT_THAT(takeOnlyMessage(),
                HasSubstr("when using it.\n\nDo you still wish to compress this document?"));
}

TEST_F(FilterRun, WhatCannotBeReadIsReportedAndNothingIsWritten) {
    openDocument(Untidy);
    breakHostMember("Plugin_CurrentDocumentText");
    run("Beautify");
    EXPECT_THAT(takeOnlyMessage(), HasSubstr("The document could not be read."));

    QFile syntax(ConfigFolder() + "syntax.dat");
    // The first text breaks off inside open elements; the second is well formed but has no TAGS.
    // Both must be reported by the file's name, like the absent file further down.
    for (const char* contents : {"<HTML><TAGS>", "<HTML/>"}) {
        ASSERT_TRUE(syntax.open(QIODevice::WriteOnly) && syntax.write(contents) > 0);
        syntax.close();
        run("Beautify");
        EXPECT_THAT(takeOnlyMessage(), HasSubstr("syntax.dat"));
    }
    syntax.remove();
    run("Beautify");
    EXPECT_THAT(takeOnlyMessage(), HasSubstr("syntax.dat"));

    workspace().parameter = folder.path("absent.rtf");
    run("RTF2HTML");
    EXPECT_THAT(takeOnlyMessage(), HasSubstr("absent.rtf"));
    // The name with "=" at its end is the host call that sets the document's text, so its absence
    // shows that no filter wrote anything.
    EXPECT_FALSE(hostCalls.contains("Plugin_CurrentDocumentText="));
}

TEST_F(FilterRun, ClosingTheProgressWindowOrASignalLeavesEverythingAsItWas) {
    // The user closes the window, or the program is asked to end, once the filter has read what it works on.
    const std::function<void(QWidget*)> stops[] = {[](QWidget* window) { window->close(); },
                                                   [](QWidget*) { AskToEnd(SIGTERM); }};
    for (const auto& stop : stops) {
        QStringList captions;
        const auto stopAndGive = [&](const QString& value) {
            return [&captions, &stop, value] {
                if (QWidget* window = ProgressWindow()) {
                    captions << FormDriver(window).text("lblCaption");
                    stop(window);
                }
                return value;
            };
        };
        openDocument();
        replaceHostMember("Plugin_CurrentDocumentText", stopAndGive(Untidy));
        run("Beautify");
        user.willAnswer(QMessageBox::Yes);
        run("Compress");
        user.takeMessages();
        replaceHostMember("Plugin_Parameter", stopAndGive(SourceFile("samples/letter.rtf")));
        run("RTF2HTML");
        EXPECT_FALSE(hostCalls.contains("Plugin_CurrentDocumentText="));

        // Each round starts with one leftover that a finished backup would delete; see
        // BackupDeletesOnlyItsOwnLeftovers. That it survives shows that a stopped run deletes
        // nothing.
        QDir(folder.path("backups")).removeRecursively();
        folder.write("backups/document9.bak", "old");
        replaceHostMember("Plugin_Parameter", stopAndGive(folder.path("backups/")));
        run("AutoBackup");
        EXPECT_THAT(backups(), ElementsAre("document9.bak"));
        EXPECT_THAT(captions, ElementsAre("Beautifying document...", "Compressing document...",
                                          "Converting RTF file to HTML format...", "AutoBackup starting..."));
        // The application object outlives the round, so a signal left on it would also end the
        // runs that follow.
        qApp->setProperty(EndingSignalProperty, {});
    }
}

TEST_F(FilterRun, BackupDeletesOnlyItsOwnLeftovers) {
    // Only names made of "document", a number and ".bak" count as backups. With one document open,
    // document1.bak is overwritten and document2.bak is the leftover; the other three never match.
    for (const char* name :
         {"document1.bak", "document2.bak", "document.bak", "document2.bak.txt", "thesis.bak"})
        folder.write(QString("backups/") + name, "old");
    openDocument("text");

    const QString startFolder = QDir::currentPath();
    // Makes the backup folder the current one, so that a run which took an empty parameter for the
    // current folder would be caught changing it.
    QDir::setCurrent(folder.path("backups"));
    run("AutoBackup");  // with no parameter
    QDir::setCurrent(startFolder);
    EXPECT_EQ(backups().size(), 5);
    EXPECT_EQ(folder.read("backups/document1.bak"), "old");

    workspace().parameter = folder.path("backups/");
    run("AutoBackup");
    EXPECT_THAT(backups(), ElementsAre("document.bak", "document1.bak", "document2.bak.txt", "thesis.bak"));
    EXPECT_EQ(folder.read("backups/document1.bak"), "Untitled1.html\r\ntext");
}

TEST_F(FilterRun, BackupDeletesNothingWhenTheDocumentsCannotBeCounted) {
    folder.write("backups/document1.bak", "old");
    // Without the number of documents there is no telling which backups are left over, so none may
    // go.
    breakHostMember("Plugin_DocumentCount");
    workspace().parameter = folder.path("backups/");
    run("AutoBackup");
    EXPECT_THAT(backups(), ElementsAre("document1.bak"));
    EXPECT_THAT(takeOnlyMessage(), HasSubstr("The host refused."));
}

TEST_F(FilterRun, BackupKeepsThePredecessorOfAFailedCopyAndNamesItAtTheEnd) {
    for (int count = 0; count < 3; ++count)
        openDocument();
    folder.write("backups/document1.bak", "old");
    // Makes a folder with the name of the second backup, so that this file cannot be written. The
    // first document fails on reading and the third goes through, which covers both kinds of
    // failure and shows that the run goes on after them.
    folder.write("backups/document2.bak/in the way", "");
    replaceHostMember("Plugin_DocumentText", [](int number) -> Result<QString> {
        return number == 1 ? Result<QString>(Failure{"Busy."}) : QString("new");
    });
    workspace().parameter = folder.path("backups/");
    run("AutoBackup");

    EXPECT_EQ(folder.read("backups/document1.bak"), "old");
    EXPECT_EQ(folder.read("backups/document3.bak"), "Untitled3.html\r\nnew");
    // One message at the end gathers both failures and leaves out the document that was copied.
    EXPECT_THAT(takeOnlyMessage(), testing::AllOf(HasSubstr("Untitled1.html"), HasSubstr("document2.bak"),
                                                  testing::Not(HasSubstr("Untitled3.html"))));
}

}  // namespace
