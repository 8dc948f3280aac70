/*
 * Leads the user from a login through a merchant's site and a link group to one advertisement
 * link, whose code is then delivered to the caller. Each Load method empties its list, shows its
 * page, fetches a report from the configured server and fills the list. fetch() is the common path
 * for these requests: it locks the page, plays an animation in the band and restores everything
 * afterwards. The user can close the form during a fetch, so every caller tests isClosed() before
 * going on.
 */
#include "wizards/media/frmViduzOdidaWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/controls/LinkLabel.h"
#include "platform/net/NVInternetSession.h"
#include "platform/utility/Text.h"
#include "wizards/media/FittedName.h"

#include <QDesktopServices>

namespace {

constexpr char UserSetting[] = "User";
constexpr char HostSetting[] = "ReportServerHost";
constexpr char KeySetting[] = "ReportKey";

constexpr qsizetype LargestReply = 2'000'000;
constexpr QSize LogoSize(150, 60);
constexpr QColor DarkBlue(0, 0, 128);
constexpr QColor DarkRed(128, 0, 0);
constexpr int LoginCharacters = 30;

// A setting of nothing but spaces counts as missing. The failure names both meaning and key: for
// KeySetting it says that the report key has not been set and asks for it as "ReportKey".
Result<QString> RequiredSetting(const char* key, const char* meaning) {
    const QString value = Trim(Host().Plugin_GetRegEntry(key));
    if (value.isEmpty())
        return Failure{QString("The %1 has not been set.  Please enter it as \"%2\" among the plug-in "
                               "settings in the editor's registry.ini.")
                           .arg(meaning, key)};
    return value;
}

// Separate from ConfiguredServer() because signing up needs the host but no report key.
Result<QString> ReportServerHost() { return RequiredSetting(HostSetting, "report server host"); }

// Both settings are read before either is tested, so a user who lacks both learns it from one
// message.
Result<ReportServer> ConfiguredServer() {
    const auto host = ReportServerHost();
    const auto key = RequiredSetting(KeySetting, "report key");
    if (host && key)
        return ReportServer{*host, *key};
    // The two reasons are put on separate lines; trimmed() drops the line break that is left over
    // when just one setting is missing.
    return Failure{(host.reason() + u'\n' + key.reason()).trimmed()};
}

void OpenInWebBrowser(const QUrl& address) {
    if (!QDesktopServices::openUrl(address))
        ShowWarning(QString("No web browser could be started for %1.").arg(address.toDisplayString()));
}

void SignUp() {
    if (const auto host = ReportServerHost(); Succeeded(host))
        OpenInWebBrowser(QUrl(SignUpUrl(*host)));
}

}  // namespace

frmViduzOdidaWiz::frmViduzOdidaWiz() : WizardForm("frmViduzOdidaWiz", "ViduzOdida Wizard", "moneywiz.jpg") {
    addLoginPage();
    addListPages();
    txtUser->setText(Host().Plugin_GetRegEntry(UserSetting));
    txtUser->selectAll();

    // Banner and sample follow the selection itself, so they change with the keyboard as well as
    // with the mouse.
    connect(tvwMerchants, &QTreeWidget::itemSelectionChanged, this, [this] { showBanner(); });
    connect(lstLinks, &QListWidget::itemSelectionChanged, this, [this] { showSample(); });
    // The selected site is used without a test because updateButtons() enables this button just
    // while a site with an address is selected.
    OnClick(cmdBrowseSite, [this] { OpenInWebBrowser(selectedSite()->address); });
    ShowPage(Login);
}

void frmViduzOdidaWiz::addLoginPage() {
    auto* lblSignUp = Named<LinkLabel>("lblSignUp", "Sign up to become a BeFree Affiliate",
                                       Host().Plugin_LoadResPicture("hand", PictureKind::Cursor));
    lblSignUp->follow = SignUp;
    SetTextColor(lblSignUp, DarkBlue);
    QLabel* reminder =
        Paragraph({}, "Make sure that you are connected to the Internet before pressing the Next button!");
    SetTextColor(reminder, DarkRed);

    addPage(
        Login,
        {.title = "Make Money on Your Web Pages",
         .description = "Read information on how to make your web pages earn you money with no cost to you!",
         .buttons = Next},
        Column{Row{PictureBox("picLogo", Host().Plugin_ImagesPath() + "befree.jpg", LogoSize),
                   Grow{Note{"BeFree Inc. offers a FREE service that enables your web pages to start earning "
                             "you money.  After becoming a BeFree Affiliate, you place advertisement links "
                             "on your web pages to top online merchants.  Every time that someone visits "
                             "your web pages, clicks on one of these advertisements and buys something on a "
                             "merchant's site, you earn money."}}},
               Note{"You can have total control over which merchants you want to appear on your pages, how "
                    "many ads that appear, and even the type of ad (text links, banners, etc.) to display."},
               Note{"If you are not currently registered with BeFree and would like to start earning money "
                    "today with no cost to you, click this link..."},
               Indented{Row{lblSignUp, Stretch{}}},
               Note{"If you've registered with BeFree, enter your login information and press the Next "
                    "button..."},
               Indented{Fields{{"User Name", Narrow{txtUser, LoginCharacters}},
                               {"Password", Narrow{txtPassword, LoginCharacters}}}},
               reminder});
}

void frmViduzOdidaWiz::addListPages() {
    // The browser and the animation share one place, and fetch() switches between them. There is a
    // single band for all three list pages; pageShown() moves it to the page on view.
    m_band->addWidget(brwWebBrowser);
    m_band->addWidget(anXFer);

    addListPage(
        Sites,
        {.title = "Choose a Merchant's Site from the Merchant List",
         .description = "Once the list of merchants and sites has loaded in the tree below, select which "
                        "merchant's site you'd like to advertise."},
        Column{
            Note{"Once the list of merchants is loaded, in the tree to the right, highlight the site of the "
                 "merchant that you'd like to advertise.  The site node is the node in the tree directly "
                 "under a merchant name node.  Then press the Next button."},
            Note{"Highlight a merchant node in the list to see its title banner image in the browser above."},
            Row{cmdBrowseSite, Stretch{}}},
        tvwMerchants);
    addListPage(Groups,
                {.description = "Once the list of section link groups has loaded in the list below, select "
                                "which section link group you'd like to advertise."},
                Column{Note{"Once the list of section link groups has loaded in the list to the right, "
                            "select a link group and press the Next button to choose a specific link."}},
                lstGroups);
    // The page information is empty because title and description name the merchant and the group,
    // which next() fills in once they are known.
    addListPage(Links, {},
                Column{Note{"Once the list of links has loaded in the list to the right, select a link and "
                            "press the Next button to choose a specific link."}},
                lstLinks);
}

// Adds a page with room for the band above and the explanation beside its list below, in the
// proportion 2 to 3. Buttons are left out of the page information, since updateButtons() sets them
// by the selection.
void frmViduzOdidaWiz::addListPage(Page page, const PageInfo& info, const Item& explanation,
                                   QAbstractItemView* list) {
    addPage(page, info,
            Column{Grow{m_bandPlaces.place(page), 2}, Grow{Row{Grow{explanation}, Grow{list}}, 3}});
    pageInfo(page).focus = list;
    // fetch() looks up the list of the current page here in order to lock it during a request.
    m_lists[page] = list;
    // The connection belongs to the selection model that the list has now; giving the list another
    // model later would cut it off from updateButtons().
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updateButtons(); });
}

// Each branch completes the header texts of the coming page before calling the Load method,
// because that method shows the page at once. The selections are used without tests, since
// updateButtons() enables Next just while the current list has one.
void frmViduzOdidaWiz::next() {
    if (step() == Login) {
        // Saved before the login is checked, so the name is remembered even when the check fails.
        Host().Plugin_SaveRegEntry(UserSetting, Trim(txtUser->text()));
        if (checkLogin())
            LoadMerchants();
    } else if (step() == Sites) {
        pageInfo(Groups).title =
            headerText(Title, "Choose a Section Link Group for %1", Trim(selectedMerchant()->name));
        LoadLinkGroups();
    } else {
        pageInfo(Links).title = headerText(Title, "Choose a Link for %1", Trim(selectedMerchant()->name));
        pageInfo(Links).description = headerText(Description,
                                                 "Once the list of links for %1 has loaded in the list "
                                                 "below, select which link you'd like to advertise.",
                                                 selectedGroup()->name);
        LoadLinks();
    }
}

// Shortens nothing itself: it measures the label that will show the text and passes its font, its
// width and the permitted number of lines to WithFittedName().
QString frmViduzOdidaWiz::headerText(HeaderLine line, const QString& pattern, const QString& name) const {
    // The header has room for a line of title and two of description.
    const auto* label = findChild<QLabel*>(line == Title ? "Label1(0)" : "Label1(1)");
    return WithFittedName(pattern, name, label->font(), label->contentsRect().width(), line == Title ? 1 : 2);
}

void frmViduzOdidaWiz::pageShown(int page) {
    // Decided anew each time a page is shown: a user whose name is already filled in goes straight
    // to the password.
    pageInfo(Login).focus = txtUser->text().isEmpty() ? txtUser : txtPassword;
    m_bandPlaces.moveTo(page);
    updateButtons();
}

// Lets the user go forward just when the current list has a selection. It runs after each change
// of selection, when a page is shown and at the end of fetch(), which has turned the buttons off.
// The login page falls to the default and keeps its own buttons.
void frmViduzOdidaWiz::updateButtons() {
    // The first test guards the second: without a selected site there is no address to look at.
    cmdBrowseSite->setEnabled(selectedSite() && !selectedSite()->address.isEmpty());
    switch (step()) {
    case Sites: enableButtons(selectedSite() ? Previous | Next : Previous); break;
    case Groups: enableButtons(selectedGroup() ? Previous | Next : Previous); break;
    case Links: enableButtons(selectedLink() ? Previous | Finish : Previous); break;
    default: break;
    }
}

// The exchange

bool frmViduzOdidaWiz::checkLogin() {
    // The server settings are read again at each login and kept in m_server, which later requests
    // use. If they are incomplete, m_server becomes empty and the login details are not checked.
    const auto server = ConfiguredServer();
    m_server = server.valueOr({});
    return Succeeded(server) && Succeeded(CheckLogin(login()));
}

/// Cancel alone works meanwhile, so the form may be closed when this returns.
Result<WebReply> frmViduzOdidaWiz::fetch(const ReportCommand& command) {
    // Done before anything on the page is changed, so that a failure here can return without
    // restoring it.
    const auto url = ReportUrl(m_server, login(), command);
    if (!Succeeded(url))
        return url.failure();

    const Hourglass hourglass;
    // at() throws for a page without a list, so callers must have shown a list page before they
    // fetch.
    QAbstractItemView* list = m_lists.at(step());
    setFocus();  // the list would pass it to Cancel, which Enter would then press
    // Keeps the selection from changing while a reply that depends on it is under way.
    list->setEnabled(false);
    enableButtons(NoButtons);
    m_band->setCurrentWidget(anXFer);
    anXFer->Play();

    // The reply is kept, not returned at once, so that the page is restored after a failure just
    // as after a success.
    auto reply =
        NVInternetSession({.keepGoing = [this] { return keepWorking(); }}).ReadReply(*url, LargestReply);

    anXFer->Stop();
    m_band->setCurrentWidget(brwWebBrowser);
    updateButtons();
    // The list must be enabled before it is given the focus, because a disabled widget cannot take
    // it.
    list->setEnabled(true);
    list->setFocus();
    return reply;
}

// The old merchants are cleared before the page appears, so they cannot be mistaken for the result
// of the new login.
void frmViduzOdidaWiz::LoadMerchants() {
    tvwMerchants->clearMerchants();
    ShowPage(Sites);
    // A failed request becomes an empty reply and takes the same path as an unreadable one, ending
    // in the warning below.
    const WebReply reply = fetch(MerchantList()).valueOr({});
    const auto merchants = ReadMerchants(reply.body, reply.charset());
    // Comes before the results are used, so a user who closed the form during the request gets no
    // warning about missing merchants.
    if (isClosed())
        return;
    tvwMerchants->setMerchants(merchants.valueOr({}));
    // An empty list is treated like a failure, since without a merchant's site the wizard cannot
    // go on.
    if (!Succeeded(merchants) || !tvwMerchants->hasMerchants())
        ShowWarning("No merchants were loaded.  Please make sure that you are signed up to be an affiliate "
                    "for at least one merchant and that you are connected to the Internet.  This error may "
                    "also occur if the " +
                    m_server.host + " XML generator is temporarily down.");
}

// Emptying the list first also removes the earlier choice of a group, so Next stays off until one
// of the new groups is selected.
void frmViduzOdidaWiz::LoadLinkGroups() {
    lstGroups->setRows({});
    ShowPage(Groups);
    const WebReply reply = fetch(GroupList(selectedSite()->ref)).valueOr({});
    // The reply's own character set is passed along with its body, as the bytes alone do not tell
    // how to read them.
    const auto groups = ReadLinkGroups(reply.body, reply.charset());
    if (isClosed() || !Succeeded(groups))
        return;
    lstGroups->setRows(*groups);
}

void frmViduzOdidaWiz::LoadLinks() {
    lstLinks->setRows({});
    ShowPage(Links);
    const WebReply reply = fetch(LinkList(selectedSite()->ref, selectedGroup()->LinkGroupID)).valueOr({});
    const auto links = ReadLinks(reply.body, reply.charset());
    // Two levels are tested: reading may fail, or it may succeed without yielding a list. Either
    // way the page stays empty and the message below is not shown.
    if (isClosed() || !Succeeded(links) || !links->has_value())
        return;
    lstLinks->setRows(links->value());
    // Reached just when a list came back, so an empty one really means that the group has no
    // links.
    if (lstLinks->isEmpty())
        ShowInformation("No links were available for this group.  Please press the Previous button and try "
                        "another group.");
}

// Without a selected merchant the browser keeps what it shows. For a merchant with no logo, or one
// whose logo cannot be opened, it is cleared, so that no other merchant's banner remains.
void frmViduzOdidaWiz::showBanner() {
    const Merchant* merchant = selectedMerchant();
    if (merchant && (merchant->logo.isEmpty() || !brwWebBrowser->Navigate(merchant->logo)))
        brwWebBrowser->clear();
}

// Loads the same report that InsertAdvertisement() later fetches as text, so the sample shows the
// link that would be inserted.
void frmViduzOdidaWiz::showSample() {
    // The selection also changes when it is cleared, and there is then no link to build an address
    // from.
    if (!selectedLink())
        return;
    const auto url = ReportUrl(m_server, login(), TagGen(selectedSite()->ref, selectedLink()->ref));
    if (!Succeeded(url) || !Succeeded(brwWebBrowser->Navigate(QUrl(*url))))
        brwWebBrowser->clear();
}

// Fetches the code for the selected link and delivers it. Finish is enabled just while a link is
// selected, so the selections are used without tests.
void frmViduzOdidaWiz::InsertAdvertisement() {
    // Refuses while the sample is still loading, so the user sees the advertisement before its
    // code is inserted.
    if (brwWebBrowser->Busy()) {
        ShowWarning("Please wait for the sample of the link to appear in the web browser before inserting "
                    "your code.");
        return;
    }
    const auto reply = fetch(TagGen(selectedSite()->ref, selectedLink()->ref));
    // Tested before the reply, so that closing the form during the request is not reported as a
    // failed connection.
    if (isClosed())
        return;
    if (!reply) {
        ShowWarning("Could not connect to " + m_server.host +
                    ".  Please make sure you are connected to the Internet.");
        return;
    }
    // The form stays on its page with the choices made, as when nothing came.
    if (const auto text = AdvertisementText(*reply); Succeeded(text))
        deliverSelection(*text);
}
