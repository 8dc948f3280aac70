/*
 * Drives the frameset wizard by clicking in its drawing. On the page for splitting, the mouse
 * button decides the kind of split, and on the attributes page a click picks the frame to
 * describe. The tests compare the frameset that is written and cover going back, the limit on
 * frames and a host that opens no document.
 */
#include "tests/support/MemberRig.h"
#include "tests/wizards/structure/Placement.h"

namespace {

using testing::ElementsAre;
using FrameWizard = MemberTest;

/// At so many percent of the drawing, a pixel on, so that the share is not rounded down below it.
void ClickDrawing(FormDriver& form, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    // The last pixel is 100 percent, hence the size less one. With a width of 302, 25 percent is
    // 75 after integer division, which is only 24.9 percent of 301, while pixel 76 gives 25. The
    // percentages must stay below 100, or the added pixel falls outside the drawing.
    const QSize size = form.find("picSample")->size();
    form.clickAt("picSample", {(size.width() - 1) * x / 100 + 1, (size.height() - 1) * y / 100 + 1}, button);
}

TEST_F(FrameWizard, SplitsAndDescribesFramesForTheSelection) {
    openDocument("[«x»]");
    run("FrameWizard", [&](FormDriver& form) {
        ClickDrawing(form, 50, 50);  // does nothing on this page
        // The first step reaches the page for splitting. The second is refused because the
        // frameset is still a single frame.
        form.next(2);
        EXPECT_THAT(user.takeMessages(), ElementsAre("Please add some frames to the frameset first."));
        // The left button splits into rows at 25 percent. The right button then splits the lower
        // row into columns at 30 percent.
        ClickDrawing(form, 50, 25);
        ClickDrawing(form, 30, 60, Qt::RightButton);
        form.next();
        // The fields stay disabled until a frame is picked.
        EXPECT_FALSE(form.isEnabled("txtName"));

        ClickDrawing(form, 50, 10);
        EXPECT_EQ(form.focus(), "txtName");
        EXPECT_EQ(form.text("lblWidthHeight") + form.text("txtWidthHeight"), "Height25%");
        form.enter("txtName", " a\"b ");
        form.enter("cboSRC", "top.html");
        // This point lies in the lower right frame, whose size is now shown as a width because its
        // parent is a set of columns.
        ClickDrawing(form, 90, 90);
        EXPECT_EQ(form.text("lblWidthHeight") + form.text("txtWidthHeight"), "Width70%");
        // An address typed for one frame is offered for the next at once.
        EXPECT_THAT(form.items("cboSRC"), ElementsAre("top.html"));
        // Emptying the name removes the NAME attribute altogether and does not bring the default
        // name back.
        form.enter("txtName", "");
        for (const char* box : {"chkFrameBorder", "chkNoResize", "chkScrolling"})
            form.click(box);
        // Going back asks first. The answer No keeps the page and its entries, so the finish below
        // writes them.
        user.willAnswer(QMessageBox::No);
        form.previous();
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("will erase any settings")));
        form.finish();
    });
    // The frameset replaces the selected x, and the brackets around the selection stay.
    EXPECT_EQ(document(),
              "[<FRAMESET ROWS=\"25%, 75%\">\r\n"
              "\t<FRAME NAME=\"a&quot;b\" SRC=\"top.html\" FRAMEBORDER=1 SCROLLING=\"Yes\" NORESIZE>\r\n"
              "\t<FRAMESET COLS=\"30%, 70%\">\r\n"
              "\t\t<FRAME NAME=\"Frame2\" FRAMEBORDER=1 SCROLLING=\"Yes\" NORESIZE>\r\n"
              "\t\t<FRAME FRAMEBORDER=0 SCROLLING=\"No\">\r\n"
              "\t</FRAMESET>\r\n"
              "</FRAMESET>\r\n]");
}

TEST_F(FrameWizard, TheDrawingIsOneBoxOfOneSizeOnEveryPage) {
    openDocument();
    run("FrameWizard", [&](FormDriver& form) {
        const QRect first = Placement(form, "picSample");
        form.next();
        EXPECT_EQ(Placement(form, "picSample"), first);
        // The attributes page cannot be reached without a split.
        ClickDrawing(form, 50, 50);
        form.next();
        EXPECT_EQ(form.title(), "Frame Attributes");
        EXPECT_EQ(Placement(form, "picSample"), first);
    });
}

TEST_F(FrameWizard, TakesADoubleClickForOnePress) {
    openDocument();
    run("FrameWizard", [&](FormDriver& form) {
        form.next();
        const QSize size = form.find("picSample")->size();
        form.doubleClickAt("picSample", {size.width() / 2, size.height() / 2 + 1});
        form.doubleClickAt("picSample", {size.width() / 4, size.height() / 4}, Qt::RightButton);
        form.next();
        form.finish();
    });
    EXPECT_THAT(document(),
                testing::AllOf(Has("<FRAMESET ROWS=\"50%, 50%\">"), Has("<FRAMESET COLS=\"25%, 75%\">")));
    // Two splits make three frames, and a double click taken for two presses would make more. The
    // blank after FRAME keeps the FRAMESET tags out of the count.
    EXPECT_EQ(document().count("<FRAME "), 3);
}

TEST_F(FrameWizard, GoingBackDropsEntriesAndSplitsAndNoDocumentGivesAWholePage) {
    run("FrameWizard", [&](FormDriver& form) {
        form.enter("cboTemplates", "Top Banner");
        form.next();
        ClickDrawing(form, 50, 50, Qt::MiddleButton);
        form.previous();
        // Passing the template page again starts from the plain template, so the middle-button
        // split is gone and two steps reach the attributes.
        form.next(2);
        ClickDrawing(form, 50, 50);
        form.enter("txtName", "dropped");
        // Yes discards the entries, so after the next step the frame has its default name again
        // instead of "dropped".
        user.willAnswer(QMessageBox::Yes);
        form.previous();
        user.takeMessages();
        form.next();
        form.finish();
    });
    // With no document open, the frameset is wrapped in a complete page with a title and a
    // NOFRAMES part.
    EXPECT_EQ(document(), "<HTML>\r\n<HEAD>\r\n\t<TITLE>Site Title</TITLE>\r\n</HEAD>\r\n\r\n"
                          "<FRAMESET ROWS=\"15%, 85%\">\r\n"
                          "\t<FRAME NAME=\"Frame1\" FRAMEBORDER=1 SCROLLING=\"Yes\" NORESIZE>\r\n"
                          "\t<FRAME NAME=\"Frame2\" FRAMEBORDER=1 SCROLLING=\"Yes\" NORESIZE>\r\n"
                          "</FRAMESET>\r\n\r\n"
                          "<NOFRAMES><BODY>\r\n"
                          "\t<!-- This will only be seen by browsers without frame support -->\r\n"
                          "\t<H2>This is a frame-enhanced site</H2>\r\n"
                          "\tPlease download a browser which supports frames before viewing this site.\r\n"
                          "</BODY></NOFRAMES>\r\n</HTML>");
}

TEST_F(FrameWizard, StopsAtTheFrameLimitUntilCleared) {
    run("FrameWizard", [&](FormDriver& form) {
        form.next();
        // Each middle click nests a pair and adds two nodes to the tree. Starting from one, 44
        // clicks make 89, where the tree counts as full, so the click after the loop is the first
        // to be refused.
        for (int split = 0; split < 44; ++split)
            ClickDrawing(form, 50, 50, Qt::MiddleButton);
        EXPECT_THAT(user.takeMessages(), testing::IsEmpty());
        ClickDrawing(form, 50, 50);
        // Clearing brings back the single frame, so the step to the next page is refused as well.
        form.click("cmdClear");
        form.next();
    });
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("You may not enter any more frames.", Has("Please add some frames")));
}

TEST_F(FrameWizard, WritesNowhereWhenNoNewDocumentCanBeOpened) {
    openDocument("«mine»");
    // Called in this way, the wizard wants a new document even though one is open. When that
    // fails, it must not fall back on the open one.
    workspace().callingType = CT_NEWDOCUMENTDIALOG;
    breakHostMember("Plugin_NewDocument");
    run("FrameWizard", [&](FormDriver& form) {
        form.enter("cboTemplates", "Double Sidebar / Top Banner");
        form.next(2);
        form.finish();
        EXPECT_TRUE(form.isOpen());
    });
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("A new document could not be opened.")));
    EXPECT_EQ(document(), "mine");
}

}  // namespace
