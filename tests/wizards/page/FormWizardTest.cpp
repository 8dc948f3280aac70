/*
 * Drives the wizard for form controls through a form driver that enters texts, clicks buttons and
 * turns pages, then compares the document, the list of controls and the messages shown. OpenPageOf
 * opens the page for one type of control, and Insert fills that page in and accepts it. A run
 * leads from the FORM settings to the list of controls and on to the preview. Rows and entries
 * carry over within a run, so the order of the steps matters.
 */
#include "host/HostSettings.h"
#include "tests/support/BrowserPage.h"
#include "tests/support/MemberRig.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

namespace {

using testing::ElementsAre;
using FormWizard = MemberTest;
using Entries = std::vector<std::pair<QString, QString>>;

// Starts from the page with the list of controls and leaves the new control's page open, for tests
// that do more there than enter texts.
void OpenPageOf(FormDriver& form, const QString& type) {
    form.enter("cboInsertControl", type);
    form.click("cmdInsert");
}

/// An entry without a text is a box to tick.
void Insert(FormDriver& form, const QString& type, const Entries& entries) {
    OpenPageOf(form, type);
    EXPECT_EQ(form.title(), "Insert " + type);
    for (const auto& [control, text] : entries)
        text.isEmpty() ? form.click(control) : form.enter(control, text);
    // Nothing here checks that the page was accepted. The test of refusals relies on that: it
    // passes a blank name and carries on from the page that stays open.
    form.next();
}

// The cases share one wizard run, so their order counts. Several types use the same page, as the
// equal numbers in brackets show, yet entries do not pass from one type to another: the radio
// button after the checkbox has neither its value nor its tick, and the listbox after the
// drop-down list has SIZE=5 and no MULTIPLE.
TEST_F(FormWizard, WritesEachTypeOfControl) {
    const struct {
        QString type;
        Entries entries;
        // The row joins the list's three columns, name, caption and attributes, with bars. It
        // shows the trimmed name with its quote as typed, while the markup escapes that quote.
        QString row, markup;
    } cases[] = {
        {"Text Field",
         {{"txtName(0)", " a\"b "},
          {"txtCaption(0)", " Näme "},
          {"txtWidth(0)", "wide"},
          {"txtMaxLength(0)", "60"}},
         "a\"b|Näme| WIDTH=wide MAXLENGTH=60",
         R"(Näme <INPUT TYPE="text" NAME="a&quot;b" WIDTH=wide MAXLENGTH=60>)"},
        {"Password Field", {{"txtName(0)", "p"}}, "p||", R"(<INPUT TYPE="password" NAME="p">)"},
        {"File Field", {{"txtName(0)", "f"}}, "f||", R"(<INPUT TYPE="file" NAME="f">)"},
        {"Hidden Field",
         {{"txtName(0)", "h"}, {"txtValue(0)", R"(<%=Id("x")%>)"}},
         R"(h|| VALUE="<%=Id("x")%>")",
         R"(<INPUT TYPE="hidden" NAME="h" VALUE="<%=Id("x")%>">)"},
        {"Text Area",
         {{"txtName(2)", "t"},
          {"txtCaption(2)", "Say"},
          {"txtRows(2)", "4"},
          {"txtCols(2)", "40"},
          {"cboWrap(2)", "soft"},
          {"txtValue(2)", " hi "}},
         R"(t|Say| ROWS=4 COLS=40 WRAP="soft")",
         R"(Say <TEXTAREA NAME="t" ROWS=4 COLS=40 WRAP="soft">hi</TEXTAREA>)"},
        {"Text Area",  // its page keeps the last values
         {{"txtCaption(2)", " "}},
         R"(t|| ROWS=4 COLS=40 WRAP="soft")",
         R"(<TEXTAREA NAME="t" ROWS=4 COLS=40 WRAP="soft">hi</TEXTAREA>)"},
        {"Checkbox",
         {{"txtName(3)", "c"}, {"txtValue(3)", "1"}, {"chkSelected(3)", ""}, {"txtCaption(3)", "Yes"}},
         R"(c|Yes| VALUE="1" CHECKED)",
         R"(<INPUT TYPE="checkbox" NAME="c" VALUE="1" CHECKED> Yes)"},
        {"Radio Button",
         {{"txtName(3)", "r"}, {"txtCaption(3)", "No"}},
         "r|No|",
         R"(<INPUT TYPE="radio" NAME="r"> No)"},
        {"Drop-down List",
         {{"txtName(4)", "d"}, {"chkMultiple(4)", ""}},
         "d|| SIZE=1 MULTIPLE",
         "<SELECT NAME=\"d\" SIZE=1 MULTIPLE>\r\n</SELECT>"},
        {"Listbox",
         {{"txtName(4)", "l"}, {"txtCaption(4)", "Pick"}},
         "l|Pick| SIZE=5",
         "Pick <SELECT NAME=\"l\" SIZE=5>\r\n</SELECT>"},
        {"Submit Button", {{"txtValue(1)", "Go"}}, R"(|| VALUE="Go")", R"(<INPUT TYPE="submit" VALUE="Go">)"},
        {"Reset Button", {}, "||", R"(<INPUT TYPE="reset">)"},
        {"Image Submit Button",
         {{"txtName(1)", "i"}, {"txtValue(1)", "go.gif"}},
         R"(i|| SRC="go.gif")",
         R"(<INPUT TYPE="image" NAME="i" SRC="go.gif">)"},
        {"Button",
         {{"txtName(1)", "b"}, {"txtValue(1)", "<B>Go</B>"}},
         "b|<B>Go</B>|",
         R"(<BUTTON NAME="b"><B>Go</B></BUTTON>)"},
    };
    openDocument();
    QString expected;
    run("FormWizard", [&](FormDriver& form) {
        // The box starts ticked, so this click turns the FORM block off and the document receives
        // the bare controls.
        form.click("chkInsertForm");
        EXPECT_FALSE(form.isEnabled("cboAction"));
        form.next();
        for (const auto& c : cases) {
            Insert(form, c.type, c.entries);
            // A new row goes below the current one and becomes current itself, which keeps the
            // newest row last.
            EXPECT_EQ(form.items("lvwControls").last(), c.row);
            EXPECT_FALSE(form.find<QTreeWidget>("lvwControls")->currentItem()->icon(0).pixmap(16).isNull())
                << c.type;
            expected += c.markup + "<BR>\r\n";
        }
        form.next();
        // Fourteen controls give thirteen types, because the elements collection of a form leaves
        // out image inputs. The final submit is the BUTTON element, whose default type that is.
        // The preview must hold a form of its own for this, as the FORM block is turned off.
        EXPECT_TRUE(BrowserShows(
            form, "[...document.forms[0].elements].map(control => control.type).join()",
            "text,password,file,hidden,textarea,textarea,checkbox,radio,select-multiple,select-one,"
            "submit,reset,submit"));
        form.finish();
    });
    EXPECT_EQ(document(), expected);
}

TEST_F(FormWizard, EditsTheOptionsOfAList) {
    openDocument();
    run("FormWizard", [&](FormDriver& form) {
        form.click("opgMethod(1)");
        form.enter("cboAction", " order.asp ");
        form.next();
        OpenPageOf(form, "Listbox");
        EXPECT_EQ(form.text("Label1(39)"), "Please enter the attributes for the Listbox control...");
        form.click("cmdRemoveOption");
        // The blank entry is dropped without a message and " Tea " is trimmed, which leaves Tea,
        // Cocoa, Milk and TEA. Options that differ only in case are both kept.
        for (const char* option : {" Tea ", "  ", "Cocoa", "Milk", "TEA"}) {
            user.willType(option);
            form.click("cmdInsertOption");
        }
        // No option is selected yet, so this removes nothing. The next click picks row 1, which is
        // Cocoa, and only that one goes.
        form.click("cmdRemoveOption");
        form.clickRow("lstOptions(4)", 1);
        form.click("cmdRemoveOption");
        form.enter("txtName(4)", "drink");
        // The value selects options without regard to case, so tea marks both Tea and TEA as
        // SELECTED.
        form.enter("txtValue(4)", "tea");
        form.next();
        form.finish();
    });
    EXPECT_THAT(user.takeMessages(), ElementsAre("Select an option first."));
    EXPECT_EQ(document(),
              "<FORM METHOD=\"Get\" ACTION=\"order.asp\">\r\n<SELECT NAME=\"drink\" SIZE=5>\r\n"
              "<OPTION SELECTED>Tea\r\n<OPTION>Milk\r\n<OPTION SELECTED>TEA\r\n</SELECT><BR>\r\n</FORM>\r\n");
}

TEST_F(FormWizard, InsertsBelowTheSelectionAndMovesAndRemovesRows) {
    openDocument();
    run("FormWizard", [&](FormDriver& form) {
        const auto add = [&](const QString& name) { Insert(form, "Text Field", {{"txtName(0)", name}}); };
        // A row with only a name reads "a||", so without the bars the joined rows spell the names
        // in list order.
        const auto names = [&] { return form.items("lvwControls").join("").remove(u'|'); };
        form.next();
        form.click("cmdUp");
        add("a");
        add("c");
        form.clickRow("lvwControls", 0);
        add("b");
        EXPECT_EQ(names(), "abc");
        // The new row b is the one that moves: abc becomes bac, stays bac at the top, then goes to
        // abc and acb, and stays there at the bottom.
        for (const char* button : {"cmdUp", "cmdUp", "cmdDown", "cmdDown", "cmdDown"})
            form.click(button);
        EXPECT_EQ(names(), "acb");
        form.click("cmdRemove");

        // Clearing the selection leaves the tree's current item in place, so the wizard has to go
        // by the selection. With none, nothing is removed and the next control is inserted at the
        // top, which turns ac into dac.
        form.find<QTreeWidget>("lvwControls")->clearSelection();
        form.click("cmdRemove");
        add("d");
        EXPECT_EQ(names(), "dac");
    });
    EXPECT_THAT(user.takeMessages(), ElementsAre("Please select a control first."));
}

TEST_F(FormWizard, TheListStartsWithItsColumnWidthsAndScrollsSidewaysToTheEndOfEveryRow) {
    openDocument();
    run("FormWizard", [&](FormDriver& form) {
        form.next();
        auto* list = form.find<QTreeWidget>("lvwControls");
        const QHeaderView* header = list->header();
        const auto widths = [header] {
            return std::vector{header->sectionSize(0), header->sectionSize(1), header->sectionSize(2)};
        };
        EXPECT_THAT(widths(), ElementsAre(100, 100, 500));
        // The text of the last column in view, as the list draws it: cut with an ellipsis where it is too
        // wide for its place.
        const auto lastColumnShows = [list](int row) {
            // The margin on either side of a cell's text is the focus frame margin of the style
            // plus one pixel. Without taking it off twice, a text that is drawn cut would count as
            // fitting.
            const QModelIndex cell = list->model()->index(row, 2);
            const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            return list->fontMetrics().elidedText(cell.data().toString(), Qt::ElideRight,
                                                  list->visualRect(cell).width() - 2 * margin);
        };
        const QString longValue = QString("v").repeated(200) + "end";
        Insert(form, "Hidden Field", {{"txtName(0)", "h"}, {"txtValue(0)", longValue}});
        Insert(form, "Hidden Field", {{"txtName(0)", "short"}, {"txtValue(0)", "s"}});
        // Lets pending layout work finish before the widths are read.
        QCoreApplication::processEvents();
        EXPECT_THAT(widths(), ElementsAre(100, 100, testing::Gt(500)));
        // The columns take at least 700 pixels together, so only a narrower view is sure to need
        // scrolling.
        ASSERT_LT(list->viewport()->width(), 700);
        QScrollBar* sideways = list->horizontalScrollBar();
        EXPECT_TRUE(sideways->isVisible());
        sideways->setValue(sideways->maximum());
        form.screenshot();
        // Scrolled fully to the right, the last column must end exactly at the edge of the view,
        // with no part hidden and no gap.
        EXPECT_EQ(header->sectionViewportPosition(2) + header->sectionSize(2), list->viewport()->width());
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(lastColumnShows(row), list->model()->index(row, 2).data().toString()) << row;
        // Shows that the comparison above covered the real end of the long value, with the closing
        // quote of its attribute.
        EXPECT_TRUE(lastColumnShows(0).endsWith("end\""));

        // Row 0 holds the long value. Once it is gone the last column shrinks again, but not below
        // its starting width of 500.
        list->setCurrentItem(list->topLevelItem(0));
        form.click("cmdRemove");
        QCoreApplication::processEvents();
        EXPECT_THAT(widths(), ElementsAre(100, 100, 500));
    });
}

TEST_F(FormWizard, RefusesWhatIsMissingAndRemembersTheActionAfterCancel) {
    ASSERT_TRUE(HostSettings::addToUrlHistory("old.cgi"));
    openDocument("unchanged");
    run("FormWizard", [&](FormDriver& form) {
        EXPECT_THAT(form.items("cboAction"), ElementsAre("old.cgi"));
        form.enter("cboAction", "new.cgi");
        form.click("chkInsertForm");
        // The second step asks for the preview while there is no control, which brings the first
        // of the four messages expected below. Finishing with neither a control nor a FORM block
        // brings the second and leaves the wizard open.
        form.next(2);
        form.finish();
        // A name of blanks counts as missing. The refusal moves the focus to the name and must not
        // lose the value already typed.
        Insert(form, "Checkbox", {{"txtName(3)", " "}, {"txtValue(3)", "kept"}});
        EXPECT_EQ(form.focus(), "txtName(3)");
        form.enter("txtName(3)", "c");
        form.next();
        EXPECT_EQ(form.focus() + form.text("txtValue(3)"), "txtCaption(3)kept");
        // Going back gives up the half-filled page, so no row may appear.
        form.previous();
        EXPECT_THAT(form.items("lvwControls"), testing::IsEmpty());
    });
    EXPECT_THAT(user.takeMessages(),
                ElementsAre(Has("the Form Preview will be empty"), Has("not to create a FORM tag block"),
                            Has("enter a name"), Has("enter a caption")));
    EXPECT_EQ(document(), "unchanged");
    // The action is remembered, newest first, although no finish succeeded and the FORM block was
    // turned off.
    EXPECT_EQ(HostSettings::urlHistory(), "new.cgi;old.cgi");
}

}  // namespace
