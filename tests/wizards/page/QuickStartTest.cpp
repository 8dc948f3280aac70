/*
 * Runs the wizard that writes a whole new HTML page and compares the page text with every field
 * filled in, with nearly nothing filled in, and when the host cannot open a new document. A
 * document that was already open must keep its text.
 */
#include "host/HostSettings.h"
#include "tests/support/MemberRig.h"

namespace {

using QuickStartWizard = MemberTest;

// The fixed end of the page, the same whatever was chosen. It follows directly on the BODY tag.
const QString Body =
    "\r\n\r\n<!-- This is the body of your document -->\r\n<CENTER>\r\n\t<H2>Page Header</H2>\r\n"
    "\tStart your document here.\r\n</CENTER>\r\n\r\n</BODY>\r\n</HTML>";

TEST_F(QuickStartWizard, WritesEveryChoiceIntoANewDocument) {
    ASSERT_TRUE(workspace().projects.open(folder.write("site.hxp", QByteArray(800, ' '))));
    openDocument("«other»");
    run("QuickStartWizard", [&](FormDriver& form) {
        form.enter("txtTitle", " Tea {title} ");
        // The answer has to be waiting before the click that asks for it. The picture lies below
        // the folder of the open project and is written as pics/old%20paper.gif, with its blank
        // encoded.
        user.willChooseFile(folder.write("pics/old paper.gif", "GIF"));
        form.click("cmdBrowse(0)");
        form.enter("txtLeftMargin", "4");
        // Margins are written as typed and without quotes, so a word passes as well as a number.
        form.enter("txtTopMargin", "none");
        // The order of the clicks does not affect the order of the attributes. Ticked colors that
        // are not chosen get defaults, such as #0000FF for LINK, and only the text color is
        // replaced below.
        for (const char* box : {"chkALink", "chkVLink", "chkLink", "chkText", "chkBGColor"})
            form.click(box);
        user.willChooseColor("#334455");
        form.click("cmdText");
        form.next();
        form.enter("cboDocType", form.items("cboDocType").first());
        form.enter("txtDescription", "\"Good\" tea");
        form.enter("txtKeywords", "tea, cake");
        form.enter("txtSeconds", "5");
        form.enter("cboURL(0)", "page.html");
        form.finish();
    });
    EXPECT_EQ(
        document(),
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\">\r\n\r\n<HTML>\r\n<HEAD>\r\n"
        "\t<TITLE>Tea {title}</TITLE>\r\n"
        "\t<META HTTP-EQUIV=\"Description\" CONTENT=\"&quot;Good&quot; tea\">\r\n"
        "\t<META HTTP-EQUIV=\"Keywords\" CONTENT=\"tea, cake\">\r\n"
        "\t<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5; URL=page.html\">\r\n</HEAD>\r\n"
        "<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"pics/old%20paper.gif\" TEXT=\"#334455\" LINK=\"#0000FF\" "
        "VLINK=\"#800080\" ALINK=\"#FF0000\" LEFTMARGIN=4 TOPMARGIN=none>" +
            Body);
    // The document opened first is still there untouched, as the page went into a new one.
    EXPECT_EQ(workspace().documents().front()->text(), "other");
    EXPECT_EQ(HostSettings::urlHistory(), "page.html");
}

TEST_F(QuickStartWizard, LeavesOutWhatIsBlank) {
    run("QuickStartWizard", [](FormDriver& form) {
        form.next();
        // A refresh needs the seconds, so the URL alone writes no tag. The TITLE element, by
        // contrast, is written even when empty.
        form.enter("cboURL(0)", "no-refresh-without-seconds.html");
        form.finish();
    });
    EXPECT_EQ(document(), "<HTML>\r\n<HEAD>\r\n\t<TITLE></TITLE>\r\n</HEAD>\r\n<BODY>" + Body);
}

TEST_F(QuickStartWizard, WritesIntoNoOtherDocumentWhenTheHostOpensNone) {
    openDocument("«other»");
    breakHostMember("Plugin_NewDocument");
    run("QuickStartWizard", [](FormDriver& form) {
        form.next();
        form.enter("cboURL(0)", "page.html");
        form.finish();
        // A failed finish keeps the wizard open, so the entries are not lost.
        EXPECT_TRUE(form.isOpen());
    });
    EXPECT_THAT(user.takeMessages(), testing::ElementsAre(Has("A new document could not be opened.")));
    EXPECT_EQ(document(), "other");
    // The URL is remembered only when the page could be written.
    EXPECT_EQ(HostSettings::urlHistory(), "");
}

}  // namespace
