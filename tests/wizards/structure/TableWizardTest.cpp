/*
 * Drives the table wizard page by page through its named controls and compares the HTML left in
 * the document with the text expected. A test opens a document in which « and » mark the
 * selection, then hands run a lambda that works the form. Answers for colour and file dialogs are
 * queued in user before the click that needs them. Messages gather in user until takeMessages
 * fetches them, so refusals can be checked in order once the form is done.
 */
#include "host/HostFolders.h"
#include "host/HostSettings.h"
#include "tests/support/BrowserPage.h"
#include "tests/support/MemberRig.h"
#include "tests/wizards/structure/Placement.h"

#include <QClipboard>
#include <QDir>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>

namespace {

using testing::ElementsAre;
using TableWizard = MemberTest;

// Clicks the middle of a cell, counting columns and rows from 1. The grid is split evenly by the
// numbers now in the two boxes: column 2 of 3 lies at 3/6 of the width, column 1 of 2 at 1/4.
// Change those numbers before the call, not after it.
void ClickCell(FormDriver& form, int column, int row) {
    const QSize size = form.find("picSample")->size();
    form.clickAt("picSample", {size.width() * (2 * column - 1) / (2 * form.text("vsbColumns").toInt()),
                               size.height() * (2 * row - 1) / (2 * form.text("vsbRows").toInt())});
}

TEST_F(TableWizard, DesignsATableAndPutsItInPlaceOfTheSelection) {
    openDocument("<BODY>«»</BODY>");
    EXPECT_TRUE(run("TableWizard", [&](FormDriver& form) {
        EXPECT_FALSE(form.isEnabled("opgImport(1)"));
        EXPECT_FALSE(form.isEnabled("cmdFinish"));
        form.next();
        EXPECT_EQ(form.text("vsbColspan"), "0");
        form.enter("vsbColumns", "3");
        ClickCell(form, 2, 1);
        // The span is cut to what fits: from column 2 of 3 there are 3 - 2 + 1 = 2 columns left.
        form.enter("vsbColspan", "9");
        EXPECT_EQ(form.text("vsbColspan"), "2");

        form.next();
        EXPECT_EQ(form.focus(), "txtWidth");
        form.enter("txtBorder", "1");
        form.click("chkBGColor");
        user.willChooseColor("#102030");
        form.click("cmdBGColor");

        form.next();
        ClickCell(form, 1, 2);
        EXPECT_EQ(form.focus(), "txtTDContent");
        form.enter("txtTDContent", "Price");
        ClickCell(form, 3, 1);  // covered, so it selects its owner
        // The box held Price a moment ago. Its being empty shows that it now belongs to the cell
        // at column 2, row 1, which then gets Tea and becomes a header cell.
        EXPECT_EQ(form.text("txtTDContent"), "");
        form.enter("txtTDContent", "Tea");
        form.click("chkTDHeader");
        form.finish();
    }));
    // The first row has two cells for three columns, because the one with COLSPAN=2 stands for
    // columns 2 and 3.
    EXPECT_EQ(document(),
              "<BODY><TABLE BORDER=1 BGCOLOR=#102030>\r\n"
              "<TR>\r\n\t<TD>\r\n\t</TD>\r\n\t<TH COLSPAN=2>\r\n\tTea\r\n\t</TH>\r\n</TR>\r\n"
              "<TR>\r\n\t<TD>\r\n\tPrice\r\n\t</TD>\r\n\t<TD>\r\n\t</TD>\r\n\t<TD>\r\n\t</TD>\r\n</TR>\r\n"
              "</TABLE>\r\n</BODY>");
}

TEST_F(TableWizard, DrawsTheSelectedCellAndDropsItWhenTheGridShrinks) {
    openDocument();
    run("TableWizard", [&](FormDriver& form) {
        form.next();
        ClickCell(form, 2, 2);
        const QWidget* grid = form.find("picSample");
        const QImage drawing = form.find("picSample")->grab().toImage();
        // In a grid of two by two, 3/4 of both sides is the middle of the selected cell at column
        // 2, row 2. The point at 1/4 is the middle of the cell at column 1, row 1, which must keep
        // the plain colour.
        EXPECT_EQ(drawing.pixelColor(drawing.width() * 3 / 4, drawing.height() * 3 / 4),
                  grid->palette().highlight().color());
        EXPECT_EQ(drawing.pixelColor(drawing.width() / 4, drawing.height() / 4),
                  grid->palette().light().color());

        // Row 2 goes and takes the selected cell with it, so there is nothing left for a row span
        // to apply to.
        form.enter("vsbRows", "1");
        EXPECT_FALSE(form.isEnabled("vsbRowspan"));
        form.previous();
        EXPECT_EQ(form.title(), "Table Data Source");
    });
}

TEST_F(TableWizard, TheGridIsOneBoxOfOneSizeOnEveryPage) {
    openDocument();
    run("TableWizard", [&](FormDriver& form) {
        form.next();
        const QRect onSetup = Placement(form, "picSample");
        form.next(2);
        EXPECT_EQ(form.title(), "Table Cell Attributes");
        EXPECT_EQ(Placement(form, "picSample"), onSetup);
    });
}

TEST_F(TableWizard, TakesANumberStillBeingTypedBeforeAClickOnTheGrid) {
    openDocument();
    run("TableWizard", [&](FormDriver& form) {
        form.next();
        // Focus that comes by Tab makes a spin box select its number, so the 5 replaces the old
        // digits instead of joining them.
        form.find("vsbColumns")->setFocus(Qt::TabFocusReason);
        form.press(Qt::Key_5);
        ClickCell(form, 1, 1);
        EXPECT_EQ(form.text("vsbColumns"), "5");
    });
}

// The sources differ in their separators but hold the same cells, so one expected table serves
// them all. The second row has a single value and is filled up with an empty cell.
TEST_F(TableWizard, ImportsFromTheSelectionTheClipboardAndAFile) {
    // In this format a line is one cell and an empty line ends the row. The line ends here are
    // lone carriage returns, and the é is a single byte rather than UTF-8.
    const QString path = folder.write("data.txt", "caf\xE9\rb\r\rc\r");
    // What a spreadsheet saves as Unicode text: UTF-16 with a mark, and tabs between the cells.
    const QString unicodePath = folder.write(
        "unicode.txt", QByteArray::fromHex("fffe 6300 6100 6600 e900 0900 6200 0d00 0a00 6300 0d00 0a00"));
    QGuiApplication::clipboard()->setText("café\tb\nc\n");
    const struct {
        QString source, format, file;
    } cases[] = {{"opgImport(1)", "opgDelimiter(0)", ""},
                 {"opgImport(2)", "opgDelimiter(2)", ""},
                 {"opgImport(3)", "opgDelimiter(1)", path},
                 {"opgImport(3)", "opgDelimiter(2)", unicodePath}};
    for (const auto& c : cases) {
        openDocument("«café,b\nc»");
        run("TableWizard", [&](FormDriver& form) {
            EXPECT_TRUE(form.isChecked("opgImport(1)"));
            form.click(c.source);
            if (form.isEnabled("cmdBrowse")) {
                user.willChooseFile(c.file);
                form.click("cmdBrowse");
            }
            form.next();
            form.click(c.format);
            form.next();
            form.previous();
            EXPECT_EQ(form.title(), "Table Data Format");
            form.next();
            form.finish();
        });
        EXPECT_EQ(document(),
                  "<TABLE>\r\n<TR>\r\n\t<TD>\r\n\tcafé\r\n\t</TD>\r\n\t<TD>\r\n\tb\r\n\t</TD>\r\n</TR>\r\n"
                  "<TR>\r\n\t<TD>\r\n\tc\r\n\t</TD>\r\n\t<TD>\r\n\t</TD>\r\n</TR>\r\n</TABLE>\r\n")
            << c.source << c.file;
    }
}

// U+2028 and U+2029 separate lines and paragraphs in Unicode, but in a data file they belong to
// the cell. Rows end at CR LF or LF, so this file gives two rows of two cells.
TEST_F(TableWizard, ImportsLineAndParagraphSeparatorsAsTextOfTheirCells) {
    using namespace Qt::StringLiterals;
    const QString path = folder.write("data.csv", u"a\u2028b,c\u2029d\r\ne,f\n"_s.toUtf8());
    openDocument("«»");
    run("TableWizard", [&](FormDriver& form) {
        form.click("opgImport(3)");
        user.willChooseFile(path);
        form.click("cmdBrowse");
        form.next();
        form.click("opgDelimiter(0)");
        form.next();
        EXPECT_EQ(form.text("vsbRows"), "2");
        form.finish();
    });
    EXPECT_TRUE(document().contains(u"\ta\u2028b\r\n"_s)) << document();
    EXPECT_TRUE(document().contains(u"\tc\u2029d\r\n"_s)) << document();
    EXPECT_EQ(document().count("<TR>"), 2);
}

TEST_F(TableWizard, RefusesSourcesWithoutData) {
    openDocument();
    QGuiApplication::clipboard()->setText("  ");
    run("TableWizard", [&](FormDriver& form) {
        form.click("opgImport(3)");
        // A missing file and a folder get the same message, an existing file of no bytes another.
        // That last message appears only if the blanks around the path are trimmed. A refusal
        // leaves the wizard on this page, ready for the next path.
        for (const QString& path :
             {folder.path("missing.csv"), folder.path(), folder.write("empty.csv", "")}) {
            form.enter("txtFile", " " + path + " ");
            form.next();
        }
        form.click("opgImport(2)");
        form.next();
        EXPECT_EQ(form.title(), "Table Data Source");

        // The clipboard takes ownership in setMimeData, so the object is not deleted here. It
        // offers rich text without plain text, and the raw source is then taken as the data.
        auto* richText = new QMimeData;
        richText->setData("text/rtf", "{\\rtf1 a}");
        QGuiApplication::clipboard()->setMimeData(richText);
        form.next();
        EXPECT_EQ(form.text("txtData"), "{\\rtf1 a}");
    });
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("valid data file"), Has("valid data file"),
                                                 Has("file was empty"), Has("clipboard containes no data")));
}

TEST_F(TableWizard, ControlTabTypesATabIntoTheDataWhileTabMovesOn) {
    openDocument("«a»");
    run("TableWizard", [&](FormDriver& form) {
        form.next();
        ASSERT_EQ(form.focus(), "txtData");
        form.press(Qt::Key_End, Qt::ControlModifier);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_B, Qt::Key_Tab, Qt::Key_C})
            form.press(key, key == Qt::Key_Tab ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_EQ(form.text("txtData"), "a\tb\tc");
        form.press(Qt::Key_Tab);
        EXPECT_NE(form.focus(), "txtData");
        EXPECT_EQ(form.text("txtData"), "a\tb\tc");
        form.click("opgDelimiter(2)");
        form.next();
        EXPECT_EQ(form.text("vsbColumns"), "3");
        form.finish();
    });
    EXPECT_THAT(document(), Has("\tb\r\n"));
}

TEST_F(TableWizard, TakesLongDataWholeAndKeepsItsGridWhenDataIsRefused) {
    openDocument("«" + QString("a\n").repeated(1500) + "»");
    run("TableWizard", [&](FormDriver& form) {
        form.next(2);
        EXPECT_EQ(form.text("vsbRows"), "1500");
        // 1500 rows of 666 columns are 999,000 cells; one more column would make 1,000,500.
        EXPECT_EQ(form.find<QSpinBox>("vsbColumns")->maximum(), 666);
        form.previous();
        // Blank data is refused and the wizard stays on the page. Going back, choosing no import
        // and going on then skips the data page, and the 1500 rows read earlier must still be in
        // the grid.
        form.enter("txtData", " ");
        form.next();
        form.previous();
        form.click("opgImport(0)");
        form.next();
        form.finish();
    });
    EXPECT_THAT(user.takeMessages(), ElementsAre("Please enter data into the text box before continuing."));
    EXPECT_EQ(document().count("<TR>"), 1500);
}

TEST_F(TableWizard, PreviewsInTheBrowserAndRemembersItsChoicesAfterCancel) {
    const QString cells = "[...document.querySelectorAll('td')].map(cell => cell.innerText).join('|')";
    openDocument("unchanged");
    EXPECT_TRUE(run("TableWizard", [&](FormDriver& form) {
        form.next(3);
        form.enter("txtTDContent", "Žluť 😀");
        // Adds a custom colour but does not press cmdOK, so the colour of the cell itself must
        // stay as it was.
        user.inNextDialog([](FormDriver& colors) {
            colors.enter("txtHtml", "#FF8000");
            colors.click("cmdAdd");
        });
        form.click("cmdTDBGColor");
        EXPECT_EQ(form.text("cmdTDBGColor"), " 12632256");

        form.next();
        // Sample texts name the row, then the column, and fill only the cells without content of
        // their own.
        EXPECT_TRUE(BrowserShows(form, cells, "Žluť 😀|[Cell 1, 2]|[Cell 2, 1]|[Cell 2, 2]"));
        form.click("chkInsertSampleData");
        EXPECT_TRUE(BrowserShows(form, cells, "Žluť 😀|||"));
        form.click("cmdCancel");
    }));
    EXPECT_EQ(document(), "unchanged");
    // The colour is kept with red in the lowest byte, so #FF8000 becomes 0x0080FF. It outlives the
    // cancelled wizard.
    EXPECT_EQ(*HostSettings::customColor(0), 0x0080FF);
    EXPECT_EQ(HostSettings::read("ColorChooser", "CustomSlot"), "1");
    run("TableWizard", [](FormDriver& form) { EXPECT_FALSE(form.isChecked("chkInsertSampleData")); });
}

TEST_F(TableWizard, GoesThroughThePreviewPageInReadingOrder) {
    openDocument();
    run("TableWizard", [&](FormDriver& form) {
        form.next(4);
        EXPECT_TRUE(BrowserShows(form, "document.querySelectorAll('td').length", "4"));
        const QWidget* browser = form.find("brwWebBrowser");
        QStringList stops;
        for (int key = 0; key < 6; ++key) {
            const QWidget* left = QApplication::focusWidget();
            form.press(Qt::Key_Tab);
            // The page answers later.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != left; })) << key;
            const QWidget* focused = QApplication::focusWidget();
            // The focus may sit in a widget inside the browser, which is then reported under the
            // browser's own name.
            stops << (browser->isAncestorOf(focused) ? browser->objectName() : focused->objectName());
        }
        EXPECT_THAT(stops, ElementsAre("brwWebBrowser", "chkInsertSampleData", "cmdCancel", "cmdPrevious",
                                       "cmdFinish", "brwWebBrowser"));
    });
}

TEST_F(TableWizard, SaysSoWhenItCannotPreviewOrDeliver) {
    openDocument();
    // A folder of this name keeps a file of the same name from being written, which makes the
    // preview fail.
    QDir().mkpath(ProgramFolder() + "~hxtemp.html");
    breakHostMember("Plugin_CurrentDocumentSelText");
    run("TableWizard", [&](FormDriver& form) {
        form.next(4);
        form.finish();
        EXPECT_TRUE(form.isOpen());
    });
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("The preview cannot be shown."),
                                                 "The document could not be changed.  The host refused."));
}

}  // namespace
