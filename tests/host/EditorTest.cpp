#include "host/window/EditorWindow.h"
#include "platform/utility/Files.h"
#include "tests/support/MemberRig.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using testing::ElementsAre;

class Editor : public MemberTest {
protected:
    void open() {
        window = std::make_unique<EditorWindow>(workspace(), plugin());
        window->show();
    }
    FormDriver driver() const { return FormDriver(window.get()); }
    QTabWidget* tabs() const { return driver().find<QTabWidget>("tabDocuments"); }
    QPlainTextEdit* textBox() const { return qobject_cast<QPlainTextEdit*>(tabs()->currentWidget()); }

    std::unique_ptr<EditorWindow> window;
};

TEST_F(Editor, ReachesEveryListedMemberFromItsMenus) {
    open();
    for (const MemberDescription& member : plugin().members()) {
        const bool inNewMenu = window->findChild<QAction*>("New" + member.id);
        EXPECT_EQ(inNewMenu, member.makesNewDocument) << member.id;
        EXPECT_TRUE(inNewMenu || window->findChild<QAction*>(member.id)) << member.id;
    }
}

TEST_F(Editor, RunsAWizardOnWhatWasTypedAndUndoesItInOneStep) {
    ASSERT_TRUE(workspace().openDocument(folder.write("page.html", "one\u00A0\ntwo\n")));
    open();
    textBox()->moveCursor(QTextCursor::End);
    textBox()->insertPlainText("cell");
    textBox()->moveCursor(QTextCursor::StartOfLine, QTextCursor::KeepAnchor);
    user.inNextDialog([](FormDriver& form) {
        form.next(2);
        form.finish();
    });
    driver().find<QAction>("TableWizard")->trigger();
    EXPECT_EQ(tabs()->tabText(0), "page.html *");
    EXPECT_TRUE(textBox()->textCursor().atEnd());

    driver().press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.read("page.html"),
              "one\u00A0\ntwo\n<TABLE>\n<TR>\n\t<TD>\n\tcell\n\t</TD>\n</TR>\n</TABLE>\n");
    driver().press(Qt::Key_Z, Qt::ControlModifier);
    driver().press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(folder.read("page.html"), "one\u00A0\ntwo\ncell");
}

TEST_F(Editor, SaysOnceThatAWindows1252DocumentIsSavedAsUtf8) {
    ASSERT_TRUE(workspace().openDocument(folder.write("page.html", QByteArray("caf\xE9\n"))));
    open();
    textBox()->moveCursor(QTextCursor::End);
    textBox()->insertPlainText("€");
    driver().press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(*ReadFile(folder.path("page.html")), "caf\xE9\n\x80");
    EXPECT_THAT(user.takeMessages(), testing::IsEmpty());

    for (const QString typed : {"漢", "x"}) {
        textBox()->insertPlainText(typed);
        driver().press(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(*ReadFile(folder.path("page.html")), "\xEF\xBB\xBF"
                                                   "café\n€漢x");
    EXPECT_THAT(user.takeMessages(), ElementsAre("page.html now holds characters that Windows-1252 cannot "
                                                 "hold, so it was saved as UTF-8."));
}

TEST_F(Editor, AsksBeforeUnsavedTextIsDropped) {
    open();
    user.inNextDialog([](FormDriver& form) {
        form.enter("cboTemplates", "Top Banner");
        form.next(2);
        form.finish();
    });
    driver().find<QAction>("NewFrameWizard")->trigger();
    user.willAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(window->close());

    user.willAnswer(QMessageBox::Save);
    user.willChooseFile(folder.path("frames"));
    driver().press(Qt::Key_W, Qt::ControlModifier);
    EXPECT_THAT(folder.read("frames.html"), Has("</FRAMESET>\r\n"));
    EXPECT_THAT(workspace().documents(), testing::IsEmpty());
    EXPECT_THAT(user.takeMessages(), testing::Each("Save the changes to Untitled1.html?"));
    EXPECT_TRUE(window->close());
}

TEST_F(Editor, ChoosesTheCurrentProjectAndConnectionFromItsLists) {
    for (const QString name : {"First", "Second"}) {
        ASSERT_TRUE(workspace().projects.open(folder.write(name + ".hxp", QByteArray(800, ' '))));
        ASSERT_TRUE(workspace().connections.add({name, DP_ODBC_DSN, OD_NONE, "DSN=" + name}));
    }
    open();
    EXPECT_THAT(driver().items("tvwProjects"), ElementsAre("First", "Second"));
    driver().clickRow("tvwProjects", 0);
    driver().clickRow("tvwConnections", static_cast<int>(driver().items("tvwConnections").indexOf("First")));
    EXPECT_EQ(workspace().projects.current(), folder.path("First.hxp"));
    EXPECT_EQ(workspace().connections.current().connectionString, "DSN=First");
}

TEST_F(Editor, ListsAProjectsFilesOpensThemAndFollowsASynchronization) {
    for (const QString name : {"Lantern.hxp", "index.html", "visit.html"})
        folder.write(name, ReadFile(SourceFile("samples/site/" + name)).valueOr({}));
    folder.write("teas/green.html", "Sencha");
    ASSERT_TRUE(workspace().projects.open(folder.path("Lantern.hxp")));
    open();
    auto* tree = driver().find<QTreeWidget>("tvwProjects");
    const auto nodes = [tree] {
        QStringList texts;
        for (QTreeWidgetItemIterator node(tree); *node; ++node)
            texts << (*node)->text(0);
        return texts;
    };
    EXPECT_THAT(nodes(), ElementsAre("Lantern", "index.html", "style.css", "visit.html"));

    user.inNextDialog([](FormDriver& form) {
        form.next(4);
        form.finish();
    });
    driver().find<QAction>("SynchronizationWizard")->trigger();
    EXPECT_THAT(nodes(), ElementsAre("Lantern", "teas", "green.html", "index.html", "visit.html"));

    tree->setCurrentItem(tree->topLevelItem(0)->child(0)->child(0));
    tree->setFocus();
    driver().press(Qt::Key_Return);
    EXPECT_EQ(document(), "Sencha");
    driver().screenshot();
}

}  // namespace
