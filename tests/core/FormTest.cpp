/*
 * Drives real forms and controls by simulated keys and clicks, and checks what the user would see.
 * Two small wizards serve as subjects: one records its events and can work without end, the other
 * has controls created in the reverse of their layout order. The WizardFrame fixture shows the
 * first one modally while a queued script operates it, then returns the recorded events. The
 * remaining tests build a single control or dialog and compare it with plain Qt behaviour or with
 * exact expected texts.
 */
#include "core/Progress.h"
#include "core/ThreadState.h"
#include "core/WizardForm.h"
#include "core/frmInput.h"
#include "core/modMain.h"
#include "platform/controls/Controls.h"
#include "platform/controls/SyntaxMemo.h"
#include "tests/support/MemberRig.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

using testing::ElementsAre;

/// A folder box on the first page; Next on the second is work without an end.
class frmSample : public WizardForm {
public:
    frmSample() : WizardForm({}, "Sample") {
        addPage(0, {.title = "First", .buttons = Next, .focus = txtFolder},
                Column{txtFolder, TextBox("txtOther")});
        addPage(1, {.title = "Second", .buttons = Previous | Next | Finish}, Note{"Work"});
        // Registers the box for the folder check that the first WizardFrame test sets off by click
        // and by key.
        checkFolderOnLeaving(txtFolder);
        ShowPage(0);
    }

    // Filled in the order things happen, so a test can check the sequence as well as the events
    // themselves.
    QStringList events;

private:
    void next() override {
        if (step() == 0)
            return WizardForm::next();
        // Ends when keepWorking() returns false. "stopped" is added after the loop, so its
        // presence shows that the work was really ended; if Cancel did not reach it, the test
        // would hang.
        while (keepWorking()) {
        }
        events << "stopped";
    }
    void finish() override { events << "finish"; }
    void unload() override { events << "unload"; }

    QLineEdit* txtFolder = TextBox("txtFolder");
};

/// Its controls are made in the opposite order to the one they are laid out in, and one is never laid out.
class frmOrder : public WizardForm {
public:
    frmOrder() : WizardForm({}, "Order") {
        addPage(0, {.title = "Only", .buttons = Finish},
                Column{Row{txtFirst, cboSecond}, Group{"Group", Column{txtThird, txtFourth}}});
        ShowPage(0);
    }

    // Public, so that a test can follow this control beyond the life of the form.
    QLineEdit* const txtSpare = TextBox("txtSpare");

private:
    void finish() override {}

    QLineEdit* const txtFourth = TextBox("txtFourth");
    QLineEdit* const txtThird = TextBox("txtThird");
    QComboBox* const cboSecond = ComboBox("cboSecond");
    QLineEdit* const txtFirst = TextBox("txtFirst");
};

TEST(Paragraph, IsMeasuredAnewAfterEachChangeOfWhatItsHeightDependsOn) {
    const std::unique_ptr<QLabel> paragraph(Paragraph("lblNote", "One line"));
    QLabel plain;  // what Qt measures afresh at every call
    plain.setTextFormat(Qt::PlainText);
    plain.setWordWrap(true);
    plain.setAlignment(paragraph->alignment());
    plain.setText(paragraph->text());
    const auto heights = [](const QLabel* label) {
        QList<int> list;
        // Three widths, so that a stale height shows up in narrow as well as wide layouts.
        for (const int width : {60, 120, 400})
            list << label->heightForWidth(width);
        return list;
    };
    QFont large = plain.font();
    large.setPointSize(large.pointSize() * 3);
    // The changes add up: each is applied to both labels on top of the earlier ones, so the two
    // must agree after every step.
    const std::function<void(QLabel*)> changes[] = {
        [](QLabel* label) {
            label->setText("A text long enough to take several lines at every width asked.");
        },
        [&](QLabel* label) { label->setFont(large); },
        [](QLabel* label) { label->setMargin(12); },
        [](QLabel* label) { label->setIndent(40); },
        [](QLabel* label) { label->setContentsMargins(0, 20, 0, 20); },
        [](QLabel* label) { label->setWordWrap(false); },
    };
    QList<int> before = heights(paragraph.get());
    EXPECT_EQ(before, heights(&plain));
    for (int change = 0; change < std::ssize(changes); ++change) {
        changes[change](paragraph.get());
        changes[change](&plain);
        const QList<int> after = heights(paragraph.get());
        EXPECT_EQ(after, heights(&plain)) << change;
        // The exchange returns the heights from before the change and stores the new ones for the
        // next round. If a change had no effect on the height, a stale measurement would go
        // unnoticed, so that counts as a failure too.
        EXPECT_NE(after, std::exchange(before, after)) << change;
    }
}

TEST(ComboBox, TakesWhatIsTypedAsItIsTyped) {
    const std::unique_ptr<QComboBox> box(ComboBox("cboAlign", {"", "Center", "Right"}));
    box->show();
    // A completer would extend "ce" to the item "Center"; the text must remain as typed.
    QTest::keyClicks(box->lineEdit(), "ce");
    EXPECT_EQ(box->currentText(), "ce");
    EXPECT_EQ(box->completer(), nullptr);
    EXPECT_EQ(box->count(), 3);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(box->count(), 3);  // nothing typed becomes an item
}

TEST(MemoBox, EndsALineOnlyAtCrAndLf) {
    using namespace Qt::StringLiterals;
    // What a text box takes for the end of a block, and the characters that would stand in for them.
    const QString texts[] = {
        u"a\u2028b,c\u2029d\r\ne\uFDD0f\uFDD1g\u00A0"_s,
        u"\uFDD2\uFDD3\uFDD4\uF8FE\u2029x\ry\n"_s,
        u"plain\r\n\r\n"_s,
    };
    const std::unique_ptr<QPlainTextEdit> boxes[] = {std::unique_ptr<QPlainTextEdit>(MemoBox("txtData")),
                                                     std::make_unique<SyntaxMemo>()};
    for (const auto& box : boxes) {
        box->show();
        for (const QString& text : texts) {
            SetMemoText(box.get(), text);
            EXPECT_EQ(box->blockCount(), ToCrLf(text).count(CrLf) + 1) << text;
            EXPECT_EQ(MemoText(box.get()), ToCrLf(text)) << text;
            // What is typed after them, and Shift+Enter, which is a line end too.
            box->moveCursor(QTextCursor::End);
            QTest::keyClicks(box.get(), "z");
            QTest::keyClick(box.get(), Qt::Key_Return, Qt::ShiftModifier);
            EXPECT_EQ(MemoText(box.get()), ToCrLf(text) + "z\r\n") << text;
            // And what is copied from the box and pasted into it, also where it holds other text.
            box->selectAll();
            box->copy();
            EXPECT_EQ(QGuiApplication::clipboard()->text(), WithLineEnds(text + "z\n", u"\n")) << text;
            // Moving the cursor also drops the selection. Otherwise the paste would replace the
            // text instead of going in front of it, and the box would hold one copy rather than
            // two.
            box->moveCursor(QTextCursor::Start);
            box->paste();
            EXPECT_EQ(MemoText(box.get()), ToCrLf(text + "z\n" + text + "z\n")) << text;
        }
    }
}

TEST(MemoBox, GivesBackEveryTextAsItWasPutInAndPasted) {
    // The characters that end a block, those that stand in for them, and one of neither; every text of up
    // to two of them, pasted after every other, as a box that already shows stand-ins is given more.
    using namespace Qt::StringLiterals;
    const QString characters = u"\u2029\uFDD0\uFDD1\uFDD2\uFDD3\uF8FEa"_s;
    // Starts with the empty text. Each of the seven characters then adds itself and seven pairs,
    // so there are 1 + 7 * 8 = 57 texts and 57 * 57 = 3249 combinations below.
    QStringList texts{""};
    for (const QChar first : characters) {
        texts << first;
        for (const QChar second : characters)
            texts << QString(first) + second;
    }
    for (const QString& held : texts)
        for (const QString& pasted : texts) {
            // A new box for each combination, so that no undo history or leftover text carries
            // over from the one before.
            const std::unique_ptr<QPlainTextEdit> fresh(MemoBox("txtData"));
            SetMemoText(fresh.get(), held);
            QGuiApplication::clipboard()->setText(pasted);
            fresh->moveCursor(QTextCursor::End);
            fresh->paste();
            ASSERT_EQ(MemoText(fresh.get()), held + pasted) << held << " + " << pasted;
            fresh->selectAll();
            fresh->copy();
            ASSERT_EQ(QGuiApplication::clipboard()->text(), held + pasted) << held << " + " << pasted;
            // Selecting and copying changed nothing, so the step undone is the paste, and the held
            // text must come back whole.
            fresh->undo();
            ASSERT_EQ(MemoText(fresh.get()), held) << held << " + " << pasted;
        }
}

class WizardFrame : public MemberTest {
protected:
    QStringList show(const Script& script) {
        // Declared before the form, so it is destroyed after it and the host stays available for
        // the form's whole life.
        const MemberRun run(hostObject());
        // Queued beforehand, because showModal() does not return until the form is closed.
        user.inNextDialog(script);
        frmSample form;
        form.showModal();
        return form.events;
    }
};

TEST_F(WizardFrame, ChecksABoxBeforeTheClickOrKeyThatLeavesIt) {
    show([&](FormDriver& form) {
        // Four ways of leaving the box follow: the Next button, Tab, Return and Alt+N. Each must
        // give one message and leave both page and focus unchanged.
        form.enter("txtFolder", folder.path("missing"));
        form.next();
        form.press(Qt::Key_Tab);
        form.press(Qt::Key_Return);
        form.press(Qt::Key_N, Qt::AltModifier);
        EXPECT_THAT(user.takeMessages(),
                    testing::AllOf(testing::SizeIs(4), testing::Each(Has("folder does not exist"))));
        EXPECT_EQ(form.title() + form.focus(), "FirsttxtFolder");

        // A leading space is added and the last character of the path cut off. The check accepts
        // this and writes the folder back in its full form, which the comparison below shows.
        form.enter("txtFolder", " " + folder.path().chopped(1));
        form.next();
        EXPECT_EQ(form.title() + form.text("txtFolder"), "Second" + folder.path());
    });
}

TEST_F(WizardFrame, CanBeWalkedByKeyboard) {
    show([](FormDriver& form) {
        QStringList stops;
        for (int key = 0; key < 4; ++key) {
            form.press(Qt::Key_Tab);
            stops << form.focus();
        }
        // Four presses go full circle: the focus starts in txtFolder and returns there, passing
        // Cancel before Next. Return in the box then acts as Next.
        EXPECT_THAT(stops, ElementsAre("txtOther", "cmdCancel", "cmdNext", "txtFolder"));
        form.press(Qt::Key_Return);
        EXPECT_EQ(form.title(), "Second");
        form.press(Qt::Key_Escape);
        EXPECT_FALSE(form.isOpen());
    });
}

TEST_F(WizardFrame, TabsInTheOrderOfItsLayoutAndLeavesAControlNeverLaidOutToItsMaker) {
    const MemberRun run(hostObject());
    user.inNextDialog([](FormDriver& form) {
        // The starting focus counts as the first stop, so four presses give five names. Tab order
        // by creation would visit txtFourth before txtFirst.
        QStringList stops{form.focus()};
        for (int key = 0; key < 4; ++key) {
            form.press(Qt::Key_Tab);
            stops << form.focus();
        }
        EXPECT_THAT(stops, ElementsAre("cmdFinish", "txtFirst", "cboSecond", "txtThird", "txtFourth"));
        form.press(Qt::Key_Escape);
    });
    // A QPointer turns null when its object is deleted. Still being set after the form is gone
    // shows that the form did not own the spare control, so the test has to delete it.
    QPointer<QLineEdit> spare;
    {
        frmOrder form;
        spare = form.txtSpare;
        form.showModal();
    }
    ASSERT_TRUE(spare);
    EXPECT_EQ(spare->parentWidget(), nullptr);
    delete spare.data();
}

TEST_F(WizardFrame, CancelEndsLongWorkBeforeTheFormUnloads) {
    const QStringList events = show([](FormDriver& form) {
        form.next();
        // Queued before the second next(), which does not return while the work runs. The timer
        // fires from inside that work, and finish() must then leave no "finish" among the events.
        QTimer::singleShot(0, [&] {
            form.finish();  // not while Next is at work
            form.click("cmdCancel");
        });
        form.next();
    });
    EXPECT_THAT(events, ElementsAre("stopped", "unload"));
}

TEST(SmallDialogs, TheInputDialogKeepsItsTextHoweverItIsClosed) {
    User user;
    frmInput dialog(nullptr);
    dialog.SetFormOKOnly();
    user.inNextDialog([](FormDriver& form) {
        EXPECT_FALSE(form.find("cmdCancel")->isVisible());
        // The script presses no OK button, so the text has to survive a dialog that was closed
        // without one.
        form.enter("txtInput", "typed");
    });
    dialog.exec();
    EXPECT_EQ(dialog.txtInput->text(), "typed");
}

TEST(SmallDialogs, ClosingTheProgressWindowStopsTheWork) {
    Progress progress("Working...");
    // Takes the first top-level widget for the progress window, so no other window should be left
    // over from an earlier test.
    FormDriver form(QApplication::topLevelWidgets().constFirst());
    // Four of four steps give 100 percent. The result says whether to go on: true here, false once
    // the window has been closed.
    EXPECT_TRUE(progress.report(4, 4));
    EXPECT_EQ(form.text("lblCaption") + form.text("pbProgress"), "Working...");
    EXPECT_EQ(form.find<QProgressBar>("pbProgress")->value(), 100);
    form.screenshot();
    form.window()->close();
    EXPECT_FALSE(progress.report(1, 4));
}

TEST(FolderListing, ListsFilesWithoutTheirExtensionOrFolders) {
    const TempFolder folder;
    for (const char* name : {"ab.JPG", "abc", "photo.jpeg", ".hidden.jpg", "group.jpg/inner.jpg"})
        folder.write(name, "");
    // A pattern counts only when a semicolon ends it. In "*.jpeg;a*;a*" the last a* is ignored, so
    // ab and abc appear once, whereas two ended patterns list group.jpg twice, and "*.*" alone
    // finds nothing. Files lose four characters as their extension, so "photo.jpeg" becomes
    // "photo."; folders keep their full name.
    const struct {
        QString patterns;
        bool foldersOnly;
        QString names;
    } cases[] = {
        {"*.jpg;", false, ".hidden|ab"},
        {"*.jpeg;a*;a*", false, "photo.|ab|abc"},
        {"*.*;*.jpg;", true, "group.jpg|group.jpg"},
        {"*.*", false, ""},
    };
    // Shared by all cases, so each call must also clear the rows of the one before; the last case
    // expects an empty list.
    QListWidget list;
    for (const auto& c : cases) {
        ListFiles(&list, folder.path(), c.patterns, c.foldersOnly);
        QStringList names;
        for (int row = 0; row < list.count(); ++row)
            names << list.item(row)->text();
        EXPECT_EQ(names.join(u'|'), c.names);
    }
}

}  // namespace
