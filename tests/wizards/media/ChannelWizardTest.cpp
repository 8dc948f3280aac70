/*
 * Tests the Channel Wizard from its form to the resulting document. Each test queues a script
 * through run(), which walks the pages, and then checks the document, the messages and the host's
 * state. Option 0 leads to a channel definition in a new document, option 1 to a subscription
 * script in the current page, or in a new one if there is none or one is asked for. User closes a
 * form that its script leaves open, so the tests of refused input can go on.
 */
#include "host/HostSettings.h"
#include "platform/utility/Text.h"
#include "tests/support/MemberRig.h"

namespace {

using testing::ElementsAre;
using ChannelWizard = MemberTest;

// A refused item only leaves a message with User, which the test has to take later.
void AddItem(FormDriver& form, const QString& url, const QString& title, const QString& abstract) {
    form.enter("cboURL(4)", url);
    form.enter("txtItemTitle", title);
    form.enter("txtItemAbstract", abstract);
    form.click("cmdAddItem");
}

// This route takes five steps to its last page, one more than the other, as it also has a page for
// items.
void FinishExplorer(FormDriver& form) {
    form.next(5);
    form.finish();
}

void FinishNetCaster(FormDriver& form) {
    form.click("opgType(1)");
    form.next(4);
    form.finish();
}

TEST_F(ChannelWizard, WritesADefinitionIntoANewDocument) {
    // Taken before and after the run, so that the comparison holds even if midnight falls between.
    const QString dateBefore = QDate::currentDate().toString("yyyy-MM-dd");
    openDocument("untouched");
    run("ChannelWizard", [&](FormDriver& form) {
        form.click("opgType(1)");
        form.next(2);
        EXPECT_THAT(form.text("lblCrawl(1)"), Has("A value of \"1\" (default)"));
        // The text must not turn up in the result, because the script goes back and takes the
        // other route.
        form.enter("txtNCSize", "not used on the other route");
        form.previous();
        form.previous();
        form.click("opgType(0)");

        form.next();
        // Outer spaces are cut and the quotes become &quot; in the definition, while the &amp; of
        // the title below is not escaped a second time.
        form.enter("cboURL(0)", " http://www.example.com/?a=\"b\" ");
        form.enter("txtMainTitle", " Tea &amp; Cake ");
        form.enter("txtMainAbstract", "Two\nlines");
        form.next();
        form.enter("cboURL(1)", "icon.gif");
        form.enter("cboURL(3)", "wide.gif");
        form.next();
        // The level is passed on as text without its spaces, but the interval is read as a number:
        // " 01.50 " is written as 1.5.
        form.enter("txtMainLevel", " two ");
        form.enter("txtMainInterval", " 01.50 ");
        form.next();
        // The first three calls each lack one field, in the order of the three messages expected
        // below, and add no row.
        AddItem(form, " ", "", "");
        AddItem(form, "a.html", " ", "");
        AddItem(form, "a.html", "A", " ");
        AddItem(form, "gone.html", "Gone", "Removed again");
        AddItem(form, " a.html ", " A ", " First ");
        EXPECT_EQ(form.focus(), "cboURL(4)");
        AddItem(form, "b.html", "B", "Second");
        // Row 0 is gone.html, the first item that was accepted.
        form.clickRow("lvwItems", 0);
        form.click("cmdRemoveItem");
        EXPECT_THAT(form.items("lvwItems"), ElementsAre("a.html|A|First", "b.html|B|Second"));
        form.next();
        EXPECT_THAT(form.text("lblFinished"), Has("Add MyChannel Channel to IE"));
        form.finish();
    });
    EXPECT_THAT(user.takeMessages(), ElementsAre("Please enter a URL for this item first.",
                                                 "Please enter a title for this item first.",
                                                 "Please enter an abstract for this item first."));
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_EQ(document().replace(dateBefore, "TODAY").replace(today, "TODAY"),
              ToCrLf(uR"(<?XML Version="1.0"?>

<CHANNEL HREF="http://www.example.com/?a=&quot;b&quot;" LEVEL="two">

	<TITLE>Tea &amp; Cake</TITLE>
	<ABSTRACT>Two
lines</ABSTRACT>

	<LOGO HREF="icon.gif" STYLE="icon" />
	<LOGO HREF="" STYLE="image" />
	<LOGO HREF="wide.gif" STYLE="image-wide" />

	<SCHEDULE STARTDATE="TODAY">
		<INTERVALTIME DAY="1.5" />
		<EARLIESTTIME HOUR="0" />
		<LATESTTIME HOUR="12" />
	</SCHEDULE>

	<ITEM HREF="a.html">
		<TITLE>A</TITLE>
		<ABSTRACT>First</ABSTRACT>
	</ITEM>

	<ITEM HREF="b.html">
		<TITLE>B</TITLE>
		<ABSTRACT>Second</ABSTRACT>
	</ITEM>

</CHANNEL>)"));
    EXPECT_THAT(workspace().current()->name(), Has(".cdf"));
    EXPECT_EQ(workspace().documents().front()->text(), "untouched");
    // The last URL entered comes first. The empty logo and the items' URLs are not in the history.
    EXPECT_EQ(HostSettings::urlHistory(), "wide.gif;icon.gif;http://www.example.com/?a=\"b\"");
}

TEST_F(ChannelWizard, PutsASubscriptionIntoTheCurrentPage) {
    openDocument("<head></head><body>Text");
    run("ChannelWizard", [&](FormDriver& form) {
        form.click("opgType(1)");
        form.next();
        form.enter("cboURL(0)", "main.html");
        form.enter("txtMainTitle", " The \"Daily\" ");
        form.enter("txtMainAbstract", "Two\nlines");
        form.next(2);
        EXPECT_EQ(form.text("cboNCMode"), "");
        form.enter("cboNCMode", "webtop");
        // Read as a number too, so "-05" is written as -5.
        form.enter("txtNCTop", "-05");
        form.next();
        form.finish();
    });
    // The script goes in just before </head> and the link just after <body>. Quotes and line
    // breaks are escaped for JavaScript, the latter as \r\n.
    EXPECT_EQ(document(), ToCrLf(uR"html(<head><SCRIPT LANGUAGE="JavaScript1.2"><!-- Hide from old browsers
function subscribe() {
	var nc = components['netcaster'];
	var chan = nc.getChannelObject();

	// Channel Description
	chan.url = "main.html";
	chan.name = "The \"Daily\"";
	chan.desc = "Two\r\nlines";

	// Crawling and Scheduling
	chan.depth = 1;
	chan.maxCacheSize = 512000;
	chan.intervalTime = 1440;

	// Define Channel Window
	chan.leftHint = 0;
	chan.topHint = -5;
	chan.widthHint = 640;
	chan.heightHint = 480;
	chan.mode = "webtop";

	// Add the Channel
	nc.addChannel(chan);
}
// --></SCRIPT>

</head><body><A HREF="#" onClick="subscribe();">Add MyChannel Channel to NetCaster</A>Text)html"));
}

TEST_F(ChannelWizard, MakesANewPageWhenThereIsNoneOrOneIsAskedFor) {
    run("ChannelWizard", FinishNetCaster);
    const QString page = document();
    EXPECT_THAT(page, Has("\"-//W3C"));
    EXPECT_THAT(page, Has("\t<TITLE>Untitled</TITLE>\r\n<SCRIPT"));

    // A page is open by now, so only the calling type makes this run create a second one.
    workspace().callingType = CT_NEWDOCUMENTDIALOG;
    run("ChannelWizard", FinishNetCaster);
    EXPECT_EQ(workspace().documents().size(), 2);
    EXPECT_EQ(document(), page);
}

TEST_F(ChannelWizard, LeadsBackToAFieldThatHoldsNoNumber) {
    // Nothing at all, a number with text after it, and two that a floating-point parser may accept
    // but that are no usable hour.
    for (const QString text : {"", "12 h", "nan", "1e300"}) {
        run("ChannelWizard", [&](FormDriver& form) {
            form.next(3);
            form.enter("txtMainLatest", text);
            form.next(2);
            // Finishing from the last page has to lead back to the page and the field at fault.
            form.finish();
            EXPECT_EQ(form.title(), "IE Crawling and Scheduling");
            EXPECT_EQ(form.focus(), "txtMainLatest");
        });
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("\"Latest hour to update\""))) << text;
    }
    EXPECT_TRUE(workspace().documents().empty());
}

TEST_F(ChannelWizard, StaysOpenAndChangesNothingWhenItCannotDeliver) {
    const auto expectRefusal = [&](const QString& page, const Script& finish, const QString& message) {
        openDocument(page);
        run("ChannelWizard", [&](FormDriver& form) {
            finish(form);
            EXPECT_TRUE(form.isOpen());
        });
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has(message)));
        EXPECT_EQ(document(), page);
    };
    expectRefusal("<HEAD></HEAD>", FinishNetCaster,
                  "The Channel Wizard could not find the document <BODY> block");

    // Stays broken for the rest of the test. The calling type is needed for the NetCaster route,
    // which would otherwise write into the open page and not ask for a new document.
    breakHostMember("Plugin_NewDocument");
    workspace().callingType = CT_NEWDOCUMENTDIALOG;
    expectRefusal("<HEAD></HEAD><BODY>", FinishExplorer, "A new document could not be opened.");
    expectRefusal("<HEAD></HEAD><BODY>", FinishNetCaster, "A new document could not be opened.");
    // The list of calls covers all three runs, so none of the refusals may touch the URL history.
    EXPECT_FALSE(hostCalls.contains("Plugin_UpdateMRURLs"));
}

}  // namespace
