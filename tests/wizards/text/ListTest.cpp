/*
 * Checks how typed lines become an HTML list, first through BuildListHtml with a table of choices,
 * then through the wizard. The wizard's first step sets the kind, the style and the start number;
 * next() leads to the step that takes the text, and finish() writes the list into the document.
 * The expected documents have CRLF line ends, whatever was typed.
 */
#include "tests/support/MemberRig.h"
#include "wizards/text/ListHtml.h"

namespace {

using ListWizard = MemberTest;

// Spaces are trimmed from the two ends of the whole text, not from its lines. In the third case
// the outer spaces go, which leaves the last line empty; "a " keeps its space, the empty lines
// give no item, and the line of three spaces still gives one.
TEST(ListHtml, MakesAnItemOfEveryLineThatIsNotEmpty) {
    using enum ListKind;
    const struct {
        const char* data;
        // The choices that do not suit a kind are ignored rather than refused: an unordered list
        // drops the start, and a definition list drops both type and start.
        ListChoices choices;
        const char* html;
    } cases[] = {
        {"", {}, "<UL>\n</UL>\n"},
        {"  ", {.enclose = false}, ""},
        {" a \n\n   \n<B>%3 \n ", {.enclose = false}, "<LI>a \n<LI>   \n<LI><B>%3 \n"},
        {"%3", {.type = "disc", .start = "3"}, "<UL TYPE=\"disc\">\n<LI>%3\n</UL>\n"},
        {"a", {.kind = Ordered, .start = " x "}, "<OL START=x>\n<LI>a\n</OL>\n"},
        {"a\nb",
         {.kind = Definition, .type = "disc", .start = "3"},
         "<DL>\n<DT>a\n<DD>\n<DT>b\n<DD>\n</DL>\n"},
    };
    // The table is written with bare \n, so both the input and the expected text go through
    // ToCrLf.
    for (const auto& c : cases)
        EXPECT_EQ(BuildListHtml(ToCrLf(QString(c.data)), c.choices), ToCrLf(QString(c.html))) << c.data;
}

TEST_F(ListWizard, TakesLinesWithAnyLineEndsAndKeepsEachPanelsStyle) {
    openDocument("<BODY>«old»</BODY>");
    run("ListWizard", [](FormDriver& form) {
        // The styles of the two panels are independent: opgType(2) stays chosen on the unordered
        // panel while 4, then 5, is chosen on the ordered one. Were they one group, the click on 5
        // would clear 2.
        form.click("opgType(2)");
        form.click("opgListType(2)");
        EXPECT_FALSE(form.find("picUnordered")->isVisible() || form.find("picOrdered")->isVisible());
        form.click("opgListType(1)");
        EXPECT_TRUE(form.isChecked("opgType(4)"));
        form.click("opgType(5)");
        EXPECT_TRUE(form.isChecked("opgType(2)"));
        form.enter("txtStart", "3");

        form.next();
        EXPECT_EQ(form.focus(), "txtData");
        EXPECT_TRUE(form.text("lblInstruction").endsWith("as an ordered list."));
        // One line end of each sort. \r\n must count once, or an empty line would appear between c
        // and d.
        form.enter("txtData", "a\nb\rc\r\nd");
        form.finish();
    });
    EXPECT_EQ(document(),
              "<BODY><OL TYPE=\"I\" START=3>\r\n<LI>a\r\n<LI>b\r\n<LI>c\r\n<LI>d\r\n</OL>\r\n</BODY>");
}

TEST_F(ListWizard, EachKindShowsItsOwnPanelInstructionsAndTag) {
    const struct {
        const char *panel, *instructionsEnd, *document;
    } cases[] = {
        {"picUnordered", "as an unordered list.", "<UL>\r\n<LI>x\r\n</UL>\r\n"},
        {"picOrdered", "as an ordered list.", "<OL>\r\n<LI>x\r\n</OL>\r\n"},
        {"", "once the code has been generated.", "<DL>\r\n<DT>x\r\n<DD>\r\n</DL>\r\n"},
    };
    // The row number doubles as the index of opgListType, so the rows must stay in the order of
    // those options.
    for (int kind = 0; kind < std::ssize(cases); ++kind) {
        const auto& c = cases[kind];
        openDocument();
        run("ListWizard", [&](FormDriver& form) {
            form.click(QString("opgListType(%1)").arg(kind));
            for (const char* panel : {"picUnordered", "picOrdered"})
                EXPECT_EQ(form.find(panel)->isVisible(), panel == QString(c.panel)) << kind << panel;
            form.next();
            EXPECT_TRUE(form.text("lblInstruction").endsWith(c.instructionsEnd)) << kind;
            form.enter("txtData", "x");
            form.finish();
        });
        EXPECT_EQ(document(), c.document) << kind;
    }
}

TEST_F(ListWizard, WritesEachOfTheTenStyles) {
    const char* const startTags[] = {"<UL>",
                                     R"(<UL TYPE="disc">)",
                                     R"(<UL TYPE="square">)",
                                     R"(<UL TYPE="circle">)",
                                     "<OL>",
                                     R"(<OL TYPE="I">)",
                                     R"(<OL TYPE="i">)",
                                     R"(<OL TYPE="1">)",
                                     R"(<OL TYPE="A">)",
                                     R"(<OL TYPE="a">)"};
    for (int style = 0; style < std::ssize(startTags); ++style) {
        openDocument();
        run("ListWizard", [style](FormDriver& form) {
            // Styles 0 to 3 belong to the unordered panel and 4 to 9 to the ordered one. Style 5,
            // for example, picks opgListType(1) and expects <OL TYPE="I">.
            form.click(style < 4 ? "opgListType(0)" : "opgListType(1)");
            form.click(QString("opgType(%1)").arg(style));
            form.next();
            form.finish();
        });
        // No text was entered and the start tag has a line to itself, so the first line is enough
        // to compare.
        EXPECT_EQ(document().section(CrLf, 0, 0), startTags[style]);
    }
}

}  // namespace
