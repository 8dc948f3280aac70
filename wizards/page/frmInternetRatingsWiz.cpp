/*
 * Asks for a level in each rating category and inserts the matching PICS label. One Rating page
 * serves all categories: m_Category tells which one is on show, and next() and previous() move
 * through them before leaving the page. SetCategoryLevel keeps the slider, the texts and m_Ratings
 * in step, and is reached both from the slider's signal and from showCategory.
 */
#include "wizards/page/frmInternetRatingsWiz.h"

frmInternetRatingsWiz::frmInternetRatingsWiz()
    : WizardForm("frmInternetRatingsWiz", "Internet Ratings Wizard") {
    sldRating->setRange(0, TopRatingLevel);
    // The page keys then move by one level, as the arrow keys do.
    sldRating->setPageStep(1);
    sldRating->setTickPosition(QSlider::TicksBelow);
    sldRating->setAccessibleName("Level");
    SetBold(lblCategory);
    SetBold(lblName);

    addPages();
    connect(sldRating, &QSlider::valueChanged, this, [this](int level) { SetCategoryLevel(level); });
    ShowPage(Introduction);
}

void frmInternetRatingsWiz::addPages() {
    addPage(Introduction,
            {.title = "Internet Ratings Wizard Description",
             .description = "Learn more about Internet ratings.",
             .buttons = Next,
             .focus = cmdNext},
            Column{Note{"The categories and levels are those of the SafeSurf Rating System."},
                   Note{"This wizard creates Internet ratings using the SafeSurf system.  The SafeSurf "
                        "system rates content not only on the content itself, but also on how the content is "
                        "presented.  For example, you can discern between nudity which is presented as a "
                        "work of art and nudity which appeals to prurient interests."},
                   Note{"The Internet Ratings Wizard generates a META tag describing the content of a web "
                        "page, using the PICS (Platform for Internet Content Selection) standard.  Web "
                        "browsers can be set to filter out different levels of content types, thus providing "
                        "a safe browsing environment for children."},
                   Stretch{}});

    addPage(Rating,
            {.title = "SafeSurf Ratings System",
             .description = "Specify category ratings.",
             .buttons = Previous | Next,
             .focus = sldRating},
            Column{Note{"Use the slider to rate the content in your page, based on the category below."},
                   Fields{{"Category:", lblCategory}},
                   Group{"Level", Column{sldRating, Row{lblMin, Stretch{}, lblMax}}},
                   Grow{Group{"Current Setting", Column{lblName, lblDesc}}}});

    addPage(Complete,
            {.title = "Internet Ratings Configuration Complete",
             .description = "Press the Finish button to insert the ratings tag into the current document.",
             .buttons = Previous | Finish,
             .focus = cmdFinish},
            Note{"When you press the Finish button, the Internet Ratings Wizard will insert a META tag in "
                 "PICS format containing your page's content rating into your document.  Please make sure "
                 "that the META tag is contained within the HEAD tag block of your document.  "});
}

// Steps through categories 0 to 10 on the same page. From 10 it goes on to Complete, provided that
// at least one level isn't 0.
void frmInternetRatingsWiz::next() {
    if (step() == Introduction) {
        // Leaving the introduction starts afresh, so levels set before going back to it are lost.
        m_Ratings = {};
        showCategory(0);
    } else if (m_Category + 1 < RatingCategoryCount) {
        showCategory(m_Category + 1);
    } else if (m_Ratings == Ratings{}) {
        refuse("You have not rated your page in any category.  Please rate at least one category before "
               "continuing.");
    } else {
        ShowPage(Complete);
    }
}

// Goes back one category while there is one; from category 0 or from Complete the base class takes
// over. On Complete m_Category is still 10, so the Rating page still holds the last category.
void frmInternetRatingsWiz::previous() {
    if (step() == Rating && m_Category > 0)
        showCategory(m_Category - 1);
    else
        WizardForm::previous();
}

void frmInternetRatingsWiz::showCategory(int category) {
    // Must come before SetCategoryLevel: moving the slider emits valueChanged, whose handler
    // writes to the entry for m_Category. With the old number still in place, going from category
    // 0 at level 3 to an unrated category 1 would reset category 0 to 0.
    m_Category = category;
    lblCategory->setText(RatingCategoryName(category));
    lblMin->setText(RatingLevelOf(category, 0).Name);
    lblMax->setText(RatingLevelOf(category, TopRatingLevel).Name);
    SetCategoryLevel(m_Ratings[category]);
    ShowPage(Rating);
}

void frmInternetRatingsWiz::SetCategoryLevel(int level) {
    // setValue emits valueChanged only on a change. A new value set from showCategory thus calls
    // this method once more from inside, where the slider already holds it and the chain ends. An
    // unchanged value gives no signal, so the texts must be set below in any case, as when two
    // neighbouring categories are both at level 0.
    sldRating->setValue(level);
    m_Ratings[m_Category] = level;
    const RatingLevel texts = RatingLevelOf(m_Category, level);
    lblName->setText(texts.Name);
    lblDesc->setText(texts.Description);
}
