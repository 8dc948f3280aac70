#include "host/HostSettings.h"
#include "tests/support/MemberRig.h"
#include "wizards/page/MetaTags.h"

#include <QLocale>
#include <QTabWidget>

namespace {

using MetaTagWizard = MemberTest;

TEST_F(MetaTagWizard, WritesTheTagOfTheSelectedTab) {
    const QString longText = QString("é").repeated(1500);
    const struct {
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
    EXPECT_EQ(HostSettings::urlHistory(), "next.html");
}

TEST(MetaTags, DatesAndDurationsAreTheSameInEveryZoneAndLocale) {
    QLocale::setDefault(QLocale::German);
    const QDateTime inBerlin = QDateTime::fromString("2023-05-03T04:05:06+02:00", Qt::ISODate);
    EXPECT_EQ(ExpirationTag(inBerlin, 365),
              R"(<META NAME="expires" CONTENT="Wed, 01 May 2024 21:05:06 EST">)");

    const auto effect = [](const char* name) { return static_cast<int>(TransitionEffects().indexOf(name)); };
    EXPECT_THAT(TransitionTag("Page-Enter", effect("Box in"), ".5"),
                Has("revealTrans(Duration=0.5,Transition=0)"));
    EXPECT_THAT(TransitionTag("Page-Enter", effect("Random dissolve"), "2"),
                Has("(Duration=2.0,Transition=12)"));
    EXPECT_THAT(TransitionTag("Page-Enter", effect("Random"), "1,25"), Has("(Duration=1.2,Transition=23)"));
    QLocale::setDefault(QLocale::system());
}

}  // namespace
