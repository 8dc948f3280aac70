// What must hold for every member, checked through the loaded library.

#include "platform/utility/Files.h"
#include "tests/support/MemberRig.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScopeGuard>
#include <QStackedWidget>

namespace {

// Gives each test a workspace with a project, a connection and a document in place. The sample
// project is opened as a copy in the temporary folder, so a change to it leaves the source alone.
class EveryMember : public MemberTest {
protected:
    void SetUp() override {
        const QByteArray project = ReadFile(SourceFile("samples/site/Lantern.hxp")).valueOr({});
        ASSERT_TRUE(workspace().projects.open(folder.write("Lantern.hxp", project)));
        ASSERT_TRUE(workspace().connections.select("Sample"));
        openDocument("<P>one   two</P>");
    }

    /// Opens each member that has a form, and closes it after the script.
    void inEveryForm(const Script& script) {
        // SQLWizard can be run but is not in the plug-in's list of members, so it is added by
        // hand.
        QStringList ids{"SQLWizard"};
        for (const MemberDescription& member : plugin().members())
            if (!Filters.contains(member.id))
                ids << member.id;
        // The 25 listed members less the 4 filters, and SQLWizard, make 22. A new member, or a
        // misspelt name among the filters, shows here.
        EXPECT_EQ(ids.size(), 22);
        for (const QString& id : ids) {
            SCOPED_TRACE(id.toStdString());
            const bool closingCancels = id == "ProjectWizard" || id == "SourceSafeWizard";
            EXPECT_EQ(run(id, script), !closingCancels);
        }
    }

    const QStringList Filters{"AutoBackup", "Beautify", "Compress", "RTF2HTML"};
};

/// Brings each page, tab and panel below `parent` to the front in turn.
void OnEveryPage(QWidget* parent, const std::function<void()>& check) {
    for (int pass = 0; pass < 4; ++pass)  // each pass settles one more level of nested layouts
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    check();
    // A tab widget keeps its pages in a stacked widget, so tabs are found here too. Stacks on a
    // page that is behind are passed over as not visible; the inner call reaches them once their
    // page is in front.
    for (QStackedWidget* stack : parent->findChildren<QStackedWidget*>()) {
        for (int page = 0; stack->isVisible() && page < stack->count(); ++page) {
            stack->setCurrentIndex(page);
            OnEveryPage(stack->currentWidget(), check);
        }
    }
}

QString Caption(const QWidget* control) {
    return control->objectName() + u' ' + control->property("text").toString();
}

void ExpectNothingClipped(const QWidget* form) {
    for (const QWidget* control : form->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(control);
        const bool isCaptioned = label || qobject_cast<const QAbstractButton*>(control);
        if (!isCaptioned || control->property("text").toString().isEmpty() || !control->isVisible())
            continue;
        const QSize needed = label && label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                                        : control->minimumSizeHint();
        // Holds if neither direction needs more: a control of 80x20 that needs 90x15 expands to
        // 90x20 and fails. Its geometry is in the parent's coordinates, as is the parent's rect.
        EXPECT_TRUE(control->size().expandedTo(needed) == control->size() &&
                    control->parentWidget()->rect().contains(control->geometry()))
            << Caption(control);
    }
}

void ExpectDistinctAccessKeys(const QWidget* form) {
    QSet<QKeySequence> taken;
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        // Hidden buttons are passed over, so a key may serve again on another page. The check
        // therefore has to run with each page in front, on the whole window, as the buttons around
        // a page share its keys.
        if (!button->isVisible() || button->shortcut().isEmpty())
            continue;
        EXPECT_FALSE(taken.contains(button->shortcut())) << Caption(button);
        taken << button->shortcut();
    }
}

TEST_F(EveryMember, EachFormOpensWithItsPictureAndLeavesTheDocumentAloneWhenClosed) {
    inEveryForm([](FormDriver& form) {
        if (const auto* picture = form.window()->findChild<QLabel*>("imgPlugin")) {
            EXPECT_FALSE(picture->pixmap().isNull());
        }
        OnEveryPage(form.window(), [&] { ExpectDistinctAccessKeys(form.window()); });
    });
    EXPECT_EQ(workspace().documents().size(), 1);
    EXPECT_EQ(document(), "<P>one   two</P>");
}

TEST_F(EveryMember, NoTextIsClippedInTheUsualFontOrALargeOne) {
    const QFont usual = QApplication::font();
    // The font belongs to the whole application and would stay for later tests.
    const auto restore = qScopeGuard([&] { QApplication::setFont(usual); });
    for (const QFont& font : {usual, QFont("Liberation Sans", 15)}) {
        QApplication::setFont(font);
        inEveryForm([](FormDriver& form) {
            OnEveryPage(form.window(), [&] { ExpectNothingClipped(form.window()); });
        });
    }
}

TEST_F(EveryMember, EachFilterRunsInTurnOnTheResultOfTheLast) {
    // The parameter names the RTF file here and the folder for the backup below.
    workspace().parameter = folder.write("note.rtf", R"({\rtf1\pard Hello\par})");
    EXPECT_TRUE(run("RTF2HTML"));
    workspace().current()->replaceSelection("<DIV><HR></DIV>");
    EXPECT_TRUE(run("Beautify"));
    EXPECT_THAT(document(), Has("<DIV>\r\n\t<HR>\r\n</DIV>"));
    user.willAnswer(QMessageBox::Yes);
    EXPECT_TRUE(run("Compress"));
    user.takeMessages();
    workspace().parameter = folder.path();
    EXPECT_TRUE(run("AutoBackup"));
    // The DIV went in after the first filter, was spread over three lines by the second and closed
    // up by the third. With the Hello from the RTF it shows that each worked on what the one
    // before had left.
    EXPECT_THAT(folder.read("document2.bak"), testing::AllOf(Has("<DIV><HR></DIV>"), Has("Hello")));
}

}  // namespace
