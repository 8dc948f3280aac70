/*
 * Checks that a text is coloured character by character from one colour to another, first by
 * calling BuildGradientHtml directly, then by driving the wizard's form over a selection. The
 * direct tests compare through Steps, the wizard tests through the form's fields, the painted band
 * and the final document.
 */
#include "tests/support/MemberRig.h"
#include "wizards/text/GradientHtml.h"

#include <QFrame>

namespace {

using GradientWizard = MemberTest;

/// The markup in short: "FF0000:a|".
QString Steps(const QString& text, ColorValue start, ColorValue end) {
    // The closing tags must go first: once > has become a colon, </FONT> would no longer match.
    return BuildGradientHtml(text, start, end)
        .valueOr("(refused)")
        .replace("</FONT>", "|")
        .remove("<FONT COLOR=#")
        .replace(u'>', u':');
}

TEST(GradientHtml, StepsEvenlyAndRoundsHalvesToEven) {
    // The inner space takes a step though it gets no colour, so b lies a third of the way: 255 -
    // 85 = 170 = AA.
    EXPECT_EQ(Steps("  ab c ", Colors::Red, Colors::Blue), "FF0000:a|AA0055:b|\r\n0000FF:c|");
    // ColorValue keeps red in its low byte, so 0x030001 is written 010003. Halfway, 1.5, 0.5 and
    // 2.5 become 2, 0 and 2.
    EXPECT_EQ(Steps("a<&", 0x030001, 0x020102), "010003:a|020002:<|020102:&|");
}

TEST(GradientHtml, CountsAndWrapsWholeCharacters) {
    EXPECT_EQ(Steps("\U0001F600e\u0301\u0323x", 0, 2), "000000:\U0001F600|010000:e\u0301\u0323|020000:x|");
    EXPECT_EQ(Steps("a\r\nb", 0, 3), "000000:a|010000:\r|020000:\n|030000:b|");
    for (const char* tooShort : {"", "  a  ", "\U0001F600", "e\u0301"})
        EXPECT_EQ(Steps(tooShort, 0, 1), "(refused)") << tooShort;
}

TEST_F(GradientWizard, ColoursTheSelectionAsTheBandShows) {
    openDocument("<P>«H\ni»</P>");
    run("GradientTextColorWizard", [&](FormDriver& form) {
        const auto edgeColors = [&form] {
            auto* band = form.find<QFrame>("picGradient");
            // Grabbing the contentsRect leaves out the frame, so the outermost pixels belong to
            // the band itself.
            const QImage picture = band->grab(band->contentsRect()).toImage();
            const int middle = picture.height() / 2;
            return picture.pixelColor(0, middle).name() +
                   picture.pixelColor(picture.width() - 1, middle).name();
        };
        EXPECT_EQ(form.text("txtText"), "H\r\ni");
        EXPECT_EQ(edgeColors(), "#ff0000#008080");
        EXPECT_EQ(form.text("cmdColor1"), "255");
        // 8421376 is 0x808000 with blue in the high byte, hence #008080 above.
        EXPECT_EQ(form.text("cmdColor2"), " 8421376 ");
        user.willChooseColor("#102030");
        form.click("cmdColor2");
        EXPECT_EQ(edgeColors(), "#ff0000#102030");
        EXPECT_EQ(form.text("cmdColor2"), " 3153936");
        form.finish();
    });
    // The host completes each half of the line end.
    EXPECT_EQ(document(), "<P><FONT COLOR=#FF0000>H</FONT><FONT COLOR=#AF0B10>\r\n</FONT>"
                          "<FONT COLOR=#601520>\r\n</FONT><FONT COLOR=#102030>i</FONT></P>");
}

TEST_F(GradientWizard, RefusesAShortTextAndStaysOpen) {
    openDocument("«x»");
    run("GradientTextColorWizard", [&](FormDriver& form) {
        form.finish();
        EXPECT_THAT(user.takeMessages(), testing::ElementsAre("Please specify a longer string of text."));
        EXPECT_TRUE(form.isOpen());
    });
    // The marks « and » stand for the selection, so an untouched document reads x.
    EXPECT_EQ(document(), "x");
}

}  // namespace
