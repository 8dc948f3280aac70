/*
 * Drives a real editor window as a user would, through menu actions, keys and the sidebar, and
 * checks the files on disk, the tabs and the messages shown. A test first prepares the workspace
 * and its files, then calls open(), which builds the window over that workspace. Answers and
 * dialog scripts are handed to the simulated user before the action that needs them is triggered,
 * because the action runs the dialog to its end before it returns. Saving carries the text from
 * the box to the document and on to the file, which is why most edits are checked after Ctrl+S.
 */
#include "host/MemberIds.h"
#include "host/window/DocumentEditor.h"
#include "host/window/EditorWindow.h"
#include "platform/utility/Files.h"
#include "platform/utility/Registry.h"
#include "tests/support/MemberRig.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <filesystem>
#include <map>
#include <random>

namespace {

using testing::ElementsAre;

// Has no window until open() is called, and the lookups below work on whichever window is the
// present one. Widgets fetched from an earlier window must not be used after a second open().
class Editor : public MemberTest {
protected:
    // A second call stands for a restart of the window on the same workspace. The new window is
    // made before the old one is destroyed, so both exist for a moment.
    void open() {
        window = std::make_unique<EditorWindow>(workspace(), plugin());
        window->show();
    }
    FormDriver driver() const { return FormDriver(window.get()); }
    QTabWidget* tabs() const { return driver().find<QTabWidget>("tabDocuments"); }
    // Null when no tab is open or the tab holds something other than a text box.
    QPlainTextEdit* textBox() const { return qobject_cast<QPlainTextEdit*>(tabs()->currentWidget()); }

    QTreeWidget* sidebar() const { return driver().find<QTreeWidget>("tvwEnvironment"); }

    /// The sidebar's node at the end of the path of texts.
    QModelIndex node(const QStringList& path) const {
        // An invalid index stands for the root, so an empty path gives the root itself.
        QModelIndex index;
        for (const QString& text : path) {
            const QAbstractItemModel* model = sidebar()->model();
            // Looks only among the children of the node reached so far, from the first row down,
            // and takes the first hit. Equal texts in other branches, such as a project and a
            // connection both named First, are not mixed up.
            const QModelIndexList found =
                model->match(model->index(0, 0, index), Qt::DisplayRole, text, 1, Qt::MatchExactly);
            // Returning the invalid index instead would make a wrong path look like the root.
            if (found.isEmpty())
                throw std::runtime_error("no such node: " + text.toStdString());
            index = found.first();
        }
        return index;
    }
    QStringList children(const QStringList& path) const {
        // Expanding may fill in or change what lies below the node, so it comes before the rows
        // are counted. The index is looked up again each time, because a plain model index need
        // not outlast such a change.
        sidebar()->expand(node(path));
        QStringList texts;
        for (int row = 0; row < sidebar()->model()->rowCount(node(path)); ++row)
            texts << sidebar()->model()->index(row, 0, node(path)).data().toString();
        return texts;
    }
    /// The nodes shown as current.
    QStringList bold() const {
        // The walk goes through the whole tree from top to bottom, so a current project comes
        // before a current connection in the result.
        QStringList texts;
        for (QTreeWidgetItemIterator node(sidebar()); *node; ++node)
            if ((*node)->font(0).bold())
                texts << (*node)->text(0);
        return texts;
    }

    void copySite() const {
        for (const QString name : {"Lantern.hxp", "index.html", "style.css", "visit.html"})
            folder.write(name, ReadFile(SourceFile("samples/site/" + name)).valueOr({}));
    }

    // Being a member of the derived class, the window is destroyed before whatever MemberTest
    // holds.
    std::unique_ptr<EditorWindow> window;
};

TEST_F(Editor, ReachesEveryListedMemberFromItsMenus) {
    open();
    for (const MemberDescription& member : plugin().members()) {
        // A member that makes a new document has an action named "New" plus its id; the others are
        // found by the id alone. The first check wants the first kind exactly where the plug-in
        // says so, the second wants one of the two for each member.
        const bool inNewMenu = window->findChild<QAction*>("New" + member.id);
        EXPECT_EQ(inNewMenu, member.makesNewDocument) << member.id;
        EXPECT_TRUE(inNewMenu || window->findChild<QAction*>(member.id)) << member.id;
    }
}

TEST_F(Editor, TreatsByNameOnlyMembersThatThePlugInHas) {
    // An id that the plug-in does not have would simply never match in the host, without any
    // error, so the list is checked here.
    for (const char* id : KnownMemberIds)
        EXPECT_TRUE(plugin().hasMember(id)) << id;
}

TEST_F(Editor, ShowsTheDocumentsInTheirOrderWithTheCurrentOneInFront) {
    ASSERT_TRUE(workspace().openDocument(folder.write("a.html", "a")));
    ASSERT_TRUE(workspace().openDocument(folder.write("b&c.html", "b")));
    open();
    EXPECT_EQ(tabs()->tabText(0), "a.html");
    // A single ampersand in a tab's text marks a shortcut key and is not shown, so the tab needs
    // two. The document's name and the window title keep one.
    EXPECT_EQ(tabs()->tabText(1), "b&&c.html");
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(workspace().current()->name(), "b&c.html");
    EXPECT_EQ(window->windowTitle(), "b&c.html - Hexlume");
    textBox()->insertPlainText("x");
    EXPECT_EQ(tabs()->tabText(1), "b&&c.html *");
}

TEST_F(Editor, RunsAWizardOnWhatWasTypedAndUndoesItInOneStep) {
    // The no-break space is there because QPlainTextEdit gives it back as an ordinary space in its
    // plain text; the file must still hold it after the save.
    ASSERT_TRUE(workspace().openDocument(folder.write("page.html", "one\u00A0\ntwo\n")));
    open();
    textBox()->moveCursor(QTextCursor::End);
    textBox()->insertPlainText("cell");
    // Selects "cell", which the wizard then puts into the table's cell.
    textBox()->moveCursor(QTextCursor::StartOfLine, QTextCursor::KeepAnchor);
    user.inNextDialog([](FormDriver& form) {
        form.next(2);
        form.finish();
    });
    driver().find<QAction>("TableWizard")->trigger();
    EXPECT_EQ(tabs()->tabText(0), "page.html *");
    // The replaced text leaves the caret behind it, so typing goes on after the table.
    EXPECT_TRUE(textBox()->textCursor().atEnd());

    driver().press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.read("page.html"),
              "one\u00A0\ntwo\n<TABLE>\n<TR>\n\t<TD>\n\tcell\n\t</TD>\n</TR>\n</TABLE>\n");
    // One undo takes back the whole table but not the typed word, which was an edit of its own.
    driver().press(Qt::Key_Z, Qt::ControlModifier);
    driver().press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.read("page.html"), "one\u00A0\ntwo\ncell");
}

TEST_F(Editor, GivesTheKeysBackToTheDocumentAfterAMember) {
    constexpr int ActivationWait = 2000;
    // The three ways a member can end: a finished dialog, a cancelled one, and a mere question. A
    // case has either a script or an answer, and the empty one is skipped below.
    const struct {
        const char* member;
        Script script;
        std::optional<QMessageBox::StandardButton> answer;
    } cases[] = {
        {"TableWizard",
         [](FormDriver& form) {
             form.next(2);
             form.finish();
         },
         {}},
        {"TableWizard", [](FormDriver& form) { form.click("cmdCancel"); }, {}},
        {"Compress", {}, QMessageBox::Yes},
    };
    ASSERT_TRUE(workspace().openDocument(folder.write("page.html", "")));
    open();
    for (const auto& c : cases) {
        window->activateWindow();
        // What had the keys before the member does not matter.
        driver().find<QTreeWidget>("tvwEnvironment")->setFocus();
        if (c.script)
            user.inNextDialog(c.script);
        if (c.answer)
            user.willAnswer(*c.answer);
        driver().find<QAction>(c.member)->trigger();

        // Activation comes as an event, as it does from a window system.
        EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == window.get(); }, ActivationWait))
            << c.member;
        // Must hold before going on, as the keys below are sent to whatever widget has the focus,
        // and that could be none.
        ASSERT_EQ(QApplication::focusWidget(), textBox()) << c.member;
        // Typed and saved as a user would, without a click first.
        QTest::keyClicks(QApplication::focusWidget(), "typed");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        // The document grows from case to case, so only its end is compared.
        EXPECT_TRUE(folder.read("page.html").endsWith("typed")) << c.member;
    }
    EXPECT_EQ(user.takeMessages().size(), 1);  // the question before compressing
}

TEST_F(Editor, RunsAFilterSavesUndoesAndSavesAgainInTheFilesOwnLineEnds) {
    using namespace Qt::StringLiterals;
    // Characters that a text box would take for line ends are text, in the box and in the file.
    const QByteArray original = u"<P>  one\u2029two  </P>\n<P>\uFDD0x\uFDD1</P>\n"_s.toUtf8();
    ASSERT_TRUE(workspace().openDocument(folder.write("page.html", original)));
    open();
    // Kept only to compare addresses. Qt strings share their memory until one is written to, so a
    // share still held elsewhere would force the new text into other memory.
    const QChar* memory = workspace().current()->text().constData();
    user.willAnswer(QMessageBox::Yes);
    driver().find<QAction>("Compress")->trigger();
    // The new text is written over the old one, which the window keeps no share of.
    EXPECT_EQ(workspace().current()->text().constData(), memory);
    driver().press(Qt::Key_S, Qt::ControlModifier);
    // The line end between the two paragraphs goes, while the last one stays, being text after the
    // last tag.
    EXPECT_EQ(folder.read("page.html"), u"<P>one\u2029two </P><P>\uFDD0x\uFDD1</P>\n"_s.toUtf8());

    driver().press(Qt::Key_Z, Qt::ControlModifier);
    driver().press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.read("page.html"), original);
    // Typing after the undo shows that the restored text can be edited and saved like any other.
    textBox()->moveCursor(QTextCursor::End);
    textBox()->insertPlainText("x");
    driver().press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.read("page.html"), original + "x");
    // And in what is copied and pasted.
    textBox()->selectAll();
    textBox()->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), original + "x");
    textBox()->moveCursor(QTextCursor::End);
    textBox()->paste();
    driver().press(Qt::Key_S, Qt::ControlModifier);
    // The box held the original and "x", and the paste adds the same again, so each special
    // character has also survived the clipboard.
    EXPECT_EQ(folder.read("page.html"), original + "x" + original + "x");
    EXPECT_EQ(user.takeMessages().size(), 1);  // the question before compressing, and nothing else
}

TEST_F(Editor, SaysOnceThatAWindows1252DocumentIsSavedAsUtf8) {
    // The byte E9 followed by a line end is not valid UTF-8, so the file is taken for
    // Windows-1252, where it is an accented e.
    ASSERT_TRUE(workspace().openDocument(folder.write("page.html", QByteArray("caf\xE9\n"))));
    open();
    textBox()->moveCursor(QTextCursor::End);
    textBox()->insertPlainText("€");
    driver().press(Qt::Key_S, Qt::ControlModifier);
    // The euro sign has a place in Windows-1252, at 80, so the encoding stays and nothing is said.
    EXPECT_EQ(*ReadFile(folder.path("page.html")), "caf\xE9\n\x80");
    EXPECT_THAT(user.takeMessages(), testing::IsEmpty());

    // The first of these has no place in Windows-1252 and forces the change. The second, saved
    // after it, must neither bring the message again nor change the encoding back.
    for (const QString typed : {"漢", "x"}) {
        textBox()->insertPlainText(typed);
        driver().press(Qt::Key_S, Qt::ControlModifier);
    }
    // The text is split in two because the letters c, a and f are hexadecimal digits too, and
    // would be read as part of the escape before them.
    EXPECT_EQ(*ReadFile(folder.path("page.html")), "\xEF\xBB\xBF"
                                                   "café\n€漢x");
    EXPECT_THAT(user.takeMessages(), ElementsAre("page.html now holds characters that Windows-1252 cannot "
                                                 "hold, so it was saved as UTF-8."));
}

TEST_F(Editor, KeepsEachLinesOwnEndAndSaysOnceHowNewLinesEnd) {
    // Two lines end with CR LF, one with LF and one with CR, so CR LF is the usual end and the one
    // that new lines get.
    ASSERT_TRUE(workspace().openDocument(folder.write("mixed.txt", "a\r\nb\nc\rd\r\n")));
    open();
    textBox()->moveCursor(QTextCursor::End);
    const struct {
        QString typed;
        QByteArray saved;
    } steps[] = {{"e", "a\r\nb\nc\rd\r\ne"},
                 {"\nf", "a\r\nb\nc\rd\r\ne\r\nf"},
                 {"\ng", "a\r\nb\nc\rd\r\ne\r\nf\r\ng"}};
    QStringList messages;
    for (const auto& [typed, saved] : steps) {
        textBox()->insertPlainText(typed);
        driver().press(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(*ReadFile(folder.path("mixed.txt")), saved);
        // Taking the messages at each step and adding them up shows that the message comes once
        // over all three saves: not for the first, which adds no line, but for the second.
        messages += user.takeMessages();
    }
    EXPECT_THAT(messages, ElementsAre("The lines of mixed.txt end in different ways; each keeps its own, and "
                                      "the new ones end with CR LF."));
}

TEST_F(Editor, KeepsEachLinesOwnEndAfterTwoEditsACompressAndAnUndo) {
    QByteArray original;
    for (int line = 1; line <= 10; ++line)
        original += "  <p>" + QByteArray::number(line) + "</p>" +
                    (line % 3 == 1   ? "\r\n"
                     : line % 3 == 2 ? "\n"
                                     : "\r");
    ASSERT_TRUE(workspace().openDocument(folder.write("mixed.html", original)));
    open();
    for (const int line : {1, 8}) {
        const QTextBlock block = textBox()->document()->findBlockByNumber(line);
        QTextCursor cursor(block);
        // A block's length counts its separator, so one less is the place right after the last
        // character of the line.
        cursor.setPosition(block.position() + block.length() - 1);
        textBox()->setTextCursor(cursor);
        QTest::keyClicks(textBox(), "x");
    }
    QByteArray edited = original;
    edited.replace("2</p>\n", "2</p>x\n").replace("9</p>\r", "9</p>x\r");
    user.willAnswer(QMessageBox::Yes);
    driver().find<QAction>("Compress")->trigger();
    user.takeMessages();
    driver().press(Qt::Key_S, Qt::ControlModifier);
    // Makes sure that Compress did change the file, or the undo below would prove nothing.
    EXPECT_NE(folder.read("mixed.html"), edited);
    driver().press(Qt::Key_Z, Qt::ControlModifier);
    driver().press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.read("mixed.html"), edited);
    // Two more, one for each typed letter: they stand in different lines and so are separate undo
    // steps.
    driver().press(Qt::Key_Z, Qt::ControlModifier);
    driver().press(Qt::Key_Z, Qt::ControlModifier);
    driver().press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.read("mixed.html"), original);
}

TEST_F(Editor, SaysHowNewLinesEndOnlyWhenANewLineIsSaved) {
    ASSERT_TRUE(workspace().openDocument(folder.write("mixed.html", "a\r\nb\nc\r")));
    open();
    textBox()->moveCursor(QTextCursor::Start);
    textBox()->moveCursor(QTextCursor::Down);
    textBox()->moveCursor(QTextCursor::EndOfLine);
    // This edit stays, so that there is something to save when the new line has been taken back.
    QTest::keyClicks(textBox(), "z");
    textBox()->moveCursor(QTextCursor::Start);
    textBox()->moveCursor(QTextCursor::EndOfLine);
    QTest::keyClick(textBox(), Qt::Key_Return);
    QTest::keyClicks(textBox(), "new");
    // One undo takes back the typed word and the next the line break. The text saved then has no
    // line that was not in the file, so there is no reason for the message.
    driver().press(Qt::Key_Z, Qt::ControlModifier);
    driver().press(Qt::Key_Z, Qt::ControlModifier);
    driver().press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.read("mixed.html"), "a\r\nbz\nc\r");
    EXPECT_THAT(user.takeMessages(), testing::IsEmpty());
}

/// A document as the user sees it: lines, each with its own end, the last one with none.
struct Line {
    QString text;
    QString end;
};

// The bytes that a file must have to match the model, with each line's own end after its text.
QByteArray Bytes(const std::vector<Line>& lines) {
    QString text;
    for (const Line& line : lines)
        text += line.text + line.end;
    return text.toUtf8();
}

TEST_F(Editor, KeepsEachLinesOwnEndThroughEveryEditUndoFilterAndReplacement) {
    // Against a model of lines with their own ends: typing at the end of a line, a new line after it,
    // deleting a line (lines alike among them) either way that a user selects it, an undo, and a member
    // that hands back the whole text, as a filter does or through a selection that holds it all.
    enum Step { Type, NewLine, DeleteFromStart, DeleteFromEnd, Undo, Filter, ReplaceAll };
    // With "a" listed twice and an empty text among them, equal neighbours are common. When one of
    // them is deleted, the text alone does not tell which, yet the right line end must go.
    const QString texts[] = {"a", "a", "<pre>  x", "", "b"};
    // An end listed twice is drawn about twice as often, so the usual end differs between files.
    // The last mix has just one kind.
    const QStringList mixes[] = {{"\r\n", "\n", "\r"}, {"\n", "\n", "\r"}, {"\r", "\r\n"}, {"\n"}};
    // The seed is fixed and the numbers are reduced with a plain remainder, not a standard
    // distribution, whose results may differ between libraries. A failing step therefore comes
    // back in the next run.
    std::mt19937 random(29);
    const auto any = [&](auto size) { return static_cast<qsizetype>(random() % static_cast<size_t>(size)); };
    int file = 0;
    for (const QStringList& ends : mixes)
        for (int round = 0; round < 3; ++round, ++file) {
            std::vector<Line> lines;
            std::map<QString, int> counts;
            for (int line = 0; line < 12; ++line) {
                Line made{texts[any(std::size(texts))], ends[any(ends.size())]};
                if (made.text.isEmpty() && !lines.empty() && lines.back().end == "\r" && made.end == "\n")
                    made.end = "\r";  // a lone CR and the LF of an empty line would make one CR LF
                // Counted after the correction above, so that the counts match what is written to
                // the file.
                ++counts[made.end];
                lines.push_back(made);
            }
            // What follows the last line end, as an empty line without an end. It is never picked
            // for an edit, so the line after a picked one always exists.
            lines.push_back({"", ""});
            // The most frequent end; on a tie CR LF goes before LF, and LF before CR. With 5 LF, 5
            // CR and 2 CR LF it is LF.
            const QString usual = counts["\r\n"] >= counts["\n"] && counts["\r\n"] >= counts["\r"] ? "\r\n"
                                  : counts["\n"] >= counts["\r"]                                   ? "\n"
                                                                                                   : "\r";
            const QString name = QString("mixed%1.html").arg(file);
            ASSERT_TRUE(workspace().openDocument(folder.write(name, Bytes(lines))));
            open();
            auto* box = static_cast<DocumentEditor*>(textBox());
            Document& document = box->source();
            // The model's lines for each number of undo steps that the box can have, beginning
            // with the file as opened. An undo looks up its expected result here.
            std::map<int, std::vector<Line>> undoable{{box->document()->availableUndoSteps(), lines}};
            const auto block = [&](qsizetype line) { return box->document()->findBlockByNumber(int(line)); };
            // Runs on through the steps, so that each replaced text is one that the document has
            // not held before.
            int changed = 0;
            for (int step = 0; step < 40; ++step) {
                const auto kind = static_cast<Step>(any(ReplaceAll + 1));
                const qsizetype line = any(lines.size() - 1);  // one with a line end
                QTextCursor cursor(box->document());
                switch (kind) {
                case Type:
                    cursor.setPosition(block(line).position() + block(line).length() - 1);
                    cursor.insertText("z");
                    lines[size_t(line)].text += "z";
                    break;
                case NewLine:
                    cursor.setPosition(block(line).position() + block(line).length() - 1);
                    cursor.insertText("\nn");
                    // In the box, the old separator now follows the new "n". The model still
                    // leaves the old end with the old line and gives the usual end to the new one.
                    lines.insert(lines.begin() + line + 1, Line{"n", usual});
                    break;
                case DeleteFromStart:
                case DeleteFromEnd:
                    // Selects from the end of the line before to the end of this one, so the
                    // separator removed is the earlier line's. The model still drops this line
                    // with its own end. The first line has no line before it and is selected from
                    // its start.
                    if (kind == DeleteFromEnd && line > 0) {
                        cursor.setPosition(block(line).position() - 1);
                        cursor.setPosition(block(line + 1).position() - 1, QTextCursor::KeepAnchor);
                    } else {
                        cursor.setPosition(block(line).position());
                        cursor.setPosition(block(line + 1).position(), QTextCursor::KeepAnchor);
                    }
                    cursor.removeSelectedText();
                    lines.erase(lines.begin() + line);
                    break;
                case Undo:
                    // Goes straight to the next step, as nothing has changed that could be
                    // recorded or compared.
                    if (box->document()->availableUndoSteps() == 0)
                        continue;
                    box->undo();
                    // Throws if the undo leads to a number of steps that was never recorded.
                    lines = undoable.at(box->document()->availableUndoSteps());
                    break;
                case Filter:
                case ReplaceAll: {
                    // Every third line changed in place, to a text of its own, the others as they were.
                    for (size_t each = size_t(step % 3); each + 1 < lines.size(); each += 3)
                        lines[each].text = QString("<p>%1</p>").arg(++changed);
                    QString text;
                    // The member hands back CR LF after each line, whatever the line had before.
                    // The document has to find the lines again and give them their own ends.
                    for (const Line& kept : lines)
                        text += kept.text + (kept.end.isEmpty() ? "" : CrLf);
                    // Brings the document up to date with the box before its text is replaced;
                    // refresh() afterwards shows the new text in the box.
                    box->store();
                    if (kind == Filter) {
                        document.setText(text);
                    } else {
                        document.select({0, document.text().size()});
                        document.replaceSelection(text);
                    }
                    box->refresh();
                    break;
                }
                }
                // An edit that the box merges with the one before leaves the number as it was, and
                // the newer lines take the place of the older. Likewise, the first edit after an
                // undo overwrites a state that can no longer be reached.
                undoable[box->document()->availableUndoSteps()] = lines;
                box->store();  // as a save does
                // Checked after each step, so a failure names the very edit that went wrong, with
                // its kind as a number in the order of the enum.
                ASSERT_EQ(document.bytes(), Bytes(lines)) << name << " step " << step << " " << kind;
            }
            driver().press(Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(folder.read(name), Bytes(lines)) << name;
            // Mixed line ends may bring a message here; it has its own tests and must not be left
            // for the next file.
            user.takeMessages();
            // The window goes first, since its box works on the document that is closed next.
            // After these two lines neither box nor document may be used.
            window.reset();
            workspace().closeDocument(&document);
        }
}

TEST_F(Editor, AsksBeforeUnsavedTextIsDropped) {
    open();
    user.inNextDialog([](FormDriver& form) {
        form.enter("cboTemplates", "Top Banner");
        form.next(2);
        form.finish();
    });
    driver().find<QAction>("NewFrameWizard")->trigger();
    // Cancel must stop the window from closing and leave the document open for the second try.
    user.willAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(window->close());

    user.willAnswer(QMessageBox::Save);
    // Chosen without an ending; the file is then expected as frames.html.
    user.willChooseFile(folder.path("frames"));
    driver().press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_THAT(folder.read("frames.html"), Has("</FRAMESET>\r\n"));
    EXPECT_THAT(workspace().documents(), testing::IsEmpty());
    EXPECT_THAT(user.takeMessages(), testing::Each("Save the changes to Untitled1.html?"));
    // With no document left there is nothing to ask, so no answer is prepared.
    EXPECT_TRUE(window->close());
}

TEST_F(Editor, ChoosesTheCurrentProjectAndConnectionInTheSidebar) {
    for (const QString name : {"First", "Second"}) {
        // The contents are blank, as only the names of the projects matter here.
        ASSERT_TRUE(workspace().projects.open(folder.write(name + ".hxp", QByteArray(800, ' '))));
        ASSERT_TRUE(workspace().connections.add({name, DP_ODBC_DSN, OD_NONE, "DSN=" + name}));
    }
    open();
    EXPECT_THAT(children({}), ElementsAre("Projects", "SourceSafe Projects", "Data Connections"));
    EXPECT_THAT(children({"Projects"}), ElementsAre("First", "Second"));
    EXPECT_THAT(children({"Data Connections"}), ElementsAre("Sample", "First", "Second"));
    // The project opened last and the connection added last are the current ones: one bold node in
    // each group, both named Second.
    EXPECT_THAT(bold(), ElementsAre("Second", "Second"));

    driver().clickItem("tvwEnvironment", node({"Projects", "First"}));
    driver().clickItem("tvwEnvironment", node({"Data Connections", "First"}));
    EXPECT_EQ(workspace().projects.current(), folder.path("First.hxp"));
    EXPECT_EQ(workspace().connections.current().connectionString, "DSN=First");
    EXPECT_THAT(bold(), ElementsAre("First", "First"));

    // Closed on purpose, to see that a new current connection opens its group again once the
    // sidebar is brought up to date. The new document made by Ctrl+N is what does that here.
    sidebar()->collapse(node({"Data Connections"}));
    ASSERT_TRUE(workspace().connections.add({"Third", DP_ODBC_DSN, OD_NONE, "DSN=Third"}));
    driver().press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(sidebar()->isExpanded(node({"Data Connections"})));
    EXPECT_THAT(bold(), ElementsAre("First", "Third"));
}

TEST_F(Editor, ListsAProjectsFilesOpensThemAndFollowsASynchronization) {
    copySite();
    // Lies in the site's folder but is not listed in the project until the synchronization adds
    // it.
    folder.write("teas/green.html", "Sencha");
    ASSERT_TRUE(workspace().projects.open(folder.path("Lantern.hxp")));
    open();
    EXPECT_THAT(children({"Projects", "Lantern"}), ElementsAre("index.html", "style.css", "visit.html"));

    user.inNextDialog([](FormDriver& form) {
        form.next(4);
        form.finish();
    });
    driver().find<QAction>("SynchronizationWizard")->trigger();
    // Read from the same window, without a second open(), so the sidebar must have followed the
    // wizard. Folders come before files.
    EXPECT_THAT(children({"Projects", "Lantern"}),
                ElementsAre("teas", "index.html", "style.css", "visit.html"));

    sidebar()->setCurrentIndex(node({"Projects", "Lantern", "teas", "green.html"}));
    sidebar()->setFocus();
    driver().press(Qt::Key_Return);
    EXPECT_EQ(document(), "Sencha");
    driver().screenshot();
}

TEST_F(Editor, ShowsASourceSafeLinkAtOnceAndAfterARestart) {
    // Copied before the window opens, so that the wizard finds the database when it logs in.
    std::filesystem::copy(SourceFile("samples/sourcesafe").toStdString(),
                          (ConfigFolder() + "sourcesafe").toStdString(),
                          std::filesystem::copy_options::recursive);
    folder.write("work/teas/green.html", "Sencha");
    folder.write("work/index.html", "Tea");
    open();
    user.inNextDialog([this](FormDriver& form) {
        form.click("cmdTestLogin");
        form.next(2);
        form.enter("txtFolder", folder.path("work/"));
        form.next();
        form.finish();
    });
    driver().find<QAction>("SourceSafeWizard")->trigger();
    EXPECT_THAT(user.takeMessages(), ElementsAre("Login test successful."));
    EXPECT_THAT(children({"SourceSafe Projects", "Lantern:$/"}), ElementsAre("teas", "index.html"));
    EXPECT_EQ(sidebar()->currentItem()->text(0), "Lantern:$/");
    driver().screenshot();

    // The new window must list the link again. It is then opened level by level, as each node must
    // be there before a path can lead through it.
    open();
    EXPECT_THAT(children({"SourceSafe Projects"}), ElementsAre("Lantern:$/"));
    sidebar()->expand(node({"SourceSafe Projects", "Lantern:$/"}));
    sidebar()->expand(node({"SourceSafe Projects", "Lantern:$/", "teas"}));
    driver().doubleClickItem("tvwEnvironment",
                             node({"SourceSafe Projects", "Lantern:$/", "teas", "green.html"}));
    EXPECT_EQ(document(), "Sencha");

    open();
    // Removed only after the window is up, so the message comes from expanding the link and not
    // from opening the window.
    ASSERT_TRUE(QDir(folder.path("work")).removeRecursively());
    sidebar()->expand(node({"SourceSafe Projects", "Lantern:$/"}));
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("Its working folder \"" + folder.path("work/"))));
}

TEST_F(Editor, ReportsALinkFileThatCannotBeReadOnce) {
    // A folder in the place of the file cannot be read as one, whatever rights the test runs with.
    ASSERT_TRUE(QDir().mkpath(ConfigFolder() + "srcsafe.dat"));
    open();
    // Each new document brings the sidebar up to date, so the unreadable file is met again, yet
    // only one message may have come in the end.
    for (int times = 0; times < 2; ++times)
        driver().press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("srcsafe.dat")));
    EXPECT_THAT(children({"SourceSafe Projects"}), testing::IsEmpty());
}

TEST_F(Editor, PublishesTheFilesChosenInTheProjectTree) {
    copySite();
    ASSERT_TRUE(workspace().projects.open(folder.path("Lantern.hxp")));
    open();
    // Nothing is chosen yet, so there is nothing to publish and the action is off.
    EXPECT_FALSE(driver().find<QAction>("PublishChosenFiles")->isEnabled());
    driver().clickItem("tvwEnvironment", node({"Projects", "Lantern", "index.html"}));
    driver().clickItem("tvwEnvironment", node({"Projects", "Lantern", "style.css"}), Qt::ControlModifier);
    // Chosen along with the two files but not a file itself, so it must not reach the wizard,
    // whose list holds two entries.
    driver().clickItem("tvwEnvironment", node({"Data Connections", "Sample"}), Qt::ControlModifier);
    ASSERT_TRUE(QDir().mkpath(folder.path("out")));
    user.inNextDialog([this](FormDriver& form) {
        EXPECT_FALSE(form.isEnabled("chkOnlyModified"));
        form.click("opgPublishTo(1)");
        form.enter("txtFolder", folder.path("out/"));
        form.next();
        EXPECT_EQ(form.items("lvwFiles").size(), 2);
        form.finish();
    });
    driver().find<QAction>("PublishChosenFiles")->trigger();
    EXPECT_TRUE(QFileInfo::exists(folder.path("out/index.html")));
    EXPECT_TRUE(QFileInfo::exists(folder.path("out/style.css")));
    // In the project but not chosen, so it must not have been published with the others.
    EXPECT_FALSE(QFileInfo::exists(folder.path("out/visit.html")));
}

}  // namespace
