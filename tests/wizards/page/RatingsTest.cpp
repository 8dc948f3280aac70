/*
 * Walks through the rating wizard by keyboard and page turns and compares the label it writes,
 * then checks the order of the introduction and the names of single levels. The categories are
 * numbered from 0 to 10, one page each, and a rating stays with its category while the pages are
 * turned.
 */
#include "wizards/page/Ratings.h"
#include "tests/support/MemberRig.h"

#include <QLabel>

namespace {

using RatingsWizard = MemberTest;

// One key press raises the slider by one level, provided that the slider has the focus.
void Raise(FormDriver& form, int levels) {
    for (int level = 0; level < levels; ++level)
        form.press(Qt::Key_Right);
}

TEST_F(RatingsWizard, LabelsTheRatedCategoriesInOrder) {
    openDocument();
    run("InternetRatingsWizard", [&](FormDriver& form) {
        form.next();
        Raise(form, 5);
        form.previous();  // starting over clears it
        // Eleven steps lead to category 10, the last one. The twelfth is refused because nothing
        // is rated, so Gambling stays in view.
        form.next(12);
        EXPECT_THAT(user.takeMessages(),
                    testing::ElementsAre(Has("You have not rated your page in any category.")));
        EXPECT_EQ(form.text("lblCategory") + ": " + form.text("lblMax"),
                  "Gambling: Providing means with stakes");

        form.find("sldRating")->setFocus();
        Raise(form, 2);
        // Six steps back lead from category 10 to category 4.
        for (int category = 10; category > 4; --category)
            form.previous();
        Raise(form, 3);
        EXPECT_EQ(form.text("lblName"), "Technical reference");
        EXPECT_EQ(form.text("lblDesc"), "Dictionary, encyclopedic, news, medical references");
        // Six steps return to category 10 and the seventh now gets past it, since there are
        // ratings. Going back one page must show category 10 with its level 2 kept.
        form.next(7);
        form.previous();
        EXPECT_EQ(form.text("lblName"), "Explicit innuendo");
        form.next();
        form.finish();
    });
    // Category 10 was rated first, yet 004 comes before 010. Categories without a rating are left
    // out.
    EXPECT_EQ(document(),
              R"(<META HTTP-EQUIV="PICS-Label" CONTENT='(PICS-1.1 "http://www.classify.org/safesurf/" )"
              R"(labels ratings (SS~~004 3 SS~~010 2))'>)");
}

TEST_F(RatingsWizard, IntroducesItselfWithTheNoticeFirst) {
    openDocument();
    run("InternetRatingsWizard", [&](FormDriver& form) {
        std::vector<const QLabel*> labels;
        for (const QLabel* label : form.find("picFrame(0)")->findChildren<QLabel*>())
            labels.push_back(label);
        // The order of child objects need not be their order on the screen. Global positions stay
        // comparable even if the labels have different parents.
        std::ranges::sort(labels, {}, [](const QLabel* label) { return label->mapToGlobal(QPoint()).y(); });
        QStringList beginnings;
        // Taking the first 20 characters requires each label to have at least that many.
        for (const QLabel* label : labels)
            beginnings << label->text().first(20);
        EXPECT_THAT(beginnings, testing::ElementsAre("The categories and l", "This wizard creates ",
                                                     "The Internet Ratings"));
        form.click("cmdCancel");
    });
}

// Both numbers count from 0, and level 0 stands for no rating.
TEST(RatingLevels, SomeCategoriesHaveNamesOfTheirOwn) {
    const struct {
        int category, level;
        QString name;
    } cases[] = {{0, 9, "Explicitly for adults"},
                 {1, 8, "Explicit vulgarity"},
                 {3, 8, "Explicitly graphic"},
                 {4, 9, "Explicit and crude"},
                 {5, 8, "Inviting participation"},
                 {7, 6, "Graphic"},
                 {7, 7, "Endorsing hatred"},
                 {8, 9, "Soliciting personal participation"},
                 {10, 4, "Non-graphic artist, advertising"},
                 {10, 0, "No rating"}};
    for (const auto& c : cases)
        EXPECT_EQ(RatingLevelOf(c.category, c.level).Name, c.name);
}

}  // namespace
