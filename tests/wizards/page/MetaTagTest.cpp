/*
 * Checks the META tags, first through the wizard, one tab at a time, and then by calling the
 * functions that build the expiration and transition tags. The direct calls cover what depends on
 * time zone, locale and rounding.
 */
#include "host/HostSettings.h"
#include "tests/support/MemberRig.h"
#include "wizards/page/MetaTags.h"

#include <QLocale>
#include <QTabWidget>

namespace {

using MetaTagWizard = MemberTest;

TEST_F(MetaTagWizard, WritesTheTagOfTheSelectedTab) {
    // Longer than both limits, which are 1000 characters for keywords and 200 for the description.
    // The accented letter takes two bytes in UTF-8, so a limit counted in bytes would cut too
    // early.
    const QString longText = QString("é").repeated(1500);
    const struct {
        // Blank names leave their attributes out, while CONTENT is written even when empty.
        int tab;
        std::vector<std::pair<QString, QString>> entries;
        QString tag;
    } cases[] = {
        {0, {{"txtName", " "}}, R"(<META CONTENT="">)"},
        {0,
         {{"txtName", "n"}, {"txtHTTPEquiv", " e "}, {"txtContent", " \"c\" "}},
         R"(<META NAME="n" HTTP-EQUIV="e" CONTENT="&quot;c&quot;">)"},
        {1, {{"txtDelay", " 10 "}}, R"(<META HTTP-EQUIV="Refresh" CONTENT="10">)"},
        {1,
         {{"txtDelay", "10 "}, {"cboURL", " next.html"}},
         R"(<META HTTP-EQUIV="Refresh" CONTENT="10; URL=next.html">)"},
        {2, {}, R"(<META NAME="expires" CONTENT="">)"},
        {3, {{"txtKeywords", longText}}, R"(<META NAME="keywords" CONTENT=")" + longText.first(1000) + "\">"},
        {4,
         {{"txtDescription", longText}},
         R"(<META NAME="description" CONTENT=")" + longText.first(200) + "\">"},
        {5,
         {{"cboEvent", "Site-Exit"}},
         R"x(<META HTTP-EQUIV="Site-Exit" CONTENT="blendTrans(Duration=1.0)">)x"},
        {6, {}, R"(<META NAME="generator" CONTENT="Hexlume HTML Editor">)"},
    };
    // Each case gets a fresh document and a fresh run, so no entry reaches the next tag.
    for (const auto& c : cases) {
        openDocument();
        run("MetaTagWizard", [&](FormDriver& form) {
            EXPECT_FALSE(form.isEnabled("cmdNext"));
            form.find<QTabWidget>("tsTabStrip")->setCurrentIndex(c.tab);
            for (const auto& [control, text] : c.entries)
                form.enter(control, text);
            form.finish();
        });
        EXPECT_EQ(document(), c.tag);
    }
    // The URL history outlives the separate runs, and only one case typed a URL.
    EXPECT_EQ(HostSettings::urlHistory(), "next.html");
}

TEST(MetaTags, DatesAndDurationsAreTheSameInEveryZoneAndLocale) {
    // German writes decimals with a comma, so a duration formatted by the default locale would
    // show up here.
    QLocale::setDefault(QLocale::German);
    const QDateTime inBerlin = QDateTime::fromString("2023-05-03T04:05:06+02:00", Qt::ISODate);
    // 04:05:06 at +02:00 is 21:05:06 EST on the day before, 2 May 2023. Adding 365 days gives 1
    // May 2024, because 29 February 2024 lies between.
    EXPECT_EQ(ExpirationTag(inBerlin, 365),
              R"(<META NAME="expires" CONTENT="Wed, 01 May 2024 21:05:06 EST">)");

    const auto effect = [](const char* name) { return static_cast<int>(TransitionEffects().indexOf(name)); };
    // The written number is not the position in the list: position 0 gives blendTrans without a
    // number, as the next test shows, whereas "Box in" gives Transition=0.
    EXPECT_THAT(TransitionTag("Page-Enter", effect("Box in"), ".5"),
                Has("revealTrans(Duration=0.5,Transition=0)"));
    EXPECT_THAT(TransitionTag("Page-Enter", effect("Random dissolve"), "2"),
                Has("(Duration=2.0,Transition=12)"));
    EXPECT_THAT(TransitionTag("Page-Enter", effect("Random"), "1,25"), Has("(Duration=1.3,Transition=23)"));
    // The default locale belongs to the whole process, so later tests would otherwise run in
    // German.
    QLocale::setDefault(QLocale::system());
}

TEST(MetaTags, DurationRoundsTheTypedDigitsWithHalvesAwayFromZero) {
    // 0.05, 0.15, 0.35 and 2.675 lie on the other side of their halves in binary than 1.25 and 0.25 do.
    const struct {
        // Blanks inside the number are skipped and trailing letters end it, so " 1.2 5 s" is read
        // as 1.25. No number at all, or one too large such as 1e999, gives 0.0, and a negative
        // value that rounds to zero loses its sign.
        const char* typed;
        const char* written;
    } cases[] = {{".25", "0.3"},     {"1.25", "1.3"},     {".05", "0.1"},
                 {".15", "0.2"},     {".35", "0.4"},      {"2.675", "2.7"},
                 {".04", "0.0"},     {".049999", "0.0"},  {"9.95", "10.0"},
                 {"99.96", "100.0"}, {"2", "2.0"},        {".5", "0.5"},
                 {"-1.25", "-1.3"},  {"-.04", "0.0"},     {"1.5e1", "15.0"},
                 {"125e-2", "1.3"},  {" 1.2 5 s", "1.3"}, {"", "0.0"},
                 {"x", "0.0"},       {"1e999", "0.0"},    {"3000000000.05", "3000000000.1"}};
    for (const auto& c : cases)
        EXPECT_EQ(
            TransitionTag("Page-Enter", 0, c.typed),
            QString(R"x(<META HTTP-EQUIV="Page-Enter" CONTENT="blendTrans(Duration=%1)">)x").arg(c.written))
            << c.typed;
}

}  // namespace
