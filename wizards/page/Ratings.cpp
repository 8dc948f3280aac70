/*
 * Turns category numbers and levels into readable texts, and a set of ratings into a PICS label.
 * Constant tables hold nine texts each, and Categories ties them together, so one index picks a
 * category's name, its level texts and the number written in the label. RatingCategoryName and
 * RatingLevelOf look up texts for display, while BuildPicsLabel needs just the numbers. Level n
 * sits at index n - 1, as level 0 has no table entry.
 */
#include "wizards/page/Ratings.h"

#include "BuildSettings.h"

#include <QStringList>

#include <algorithm>

namespace {

/// For the levels from 1 up.
using LevelTexts = std::array<const char*, TopRatingLevel>;

// Used by the first category alone, whose levels name audiences rather than degrees of
// explicitness.
constexpr LevelTexts AgeNames{
    "All ages", "Older children",    "Teens",       "Older teens",           "Adult supervision recommended",
    "Adults",   "Limited to adults", "Adults only", "Explicitly for adults",
};

// Also the base that NamesFrom copies, so a change here reaches the categories that replace just
// some of the names.
constexpr LevelTexts UsualNames{
    "Subtle innuendo", "Explicit innuendo", "Technical reference", "Non-graphic artist", "Graphic artist",
    "Graphic",         "Detailed graphic",  "Explicit vulgarity",  "Explicit and crude",
};

constexpr LevelTexts ProfanityDescriptions{
    "Subtly implied through the use of slang",
    "Explicitly implied through the use of slang",
    "Dictionary, encyclopedic, news, technical references",
    "Limited non-sexual expletives used in a artistic fashion",
    "Non-sexual expletives used in a artistic fashion",
    "Limited use of expletives and obscene gestures",
    "Casual use of expletives and obscene gestures",
    "Heavy use of vulgar language and obscene gestures, also includes unsupervised chat rooms",
    "Saturated with crude sexual references and gestures, also includes unsupervised chat rooms",
};

// Shared by two categories, so an edit changes the texts of both.
constexpr LevelTexts ThemeDescriptions{
    "Subtly implied through the use of metaphor",
    "Explicitly implied (not described) through the use of metaphor",
    "Dictionary, encyclopedic, news, medical references",
    "Limited metaphoric descriptions used in an artistic fashion",
    "Metaphoric descriptions used in an artistic fashion",
    "Descriptions of intimate sexual acts",
    "Descriptions of intimate details of sexual acts",
    "Explicit descriptions of intimate details of sexual acts designed to arouse, also includes unsupervised "
    "sexual chat rooms or newsgroups",
    "Profane graphic descriptions of intimate details of sexual acts designed to arouse, also includes "
    "unsupervised sexual chat rooms or newsgroups",
};

constexpr LevelTexts NudityDescriptions{
    "Subtly implied through the use of composition, lighting, shaping, revealing clothing, etc.",
    "Explicitly implied (not shown) through the use of composition, lighting, shaping or revealing clothing",
    "Dictionary, encyclopedic, news, medical references",
    "Classic works of art presented in public museums for family viewing",
    "Artistically presented without full frontal nudity",
    "Artistically presented with frontal nudity",
    "Erotic frontal nudity",
    "Pornographic presentation, designed to appeal to prurient interests",
    "Explicit pornographic presentation",
};

/// The usual names, but for the levels from `first` on.
constexpr LevelTexts NamesFrom(int first, std::initializer_list<const char*> names) {
    LevelTexts all = UsualNames;
    // A level is one more than its index, hence the - 1: one name from level 8 on replaces index 7
    // and leaves level 9 as "Explicit and crude". The start level plus the number of names must
    // not exceed 10; as the results are constexpr, a longer list fails to compile.
    std::ranges::copy(names, all.begin() + first - 1);
    return all;
}

constexpr LevelTexts SexualNames = NamesFrom(8, {"Explicitly graphic"});

struct Category {
    const char* name;
    LevelTexts levelNames;
    // Null pointers where a category gives no descriptions. QString makes a null string of a null
    // const char*, so the description is then empty.
    LevelTexts descriptions{};
};

// A category's place is its number in the label.
constexpr std::array<Category, RatingCategoryCount> Categories{{
    {"Age Range", AgeNames},
    {"Profanity", UsualNames, ProfanityDescriptions},
    {"Heterosexual Themes", SexualNames, ThemeDescriptions},
    {"Homosexual Themes", SexualNames, ThemeDescriptions},
    {"Nudity", SexualNames, NudityDescriptions},
    {"Violence", NamesFrom(8, {"Inviting participation", "Encouraging personal participation"})},
    {"Sex, Violence, and Profanity", UsualNames},
    {"Intolerance", NamesFrom(7, {"Endorsing hatred", "Endorsing violent or hateful action",
                                  "Advocating violent or hateful action"})},
    {"Glorifying Drug Use",
     NamesFrom(8, {"Simulated interactive participation", "Soliciting personal participation"})},
    {"Other Adult Themes", UsualNames},
    {"Gambling",
     NamesFrom(4, {"Non-graphic artist, advertising", "Graphic artist, advertising", "Simulated gambling",
                   "Real-life gambling without stakes", "Encouraging real-life participation with stakes",
                   "Providing means with stakes"})},
}};

}  // namespace

// Takes 0 to 10; at() throws std::out_of_range for other numbers.
QString RatingCategoryName(int category) { return Categories.at(category).name; }

RatingLevel RatingLevelOf(int category, int level) {
    // Level 0 has to leave before the lookup, where level - 1 would be -1 and at() would throw.
    // Its description stays empty.
    if (level == 0)
        return {"No rating"};
    // Levels 1 to 9 map to indexes 0 to 8: category 10 at level 6 gives "Simulated gambling" with
    // no description.
    return {Categories.at(category).levelNames.at(level - 1),
            Categories.at(category).descriptions.at(level - 1)};
}

QString BuildPicsLabel(const Ratings& ratings) {
    QStringList rated;
    // Unrated categories are left out. The number is padded to three digits, so level 3 in
    // category 1 becomes "SS~~001 3".
    for (int category = 0; category < RatingCategoryCount; ++category)
        if (ratings[category] > 0)
            rated << QString::asprintf("SS~~%03d %d", category, ratings[category]);
    // The two-argument arg() fills both places in one pass, so a percent sign in the address can't
    // be taken for a place marker. The PICS text has double quotes of its own, which is why
    // CONTENT is enclosed in single ones.
    return QString(R"(<META HTTP-EQUIV="PICS-Label" CONTENT='(PICS-1.1 "%1" labels ratings (%2))'>)")
        .arg(BuildSettings::RatingServiceUrl, rated.join(u' '));
}
