/*
 * Checks the glossary page as text, the rules for a single entry, and the wizard that collects
 * entries and writes them into a new document. An entry passes from the two boxes through the
 * rules into the sorted list, and finishing turns the list into HTML. What is refused on the way
 * must leave boxes, list and other documents as they were.
 */
#include "tests/support/MemberRig.h"
#include "wizards/text/GlossaryHtml.h"

namespace {

using testing::ElementsAre;
using GlossaryWizard = MemberTest;

// An entry that is refused stays in the boxes, and its message waits in user for the caller to
// collect.
void Add(FormDriver& form, const QString& term, const QString& definition) {
    form.enter("txtTerm", term);
    form.enter("txtDef", definition);
    form.click("cmdAdd");
}

TEST(GlossaryHtml, HasAnIndexAtBothEndsAndASectionForEveryLetter) {
    // Lower and upper case share a letter. Quotes are escaped inside the NAME attribute but not in
    // the visible term, and markup and braces in a definition pass through unchanged.
    const std::map<char, QString> entries{
        {'A', "\t<DT><B><A NAME=\"a &quot;b&quot;\">a \"b\"</A></B>\n\t<DD><I>{term}</I>\n"
              "\t<DT><B><A NAME=\"Ax\">Ax</A></B>\n\t<DD>2\n"},
        {'Z', "\t<DT><B><A NAME=\"zed\">zed</A></B>\n\t<DD>3\n"}};
    QString index;
    QString sections;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        index += QString("<A HREF=\"#Letter%1\">%1</A>\n").arg(letter);
        sections +=
            QString("<!-- Letter %1 Terms -->\n<H1><A NAME=\"Letter%1\">%1</A></H1>\n<DL>\n").arg(letter) +
            (entries.contains(letter) ? entries.at(letter) : QString()) +
            "</DL>\n<FONT SIZE=-1><A HREF=\"#TopofDoc\">Return to Top</A></FONT><HR>\n\n";
    }
    // Put together with bare line feeds, which ToCrLf turns into the line ends of the real page at
    // the comparison.
    const QString expected = "<HTML>\n<HEAD>\n\t<TITLE>Glossary of Terms</TITLE>\n</HEAD>\n<BODY>\n\n"
                             "<H1><A NAME=\"TopofDoc\">Glossary of Terms</A></H1>\n" +
                             index + "<HR>\n\n" + sections + index + "\n</BODY>\n</HTML>";
    EXPECT_EQ(BuildGlossaryHtml({{"a \"b\"", "<I>{term}</I>"}, {"Ax", "2"}, {"zed", "3"}}), ToCrLf(expected));
}

// The order of the checks counts: a missing term is reported before a missing definition, and that
// before a wrong first letter. Letters outside A to Z are refused, even the dotless ı, whose
// capital is a plain I.
TEST(GlossaryHtml, ReportsTheFirstThingWrongWithAnEntry) {
    EXPECT_EQ(MakeGlossaryEntry(u" ", u"").reason(), "Please enter a term first.");
    EXPECT_EQ(MakeGlossaryEntry(u"1", u" ").reason(), "Please enter a definition first.");
    for (const QStringView term : {u"1st", u"_id", u"éte", u"\u0131ki"})
        EXPECT_EQ(MakeGlossaryEntry(term, u"x").reason(), "Please enter a term beginning with a letter.");
}

TEST_F(GlossaryWizard, KeepsItsListSortedAndFillsANewDocument) {
    openDocument("other");
    run("GlossaryOfTermsWizard", [&](FormDriver& form) {
        Add(form, "Cell", "One box of a table");
        Add(form, " anchor ", " A link target ");
        EXPECT_EQ(form.focus(), "txtTerm");
        Add(form, "Body", "The visible part");
        Add(form, "9", "A digit");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Please enter a term beginning with a letter."));
        EXPECT_EQ(form.text("txtDef"), "A digit");

        form.click("cmdRemove");  // with no row selected
        EXPECT_THAT(form.items("lvwDefs"),
                    ElementsAre("anchor|A link target", "Body|The visible part", "Cell|One box of a table"));
        // Row 1 is Body. Removing it selects no neighbour, so the second click finds no row and
        // anchor and Cell remain.
        form.clickRow("lvwDefs", 1);
        form.click("cmdRemove");
        form.click("cmdRemove");
        form.finish();
    });
    EXPECT_EQ(document(), BuildGlossaryHtml({{"anchor", "A link target"}, {"Cell", "One box of a table"}}));
    EXPECT_EQ(workspace().current()->selection().start, 0);
    EXPECT_EQ(workspace().documents().front()->text(), "other");
}

TEST_F(GlossaryWizard, EnterInABoxAddsTheEntry) {
    run("GlossaryOfTermsWizard", [&](FormDriver& form) {
        // While it is the default button, Enter could finish the wizard instead of adding the
        // entry.
        form.find("cmdFinish")->setFocus();  // which makes it the default button for a while
        form.enter("txtTerm", "Cell");
        form.enter("txtDef", "A box");
        form.press(Qt::Key_Return);
        EXPECT_TRUE(form.isOpen());
        EXPECT_THAT(form.items("lvwDefs"), ElementsAre("Cell|A box"));
    });
}

TEST_F(GlossaryWizard, WithoutANewDocumentWritesIntoNoOther) {
    openDocument("other");
    breakHostMember("Plugin_NewDocument");
    run("GlossaryOfTermsWizard", [&](FormDriver& form) {
        Add(form, "Cell", "A box");
        form.finish();
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre("A new document could not be opened.  The host refused."));
        EXPECT_TRUE(form.isOpen());
        EXPECT_THAT(form.items("lvwDefs"), ElementsAre("Cell|A box"));
    });
    EXPECT_EQ(document(), "other");
    // The cursor still stands behind the five letters of "other", so nothing was typed there or
    // moved.
    EXPECT_EQ(workspace().current()->selection().start, 5);
}

}  // namespace
