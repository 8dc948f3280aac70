/*
 * Tests how generated scripts are put into an HTML page, first by comparing strings, then by
 * running them in a QWebEnginePage. For the browser tests, open() inserts a script into a small
 * page, writes it to a temporary folder, loads it and waits. The tests then read the page through
 * JavaScript expressions, polling where a script works on a timer.
 */
#include "wizards/media/PageScripts.h"
#include "tests/support/BrowserPage.h"
#include "tests/support/Programs.h"
#include "wizards/media/Channel.h"

#include <QWebEnginePage>

namespace {

using testing::ElementsAre;

TEST(PageInsertion, PutsEachTextAtItsOwnPlace) {
    const PageInsertion all{
        .head = "[head]", .beforeBodyTag = "[before]", .bodyAttributes = " [a]", .afterBodyTag = "[after]"};
    // Without a closing HEAD tag the head text goes right after the opening one. Tags inside an
    // HTML comment are skipped, BODYX and HEADER are not taken for BODY and HEAD, and a > within
    // quotes or a <% block does not end the tag.
    const std::pair<QString, QString> cases[] = {
        {"<head><title>x</title></head><body onLoad=f()>",
         "<head><title>x</title>[head]</head>[before]<body onLoad=f() [a]>[after]"},
        {"<HEAD x><BODY>", "<HEAD x>[head][before]<BODY [a]>[after]"},
        {"<BODY></HEAD>", "[before]<BODY [a]>[after][head]</HEAD>"},
        {"<!-- </HEAD><BODY> --><HEAD><BODYX><BODY></HEADER>",
         "<!-- </HEAD><BODY> --><HEAD>[head]<BODYX>[before]<BODY [a]>[after]</HEADER>"},
        {R"(</HEAD><BODY A="1>2" <%= b %>>)", R"([head]</HEAD>[before]<BODY A="1>2" <%= b %> [a]>[after])"},
    };
    for (const auto& [page, expected] : cases)
        EXPECT_EQ(InsertIntoPage(page, all, "Wizard").valueOr({}), expected);
}

TEST(PageInsertion, NeedsOnlyThePlacesThatItUses) {
    const struct {
        QString page;
        PageInsertion insertion;
        // The tag named between angle brackets in the failure's reason; empty where the insertion
        // succeeds. Text before the body tag needs only the start of that tag, so an unfinished
        // BODY is enough for it, but not for attributes or text after it.
        QString missing;
    } cases[] = {
        {"<HEAD", {.head = "x"}, "HEAD"},
        {"<HEADER><BODY>", {.head = "x"}, "HEAD"},
        {"<HEAD>", {.head = "x"}, ""},
        {"<HEAD>", {.beforeBodyTag = "x"}, "BODY"},
        {"<HEAD><BODY", {.beforeBodyTag = "x"}, ""},
        {"<HEAD><BODY", {.bodyAttributes = " x"}, "BODY"},
        {"<HEAD><BODY", {.afterBodyTag = "x"}, "BODY"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InsertIntoPage(c.page, c.insertion, "Wizard").reason().section('<', 1).section('>', 0, 0),
                  c.missing)
            << c.page;
}

TEST(PageInsertion, IsNotMisledByTheBodyTagInTheSlideShowsScript) {
    // The second insertion must pass over the body tag inside this script: its head text lands
    // behind the script, its attributes on the page's real body tag.
    const PageInsertion show = SlideShowScript({"A"}, "3", "next.html");
    const QString once = *InsertIntoPage(u"<HEAD></HEAD><BODY>", show, "Wizard");
    EXPECT_EQ(*InsertIntoPage(once, {.head = "[head]", .bodyAttributes = " [a]"}, "Wizard"),
              "<HEAD>" + show.head + "[head]</HEAD>" + show.beforeBodyTag + "<BODY [a]>");
}

class Browser : public QWebEnginePage {
public:
    QStringList alerts;
    QStringList errors;

protected:
    // Recording the message in place of a message box lets a script's alert() return without
    // anyone clicking.
    void javaScriptAlert(const QUrl&, const QString& message) override { alerts << message; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int,
                                  const QString&) override {
        if (level == ErrorMessageLevel)
            errors << message;
    }
};

/// The scripts at work in a real browser. Any script error fails the test.
class PageScripts : public testing::Test {
protected:
    // Each part could break out of a script string: both kinds of quote, a backslash that would
    // turn \n into a line break, a closing script tag and the end of an HTML comment.
    const QString awkward = R"(Say "hi", it's C:\new </SCRIPT><SCRIPT> -->)";
    TempFolder folder;
    Browser browser;

    void TearDown() override { EXPECT_THAT(browser.errors, testing::IsEmpty()); }

    void open(const PageInsertion& script) {
        const auto page =
            InsertIntoPage(u"<HTML><HEAD></HEAD><BODY BGCOLOR=#112233></BODY></HTML>", script, "Test");
        bool loaded = false;
        // The connection ends with this object. Without it, a later load would call the lambda
        // after its captured local variable is gone.
        const QObject whileWaiting;
        QObject::connect(&browser, &QWebEnginePage::loadFinished, &whileWaiting, [&] { loaded = true; });
        browser.load(QUrl::fromLocalFile(folder.write("page.html", page->toUtf8())));
        ASSERT_TRUE(WaitUntil([&] { return loaded; }));
    }
    QString value(const QString& expression) { return Evaluate(&browser, expression); }
    bool becomesTrue(const QString& expression) {
        return WaitUntil([&] { return value(expression) == "true"; });
    }
    bool arrivesAt(const QString& file) {
        return WaitUntil([&] { return browser.url().fileName() == file; });
    }
};

TEST_F(PageScripts, TextScriptsShowWhatWasTyped) {
    open(MessageBoxScript(awkward));
    EXPECT_THAT(browser.alerts, ElementsAre(awkward));

    open(StatusBarScrollScript(awkward));
    ASSERT_TRUE(becomesTrue("window.status.length > 0"));
    EXPECT_THAT(value("window.status"), Has(" " + awkward));

    open(TextBoxScrollScript(awkward));
    ASSERT_TRUE(becomesTrue("document.myform.scrollingtb.value.length > 0"));
    const QString shown = value("document.myform.scrollingtb.value");
    EXPECT_THAT(shown, Has(" " + awkward));
    // Scrolling takes characters off the text, so it must become shorter than it was when first
    // read.
    EXPECT_TRUE(becomesTrue("document.myform.scrollingtb.value.length < " + QString::number(shown.size())));
}

TEST_F(PageScripts, TheClockTicksAndTheFadeRestoresTheColor) {
    open(TextClockScript());
    const QString time = value("document.clock.face.value");
    EXPECT_THAT(time.toStdString(), testing::MatchesRegex("1?[0-9]:[0-5][0-9]:[0-5][0-9] [AP]M"));
    EXPECT_TRUE(becomesTrue("document.clock.face.value != '" + time + "'"));

    open(BackgroundFadeScript(Colors::Red, Colors::Blue));
    // The fade has to end on the color that open() gives the page, not on either color of the
    // fade.
    EXPECT_EQ(value("hexNum + document.bgColor"), "FF#112233");
}

TEST_F(PageScripts, ImagesChangeUnderTheMouseAndInTurn) {
    open(ChangingImageScript(NewImageNumber(), "out.gif", "over.gif", R"(say"hi".html)"));
    const auto imageAfter = [&](const QString& event) {
        return value("(document.links[0].dispatchEvent(new MouseEvent('" + event +
                     "')), document.images[0].src.split('/').pop())");
    };
    EXPECT_EQ(imageAfter("mouseover"), "over.gif");
    EXPECT_EQ(imageAfter("mouseout"), "out.gif");
    EXPECT_EQ(value("document.links[0].getAttribute('href')"), R"(say"hi".html)");

    open(RotatingImagesScript({"a.gif", "b.gif", "c.gif"}, " 0.05 "));
    // Adds the letter before ".gif" at each change of the image. Finding "abca" proves that the
    // rotation starts again after the third picture, wherever the watching began.
    value("(seen = '', new MutationObserver(() => seen += imageMarquee.src.slice(-5, "
          "-4)).observe(imageMarquee, {attributes: true}))");
    EXPECT_TRUE(becomesTrue("seen.includes('abca')"));

    // A script literal 010 would be octal 8, so the leading zero has to go.
    open(RotatingImagesScript({"a.gif"}, "010"));
    EXPECT_EQ(value("delay"), "10");
}

TEST_F(PageScripts, TheMenuAndTheSlideShowLeadToTheirPages) {
    folder.write("it's.html", "Arrived");
    open(DropDownMenuScript({{"First", "first.html"}, {"Second", "it's.html"}}));
    browser.runJavaScript(
        "document.linkform.destinationlist.selectedIndex = 1; document.linkform[1].click()");
    EXPECT_TRUE(arrivesAt("it's.html"));

    folder.write("end.html", "Arrived");
    // The long delay holds the first slide until it has been checked; the short one set below then
    // brings the end page quickly.
    open(SlideShowScript({"<B>First</B> \"slide\"", "Second"}, "1000", "end.html"));
    EXPECT_TRUE(becomesTrue("outputframe.document.body.textContent == 'First \"slide\"'"));
    browser.runJavaScript("delay = 0.05; displayLoop()");
    EXPECT_TRUE(arrivesAt("end.html"));
}

TEST_F(PageScripts, TheChannelLinkSubscribesWithWhatWasTyped) {
    // 1.1 kilobytes become 1100, so a kilobyte counts as 1000 here, not 1024.
    open(NetCasterScript({.mainPage = {"main.html", awkward, "Two\r\nlines"}, .cacheKilobytes = 1.1}));
    value("(components = {netcaster: {getChannelObject: () => ({}), addChannel: channel => added = "
          "channel}}, document.links[0].click())");
    EXPECT_EQ(value("[added.name, added.desc, added.maxCacheSize].join('|')"),
              awkward + "|Two\r\nlines|1100");
}

}  // namespace
