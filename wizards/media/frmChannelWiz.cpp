/*
 * Leads the user through the making of a channel of one of two kinds and delivers it as a new
 * definition document or as script in the current one. The constructor builds the pages of both
 * kinds at once; route() then picks those that belong to the present choice, and next() and
 * previous() step along it. While the pages are built, numberField() records the number boxes.
 * GenerateChannel() has checkNumbers() test the recorded boxes on the route before it reads the
 * fields into a channel and hands that over.
 */
#include "wizards/media/frmChannelWiz.h"

#include "BuildSettings.h"
#include "core/Messages.h"
#include "platform/utility/Text.h"
#include "wizards/media/ChannelDelivery.h"
#include "wizards/media/TypedNumber.h"

namespace {

// These sizes are counted in characters and lines and converted for this form where they are used.
constexpr int ItemColumnCharacters = 24;
constexpr int AbstractLines = 5;
constexpr int ModeCharacters = 14;

constexpr char ScheduleDescription[] = "Enter crawling and scheduling options.";
constexpr char SchedulingNote[] =
    "Scheduling allows you to specify the time and frequency your channel should be updated.";
constexpr char HourRange[] = "(0-23, 0: midnight, 12: noon)";

// The second level named is one above the default: a default of 0 explains 0 and 1, a default of 1
// explains 1 and 2. The index keeps the names of the two labels apart.
QLabel* CrawlExplanation(int index, int defaultLevel) {
    return Paragraph(
        ElementName("lblCrawl", index),
        QString("Browsers can crawl your site and cache child pages.  You can control how deep the crawl is "
                "by the Level attribute.  A value of \"%1\" (default) means that the browser should only "
                "cache the page specified by the HRef attribute.  A value of \"%2\" means that any page the "
                "top-level document links to will be cached as well.")
            .arg(defaultLevel)
            .arg(defaultLevel + 1));
}

// The places are, in order, the kind of channel, what Finish does, the sample link, the company
// and its address. Both closings fill all five in a single call, so a "%" inside the sample link
// or an address is left alone.
const QString ClosingExplanation =
    "Congratulations!  Your %1 channel is complete and ready to go.\n\n"
    "When you press the Finish button, %2\n\n"
    "%3\n\n"
    "When a user clicks on the link, the channel will be added to their channel guide.  Generally, web "
    "developers use standard 'Add Channel' images within the anchor.  These images can be found on %4's web "
    "site (%5).";

// The sample link gets its host in a call of its own, before it goes into the explanation as
// finished text.
QString ExplorerClosing() {
    return ClosingExplanation.arg(
        "Internet Explorer",
        "a new document will be created with all the tags necessary to define your channel.  All you need to "
        "do is save that document as a .CDF file and place it on the web.  Then, link to it from a page on "
        "your web site:",
        QString("<A HREF=\"http://%1/mychannel.cdf\">Add MyChannel Channel to IE</A>")
            .arg(BuildSettings::ExampleHost),
        "Microsoft", BuildSettings::ExplorerMakerUrl);
}

QString NetCasterClosing() {
    return ClosingExplanation.arg(
        "NetCaster",
        "JavaScript will be inserted into the current document, which will create the channel when "
        "activated.  This script will be called when the user clicks on a link:",
        SubscriptionLink, "Netscape", BuildSettings::NetCasterMakerUrl);
}

// The 0 is only a fallback: each box read through here is also recorded by numberField(), so
// checkNumbers() has already stopped a channel whose box holds no number.
double NumberIn(const QLineEdit* box) { return TypedNumber(box->text()).value_or(0); }

}  // namespace

// The first page can be shown only once it has been added. The order of these calls is also the
// order in which number boxes are recorded, and so the order in which checkNumbers() looks at
// them.
frmChannelWiz::frmChannelWiz() : WizardForm("frmChannelWiz", "Channel Wizard") {
    addCommonPages();
    addExplorerPages();
    addSubpagesPage();
    addNetCasterPages();
    ShowPage(Kind);
}

// These are the first two pages and the last one of either route. Kind offers no Previous, because
// previous() would look for a page before the first.
void frmChannelWiz::addCommonPages() {
    addPage(
        Kind,
        {.title = "Channel Wizard Description",
         .description = "Choose whether to create an Internet Explorer or Netscape NetCaster channel.",
         .buttons = Next},
        Column{
            Note{
                "Channels provide timely, structured web content to a targeted audience.  They benefit both "
                "web developers and users.  Developers can hierarchially organize their web pages and target "
                "different audiences with specific content.  Users can freely select what content they wish "
                "to view.  The content is automatically downloaded to their browser for offline viewing, "
                "thus eliminating the need for waiting for long downloads.  Unfortunately, there are varying "
                "channel platforms and certain browsers will only work with certain channel platforms."},
            Note{"Please select the channel type you wish to create..."}, Indented{opgType}});

    txtMainAbstract->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtMainAbstract->setMinimumHeight(LinesHigh(this, AbstractLines));
    addPage(MainPage,
            {.title = "Main Page Setup",
             .description = "Specify information about the root page of the channel.",
             .buttons = Previous | Next,
             .focus = cboURL[MainUrl]},
            Fields{{Note{"You must first specify the URL of the main page of the channel, which will be the "
                         "first thing users see when they go to your channel."}},
                   {"URL", cboURL[MainUrl]},
                   {Note{"Please enter the title of the page in the space below.  This title will appear "
                         "wherever graphics are not used to designate your channel."}},
                   {"Title", txtMainTitle},
                   {Note{"Enter a longer description of the page.  This is the abstract of the page and is "
                         "usually displayed as a ToolTip when the user's mouse is moved over the page's "
                         "title in a channel listing."}},
                   {"Abstract", txtMainAbstract}});

    // Finished offers no Next, because next() would look past the end of the route. Its label is
    // still without the closing text here; next() fills it in once the kind is known.
    addPage(Finished,
            {.title = "Channel Finished",
             .description = "Press the Finish button to create the channel.",
             .buttons = Previous | Finish,
             .focus = cmdFinish},
            lblFinished);
}

void frmChannelWiz::addExplorerPages() {
    addPage(Logos,
            {.title = "IE Branded Graphics",
             .description = "Specify the URLs of the branded graphics for the channel.",
             .buttons = Previous | Next,
             .focus = cboURL[IconUrl]},
            Fields{{Note{"IE requires three types of images, or logos, which will be used to identify your "
                         "channel in different places.  Use the following fields to specify the URL where "
                         "each image is located on the web."}},
                   {Note{"The first image is a 16x16 pixel icon in .GIF or .ICO format."}},
                   {"Icon", cboURL[IconUrl]},
                   {Note{"The second image is a 80x32 pixel .GIF format logo."}},
                   {"Image", cboURL[ImageUrl]},
                   {Note{"The last image is a 194x32 pixel .GIF format wide-logo."}},
                   {"Wide Image", cboURL[WideImageUrl]}});

    // The Level box is placed directly and not through numberField(), so checkNumbers() passes
    // over it and explorerChannel() hands on its text as typed. The three boxes below it are
    // recorded and must hold numbers.
    addPage(ExplorerSchedule,
            {.title = "IE Crawling and Scheduling",
             .description = ScheduleDescription,
             .buttons = Previous | Next,
             .focus = txtMainLevel},
            Fields{{CrawlExplanation(0, 0)},
                   {"Level", Narrow{txtMainLevel}},
                   {Note{SchedulingNote}},
                   numberField({ExplorerSchedule, "Update channel every", txtMainInterval}, "day(s)"),
                   numberField({ExplorerSchedule, "Earliest hour to update", txtMainEarliest}, HourRange),
                   numberField({ExplorerSchedule, "Latest hour to update", txtMainLatest}, HourRange)});
}

void frmChannelWiz::addSubpagesPage() {
    // Only the URL and title columns are given a width here; the abstract is the third column.
    for (const int column : {0, 1})
        lvwItems->setColumnWidth(column, CharactersWide(this, ItemColumnCharacters));

    // The three fields stand in the order of the list's columns, and explorerChannel() reads each
    // row by that order.
    addPage(Subpages,
            {.title = "IE Subpage Definition",
             .description = "Indicate additional pages to be included in the channel.",
             .buttons = Previous | Next,
             .focus = lvwItems},
            Column{Note{"Please specify the URLs, titles, and abstracts of any additional pages to be "
                        "included in this channel."},
                   Fields{{"URL", cboURL[ItemUrl]}, {"Title", txtItemTitle}, {"Abstract", txtItemAbstract}},
                   Row{Stretch{}, m_items.buttons("Item", [this] { cboURL[ItemUrl]->setFocus(); })},
                   lvwItems});
}

// Unlike on the other schedule page, Level is a checked number here, and the interval counts
// minutes instead of days.
void frmChannelWiz::addNetCasterPages() {
    addPage(NetCasterSchedule,
            {.title = "NetCaster Crawling and Scheduling",
             .description = ScheduleDescription,
             .buttons = Previous | Next,
             .focus = txtNCLevel},
            Fields{{CrawlExplanation(1, 1)},
                   numberField({NetCasterSchedule, "Level", txtNCLevel}),
                   {Note{"You may specify the maximum space a channel is allowed to have in the cache."}},
                   numberField({NetCasterSchedule, "Maximum size", txtNCSize}, "KB"),
                   {Note{SchedulingNote}},
                   numberField({NetCasterSchedule, "Update channel every", txtNCInterval}, "minute(s)")});

    // Nothing is chosen at first, and checkNumbers() does not ask for a mode, so the channel can
    // be made without one having been picked.
    cboNCMode->setCurrentIndex(-1);
    addPage(
        NetCasterWindow,
        {.title = "NetCaster Window Definition",
         .description = "Specify channel window options.",
         .buttons = Previous | Next,
         .focus = txtNCLeft},
        Fields{{Note{"NetCaster allows you to specify where the channel will appear on the screen as well as "
                     "the width and height of the window."}},
               numberField({NetCasterWindow, "Left", txtNCLeft}),
               numberField({NetCasterWindow, "Top", txtNCTop}),
               numberField({NetCasterWindow, "Width", txtNCWidth}),
               numberField({NetCasterWindow, "Height", txtNCHeight}),
               {Note{"You can also set the type of window in which the channel will be placed.  A setting of "
                     "\"window\" means a normal browser window, \"full\" means to use a full-screen window, "
                     "and \"webtop\" means to use a window which is anchored to the desktop."}},
               {"Mode", Narrow{cboNCMode, ModeCharacters}}});
}

// Records the box for checkNumbers() and returns the row that shows it, so it is to be called once
// for each box. The caption serves as the label and in the complaint, which keeps the two alike.
// The rows are built within braces, which are evaluated from left to right, so boxes are recorded
// from the top of a page down.
Fields::Field frmChannelWiz::numberField(const NumberField& field, const QString& unit) {
    m_numberFields.push_back(field);
    return {field.caption, Narrow{field.box, unit}};
}

// Worked out anew at each call, so a changed choice takes effect at once. Both routes begin with
// Kind, where the choice is made, so that page has the same place whichever kind is picked.
QList<int> frmChannelWiz::route() const {
    if (isExplorer())
        return {Kind, MainPage, Logos, ExplorerSchedule, Subpages, Finished};
    return {Kind, MainPage, NetCasterSchedule, NetCasterWindow, Finished};
}

void frmChannelWiz::next() {
    // The closing text is set on leaving Kind; a user who goes back and changes the kind must pass
    // here again, which replaces the text.
    if (step() == Kind)
        lblFinished->setText(isExplorer() ? ExplorerClosing() : NetCasterClosing());
    // From Logos, at place 2, this goes to place 3, ExplorerSchedule. On the other route, place 2
    // is NetCasterSchedule and place 3 is NetCasterWindow.
    ShowPage(route().at(route().indexOf(step()) + 1));
}

// From Finished this goes to Subpages on the longer route, from place 5 to 4, and to
// NetCasterWindow on the shorter, from place 4 to 3.
void frmChannelWiz::previous() { ShowPage(route().at(route().indexOf(step()) - 1)); }

// Stops at the first bad box, so the user is told of one at a time.
bool frmChannelWiz::checkNumbers() {
    for (const auto& [page, caption, box] : m_numberFields) {
        // Boxes on pages outside the route are skipped; the user has not been led to them, and an
        // empty one there must not hold up the channel. An empty box on the route does count as
        // bad.
        if (route().contains(page) && !TypedNumber(box->text())) {
            // The page comes up before the complaint, so that the box it concerns is in view.
            ShowPage(page);
            return refuse(NumberWanted(caption), box);
        }
    }
    return true;
}

// Both kinds of channel take their root page from here.
ChannelPage frmChannelWiz::mainPage() const {
    return {cboURL[MainUrl]->currentText(), txtMainTitle->text(), MemoText(txtMainAbstract)};
}

ExplorerChannel frmChannelWiz::explorerChannel() const {
    std::vector<ChannelPage> items;
    // The columns are URL, title and abstract, and each row has to hold all three, since they are
    // read by position.
    for (const QStringList& row : m_items.rows())
        items.push_back({row[0], row[1], row[2]});
    return {.mainPage = mainPage(),
            .iconUrl = cboURL[IconUrl]->currentText(),
            .imageUrl = cboURL[ImageUrl]->currentText(),
            .wideImageUrl = cboURL[WideImageUrl]->currentText(),
            .level = txtMainLevel->text(),
            .intervalDays = NumberIn(txtMainInterval),
            .earliestHour = NumberIn(txtMainEarliest),
            .latestHour = NumberIn(txtMainLatest),
            .items = std::move(items)};
}

// The level typed by the user becomes the depth; the size is in KB and the interval in minutes, as
// the units beside the boxes say.
NetCasterChannel frmChannelWiz::netCasterChannel() const {
    return {.mainPage = mainPage(),
            .depth = NumberIn(txtNCLevel),
            .cacheKilobytes = NumberIn(txtNCSize),
            .intervalMinutes = NumberIn(txtNCInterval),
            .left = NumberIn(txtNCLeft),
            .top = NumberIn(txtNCTop),
            .width = NumberIn(txtNCWidth),
            .height = NumberIn(txtNCHeight),
            .mode = cboNCMode->currentText()};
}

void frmChannelWiz::GenerateChannel() {
    // The numbers are tested first, so nothing is built or delivered while one is bad. Only the
    // chosen side of the conditional is evaluated, so the other kind's channel is not put
    // together. On either failure the wizard stays open for another try.
    if (!checkNumbers() ||
        !Succeeded(isExplorer() ? OpenDefinition(explorerChannel()) : InsertSubscription(netCasterChannel())))
        return;
    // Reached only after the channel has been delivered, so the URLs of a failed try are not
    // remembered by this call.
    rememberUrls();
    accept();
}
