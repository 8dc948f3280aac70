/*
 * Runs the advertisement wizard against a local HTTP server that plays the report server and also
 * serves the merchant's logo and the samples. A request carries its fields encrypted and separated
 * by bars; answer() decrypts them, notes them in requests, calls onRequest and replies with the
 * entry of replies that the report name picks. Tests change replies, before a run or in the middle
 * of one, to bring about failures. The way through the form is login, merchants and sites, link
 * groups, links; choosing a link loads a sample, and finishing asks the server for the
 * advertisement once more.
 */
#include "platform/browser/WebBrowser.h"
#include "tests/support/BrowserPage.h"
#include "tests/support/HttpServer.h"
#include "tests/support/MemberRig.h"

#include <QDesktopServices>
#include <QLabel>
#include <QStringEncoder>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineLoadingInfo>
#include <QWebEngineView>

#include <sodium.h>

namespace {

using namespace Qt::StringLiterals;
using testing::ElementsAre;

constexpr char ReportKey[] = "k3yk3yk3y000";

/// As the report server does it. Empty when the data is not genuine.
QByteArray Decrypt(const QByteArray& data) {
    const auto bytes = [](const char* text) { return reinterpret_cast<const unsigned char*>(text); };
    // The decoded message is a nonce of 24 bytes followed by the box, which is 16 bytes longer
    // than the text in it. A request text of 50 bytes thus makes 90 bytes, or 120 characters of
    // Base64.
    const QByteArray message = QByteArray::fromBase64(data, QByteArray::Base64UrlEncoding);
    const QByteArray box = message.mid(crypto_secretbox_NONCEBYTES);
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key{};
    // Data shorter than nonce and authentication code gives a negative size here, which QByteArray
    // turns into an empty array; opening then fails on the short box.
    QByteArray plain(box.size() - crypto_secretbox_MACBYTES, '\0');
    // The order matters: the library is set up first, then the key is derived by hashing the key
    // text, and only then is the box opened. sodium_init returns 1 when an earlier request has
    // done the setup, so values from 0 up are accepted.
    const bool genuine =
        sodium_init() >= 0 &&
        crypto_generichash(key.data(), key.size(), bytes(ReportKey), std::strlen(ReportKey), nullptr, 0) ==
            0 &&
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), bytes(box.data()),
                                   box.size(), bytes(message.data()), key.data()) == 0;
    return genuine ? plain : QByteArray();
}

HttpReply Record(const QByteArray& contents, const QByteArray& id = "5") {
    return {.body = "<Report><Affiliate AffiliateID='" + id + "'>" + contents + "</Affiliate></Report>"};
}

/// Takes the addresses that would go to the user's own browser.
class OpenedAddresses : public QStringList {
public:
    OpenedAddresses() {
        // Any object with a method that takes a URL will do as the handler.
        QObject::connect(&m_handler, &QTextBrowser::anchorClicked,
                         [this](const QUrl& url) { append(url.toString()); });
        // The handler is called by the method's name. anchorClicked is a signal, so calling it
        // emits it, and the lambda above stores the address.
        QDesktopServices::setUrlHandler("http", &m_handler, "anchorClicked");
    }
    // Runs before m_handler is destroyed, so that Qt is not left with a handler that is gone.
    ~OpenedAddresses() { QDesktopServices::unsetUrlHandler("http"); }

private:
    QTextBrowser m_handler;
};

class ViduzOdidaWizard : public MemberTest {
protected:
    QStringList requests;  // from the user name on
    // Declared before replies, whose initial value already asks the server for the logo's address.
    HttpServer server{[this](const QByteArray& target) { return answer(target); }};
    // Called once a request is noted and before its reply is looked up, so a test can act while
    // the wizard is waiting.
    std::function<void()> onRequest = [] {};

    // Keyed by report name. The records mix complete entries with sparse ones: site 8 has neither
    // name nor address, Books has no sites, one image has no height, one link no name. IDs come
    // with letters, blanks or decimals, and the wizard has to send M1 as it is, ' 311 ' as 311 and
    // 10.0 as 10.
    std::map<QByteArray, HttpReply> replies = {
        {"MerchantList", Record("<Merchant MerchantID='M1'><MerchantName>Teas</MerchantName>"
                                "<MerchantLogoURL>" +
                                server.url("/logo").toUtf8() +
                                "</MerchantLogoURL><X/><Sites>"
                                "<Site SiteID='SM7'><SiteName>Green</SiteName><SiteStatus>Active</SiteStatus>"
                                "<SiteURL>http://teas.example.com/</SiteURL></Site>"
                                "<Site SiteID='8'><SiteStatus>Active</SiteStatus></Site></Sites></Merchant>"
                                "<Merchant MerchantID='2'><MerchantName>Books</MerchantName></Merchant>")},
        {"GroupList", Record("<LinkGroups><LinkGroupItem LinkGroupID='20'>Winter</LinkGroupItem>"
                             "<LinkGroupItem LinkGroupID='10.0'>spring</LinkGroupItem></LinkGroups>")},
        {"LinkList",
         Record("<LinkGroup><Links><Link LinkID='M31'><LinkName>Sale</LinkName>"
                "<Image ImageID='9.0'><ImageWidth>468</ImageWidth><ImageHeight>60</ImageHeight></Image>"
                "<Image><ImageWidth>120</ImageWidth></Image></Link>"
                "<Link LinkID=' 311 '/></Links></LinkGroup>")},
        {"TagGen", {.body = "<A HREF=x>Buy tea</A>"}},
    };

    ViduzOdidaWizard() {
        setSetting("ReportServerHost", server.host());
        setSetting("ReportKey", ReportKey);
        // The marks « and » enclose the selection: the document reads abc with b selected. An
        // insertion replaces b, and a run that inserts nothing leaves abc.
        openDocument("a«b»c");
    }

    HttpReply answer(const QByteArray& target) {
        const QByteArray path = "/networks/affiliates/xml_gen?vendor=NORVANE&data=";
        if (target == "/logo")
            return {.body = "<H1>Logo of Teas</H1>"};
        if (target == "/loop")
            return {.status = 302, .headers = "Location: /loop\r\n"};
        if (!target.startsWith(path))
            return {.status = 404};
        // The text x|y|Ann|pw|TagGen|M1|SM7|311 has the user name at 2 and the report name at 4;
        // requests gets Ann|pw|TagGen|M1|SM7|311. Data that does not decrypt yields a single empty
        // field, which puts an empty entry into requests and brings back a default reply.
        const QByteArrayList fields = Decrypt(target.sliced(path.size())).split('|');
        requests << fields.mid(2).join('|');
        onRequest();
        return replies[fields.value(4)];
    }

    static void clickNode(FormDriver& form, const QString& text) {
        const auto* tree = form.find<QTreeWidget>("tvwMerchants");
        form.clickItem("tvwMerchants",
                       tree->indexFromItem(tree->findItems(text, Qt::MatchRecursive).value(0)));
    }

    // Works from the login page with whatever login it holds. A site has to be picked, since a
    // merchant's own node leaves Next disabled.
    static void goToGroups(FormDriver& form) {
        form.next();
        clickNode(form, "Green");
        form.next();
    }

    static void goToLinks(FormDriver& form) {
        goToGroups(form);
        // Row 0 is spring, though the server sends it after Winter.
        form.clickRow("lstGroups", 0);
        form.next();
    }

    // Clicks a link and returns once its sample is in. A failed ASSERT leaves only this function,
    // and the caller goes on.
    static void chooseLink(FormDriver& form, int row) {
        const auto* view = form.find("brwWebBrowser")->findChild<QWebEngineView*>();
        ASSERT_TRUE(BrowserShows(form, "document.readyState + location.protocol", "completehttp:"));
        bool loaded = false;
        // Declared after loaded and so destroyed first, which ends the connection before the
        // variable its lambda writes to is gone.
        const QObject whileWaiting;
        QObject::connect(view->page(), &QWebEnginePage::loadingChanged, &whileWaiting,
                         [&](const QWebEngineLoadingInfo& load) {
                             // The address of a sample has a query and /logo has none, so a late
                             // report about the logo does not count. Each report overwrites the
                             // last one.
                             loaded = load.status() == QWebEngineLoadingInfo::LoadSucceededStatus &&
                                      load.url().hasQuery();
                         });
        form.clickRow("lstLinks", row);
        ASSERT_TRUE(WaitUntil([&] { return loaded; }));
    }
};

TEST_F(ViduzOdidaWizard, InsertsTheChosenAdvertisement) {
    const OpenedAddresses opened;
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        EXPECT_EQ(form.focus(), "txtUser");
        form.click("lblSignUp");
        form.enter("txtUser", " Ann Lee ");
        form.enter("txtPassword", "s3cret");
        form.next();

        clickNode(form, "Teas");
        EXPECT_FALSE(form.isEnabled("cmdNext"));
        EXPECT_TRUE(BrowserShows(form, "document.body.textContent", "Logo of Teas"));
        clickNode(form, "Site 8");
        EXPECT_FALSE(form.isEnabled("cmdBrowseSite"));
        clickNode(form, "Green");
        form.click("cmdBrowseSite");
        form.next();

        EXPECT_EQ(form.title(), "Choose a Section Link Group for Teas");
        EXPECT_THAT(form.items("lstGroups"), ElementsAre("spring", "Winter"));
        EXPECT_FALSE(form.isEnabled("cmdNext"));
        form.clickRow("lstGroups", 0);
        form.next();
        // Going back and on again loads the links a second time, hence the two LinkList requests
        // below, while the group stays chosen.
        form.previous();
        form.next();

        EXPECT_THAT(form.text("Label1(1)"), Has("links for spring has loaded"));
        EXPECT_THAT(form.items("lstLinks"), ElementsAre("Sale (Text Link)", "Sale (Image 468x60)",
                                                        "Sale (Image 120x?)", "Link 311 (Text Link)"));
        EXPECT_FALSE(form.isEnabled("cmdFinish"));
        chooseLink(form, 3);
        chooseLink(form, 1);
        EXPECT_TRUE(BrowserShows(form, "document.links[0].text", "Buy tea"));
        // Finishing fetches the advertisement anew, so the request for the image in row 1 appears
        // twice at the end of the list.
        form.finish();
    });
    EXPECT_EQ(
        document(),
        "a\r\n<!-- Start of advertisement inserted by Hexlume ViduzOdida Wizard -->\r\n<A HREF=x>Buy tea</A>"
        "<!-- End of advertisement inserted by Hexlume ViduzOdida Wizard -->\r\nc");
    // Shortens the login to a plus sign: Ann%20Lee|s3cret|MerchantList becomes +MerchantList. The
    // blanks around the typed name are gone and the one inside it is percent-encoded.
    EXPECT_THAT(requests.replaceInStrings("Ann%20Lee|s3cret|", "+"),
                ElementsAre("+MerchantList", "+GroupList|M1|SM7", "+LinkList|M1|SM7|10",
                            "+LinkList|M1|SM7|10", "+TagGen|M1|SM7|311", "+TagGen|M1|SM7|M31|9",
                            "+TagGen|M1|SM7|M31|9"));
    EXPECT_THAT(opened, ElementsAre(server.url("/networks/affiliates/bf_fast_app?referral_field_key=NORVANE"),
                                    "http://teas.example.com/"));
    EXPECT_EQ(hostCalls.count("Plugin_SaveRegEntry"), 1);

    run("ViduzOdidaWizard", [](FormDriver& form) {
        EXPECT_EQ(form.text("txtUser"), "Ann Lee");
        EXPECT_EQ(form.focus(), "txtPassword");
    });
}

TEST_F(ViduzOdidaWizard, SendsNothingWithoutItsSettingsOrWithABarInTheLogin) {
    // Each next() is refused on the login page and leaves the earlier entries in place. At the
    // second one the password still holds its bar, yet the user name is what gets reported, and
    // from the third on a missing setting goes before both. A bar would shift the fields that are
    // split at it: a|b as user name moves the report name from field 4 to 5.
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        form.enter("txtPassword", "a|b");
        form.next();
        form.enter("txtUser", "a|b");
        form.next();
        setSetting("ReportKey", "");
        form.next();
        setSetting("ReportKey", ReportKey);
        setSetting("ReportServerHost", " ");
        form.next();
        form.click("lblSignUp");
    });
    EXPECT_THAT(user.takeMessages(),
                ElementsAre(Has("The password cannot"), Has("The user name cannot"), Has("\"ReportKey\""),
                            Has("\"ReportServerHost\""), Has("\"ReportServerHost\"")));
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(ViduzOdidaWizard, SaysWhyThereAreNoMerchants) {
    const QByteArray merchants = replies["MerchantList"].body;
    // An empty reason means that only the general message is expected. The status 500 comes with a
    // good body, the padded reply is still well-formed XML but over 3 MB long, and the last one
    // nests its elements 200,000 deep.
    const std::pair<HttpReply, QString> cases[] = {
        {Record("", "-1"), "Your login information was not matched"},
        {Record("<Status>Inactive</Status><Merchant/>"), "Your account is marked as inactive."},
        {{.status = 500, .body = merchants}, ""},
        {{.body = merchants.chopped(3)}, ""},
        {{.body = merchants + QByteArray(3'000'000, ' ')}, ""},
        {Record(QByteArray("<a>").repeated(200'000) + QByteArray("</a>").repeated(200'000)), ""},
    };
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        const auto expectNoMerchants = [&](const QString& reason) {
            form.next();
            QStringList messages = user.takeMessages();
            // The particular reason comes first and is taken off, after which the general message
            // must be the only one left.
            if (!reason.isEmpty()) {
                EXPECT_THAT(messages.takeFirst(), Has(reason));
            }
            EXPECT_THAT(messages,
                        ElementsAre(Has("if the " + server.host() + " XML generator is temporarily down.")));
            EXPECT_FALSE(form.isEnabled("cmdNext"));
            form.previous();
        };
        for (const auto& [reply, reason] : cases) {
            replies["MerchantList"] = reply;
            expectNoMerchants(reason);
        }
        server.stopListening();
        expectNoMerchants("");
    });
}

TEST_F(ViduzOdidaWizard, SaysWhyThereAreNoLinks) {
    const std::pair<HttpReply, QString> cases[] = {
        {Record("<LinkGroup/>"), "No links were available for this group."},
        {Record("", "-1"), "Your login information was not matched to a valid Affiliate account."},
        {Record(""), ""},
    };
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        goToLinks(form);
        for (const auto& [reply, message] : cases) {
            replies["LinkList"] = reply;
            form.previous();
            form.next();
            EXPECT_THAT(form.items("lstLinks"), testing::IsEmpty());
            // Only the part before the first double blank is compared. No message at all joins to
            // an empty text, which is what the last case expects.
            EXPECT_EQ(user.takeMessages().join(u'\n').section("  ", 0, 0), message);
        }
    });
}

TEST_F(ViduzOdidaWizard, InsertsNeitherAnErrorPageNorBeforeTheSampleIsIn) {
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        goToLinks(form);
        chooseLink(form, 0);
        // The sample is in view by now, so only the request made on finishing meets the 503.
        replies["TagGen"] = {.status = 503, .body = "Out of order"};
        form.finish();
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre("Could not connect to " + server.host() +
                                ".  Please make sure you are connected to the Internet."));

        replies["TagGen"] = {.status = HttpReply::Silence};
        form.clickRow("lstLinks", 1);
        form.finish();
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("Please wait for the sample")));
    });
    EXPECT_EQ(document(), "abc");
}

TEST_F(ViduzOdidaWizard, InsertsTheAdvertisementInItsCharacterSetAndRefusesOneThatIsNoText) {
    const auto encoded = [](const char* charset, const QString& text) {
        // The encoder returns a proxy that refers to it. Converting to QByteArray here does the
        // encoding while the temporary encoder still exists.
        return QByteArray(QStringEncoder(charset)(text));
    };
    // The length of the image data is given, 8 + 4 + 4 = 16, because the bytes contain zeros at
    // which a plain literal would end.
    const struct {
        HttpReply reply;
        QString inserted;  // empty for none
    } cases[] = {
        {{.body = encoded("Shift_JIS", u"<A>お茶の店</A>"_s),
          .headers = "Content-Type: text/html; charset=Shift_JIS\r\n"},
         u"<A>お茶の店</A>"_s},
        {{.body = encoded("KOI8-R", u"<A>Чай</A>"_s),
          .headers = "Content-Type: text/html; charset=KOI8-R\r\n"},
         u"<A>Чай</A>"_s},
        {{.body = QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), .headers = "Content-Type: image/png\r\n"},
         ""},
    };
    for (const auto& c : cases) {
        replies["TagGen"] = c.reply;
        run("ViduzOdidaWizard", [&](FormDriver& form) {
            goToLinks(form);
            chooseLink(form, 0);
            form.finish();
            EXPECT_EQ(form.isOpen(), c.inserted.isEmpty());
        });
        if (c.inserted.isEmpty()) {
            EXPECT_THAT(user.takeMessages(), ElementsAre(Has("is no text (image/png)")));
            EXPECT_EQ(document(), "abc");
        } else {
            EXPECT_THAT(document(), Has(c.inserted));
        }
        openDocument("a«b»c");
    }
}

TEST_F(ViduzOdidaWizard, GivesUpOnASampleThatNeverComes) {
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        goToLinks(form);
        chooseLink(form, 0);
        const HttpReply advertisement = std::exchange(replies["TagGen"], {.status = HttpReply::Silence});
        for (const int row : {1, 2}) {  // the second sample cuts the first one off
            const qsizetype before = requests.size();
            form.clickRow("lstLinks", row);
            // The request must have reached the server before the next click, or there would be no
            // load to cut off.
            ASSERT_TRUE(WaitUntil([&] { return requests.size() > before; }));
        }
        // Leaves time for the end of the cut-off first load to be reported, which must not stop
        // the time limit of the second.
        QTest::qWait(200);
        auto* limit = form.find<QTimer>("loadTimeLimit");
        ASSERT_TRUE(limit->isActive());

        replies["TagGen"] = advertisement;
        // Changing the interval restarts a running timer, so the limit is up at once. The good
        // reply is already back in place by then, for finish() to fetch.
        limit->setInterval(0);
        ASSERT_TRUE(WaitUntil([&] { return !limit->isActive(); }));
        EXPECT_TRUE(WaitUntil(
            [&] { return !form.find("brwWebBrowser")->findChild<QWebEngineView*>()->page()->isLoading(); }));
        form.finish();
    });
    EXPECT_THAT(document(), Has("Buy tea"));
}

TEST_F(ViduzOdidaWizard, ShowsNothingForASampleThatFailed) {
    const QString shown = "location.href + ' ' + document.body.textContent";
    const auto sampleFails = [&](const std::function<void(FormDriver&)>& failing) {
        run("ViduzOdidaWizard", [&](FormDriver& form) {
            goToLinks(form);
            EXPECT_TRUE(BrowserShows(form, shown, server.url("/logo") + " Logo of Teas"));
            failing(form);
            EXPECT_TRUE(BrowserShows(form, shown, "about:blank "));
        });
    };
    sampleFails([&](FormDriver& form) {
        replies["TagGen"] = {.status = HttpReply::Silence};
        form.clickRow("lstLinks", 0);
        auto* limit = form.find<QTimer>("loadTimeLimit");
        ASSERT_TRUE(WaitUntil([&] { return limit->isActive(); }));
        limit->setInterval(0);  // the sample is given up
        limit->start();
    });
    sampleFails([&](FormDriver& form) {
        // The header promises gzip but the body is plain text, so decoding fails.
        replies["TagGen"] = {.body = "<A HREF=x>Buy tea</A>", .headers = "Content-Encoding: gzip\r\n"};
        form.clickRow("lstLinks", 1);  // what comes cannot be read
    });
}

TEST_F(ViduzOdidaWizard, ShowsNothingForASampleThatBroughtNothing) {
    // The first comes after the merchant's banner, each other after a sample that did come.
    const HttpReply good = replies["TagGen"];
    const HttpReply goesBack = {.body = "<SCRIPT>history.back()</SCRIPT>"};
    // A reply such as 204 makes a browser keep its present page, so the old sample would stay in
    // view if the wizard did not clear it. A refusal with 401 still shows its body, with or
    // without a header that asks for a login.
    const struct {
        const char* kind;
        HttpReply reply;
        bool shown;  // what came is in view, not nothing
    } cases[] = {
        {"a page that goes back", goesBack, false},
        {"no content", {.status = 204}, false},
        {"a good one", good, true},
        {"a page that goes back", goesBack, false},
        {"a good one", good, true},
        {"a redirect loop", {.status = 302, .headers = "Location: /loop\r\n"}, false},
        {"a good one", good, true},
        {"a download", {.body = good.body, .headers = "Content-Type: application/octet-stream\r\n"}, false},
        {"a good one", good, true},
        {"an attachment",
         {.body = good.body,
          .headers = "Content-Type: text/html\r\nContent-Disposition: attachment; filename=ad.html\r\n"},
         false},
        {"a good one", good, true},
        {"a redirect to mail", {.status = 302, .headers = "Location: mailto:ads@example.com\r\n"}, false},
        {"a refusal that asks for a login",
         {.status = 401, .body = good.body, .headers = "WWW-Authenticate: Basic realm=\"ads\"\r\n"},
         true},
        {"no content", {.status = 204}, false},
        {"a refusal", {.status = 401, .body = good.body}, true},
    };
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        goToLinks(form);
        EXPECT_TRUE(BrowserShows(form, "document.body.textContent", "Logo of Teas"));
        int row = 0;
        for (const auto& c : cases) {
            replies["TagGen"] = c.reply;
            // Alternates between rows 1 and 0, beginning with 1, so each click changes the
            // selection.
            row = 1 - row;
            form.clickRow("lstLinks", row);
            EXPECT_TRUE(BrowserShows(form, "location.protocol + document.body.textContent",
                                     c.shown ? "http:Buy tea" : "about:"))
                << c.kind;
            EXPECT_TRUE(WaitUntil([&] { return !form.find<WebBrowser>("brwWebBrowser")->Busy(); })) << c.kind;
        }
    });
}

TEST_F(ViduzOdidaWizard, KeepsTheSamplesAddressOutOfTheLog) {
    // A message handler is a plain function pointer, so its lambda can capture nothing and reaches
    // the log only because it is static.
    static QStringList log;
    // The page logs its own address and then calls a function that does not exist, so the address
    // could show up both as text and as the file of the error. Both are recorded.
    replies["TagGen"].body = "<SCRIPT>console.error(location.href); missing()</SCRIPT>";
    const QtMessageHandler usual = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext& where, const QString& text) { log << where.file << text; });
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        goToLinks(form);
        chooseLink(form, 0);
    });
    qInstallMessageHandler(usual);
    EXPECT_THAT(log, testing::Each(testing::Not(Has("data="))));
}

TEST_F(ViduzOdidaWizard, CanBeWalkedByKeyboard) {
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        // The login stays empty. End and Up lead to the site Green and Down to spring, as SM7 and
        // 10 in the request show.
        for (const Qt::Key key :
             {Qt::Key_Return, Qt::Key_End, Qt::Key_Up, Qt::Key_Return, Qt::Key_Down, Qt::Key_Return})
            form.press(key);
        EXPECT_EQ(form.focus(), "lstLinks");
        form.press(Qt::Key_Escape);
        EXPECT_FALSE(form.isOpen());
    });
    EXPECT_THAT(requests, testing::Contains("||LinkList|M1|SM7|10"));
}

TEST_F(ViduzOdidaWizard, ShowsTheWholeHeaderWhateverTheNames) {
    const QString longName = "The Extraordinarily Long-Named International Tea, Coffee and Biscuit Emporium";
    const struct {
        QString merchant, group, title;  // the title of the links' page, where it is known
    } cases[] = {
        {"Teas", "spring", "Choose a Link for Teas"},
        {longName, longName + " and its Summer Selections of Teas from Darjeeling and Assam", ""},
        {QString(200, u'W'), QString(60, u'g') + ' ' + QString(60, u'g'), ""},
        {QString(80, u'茶'), QString(100, u'春'), ""},
    };
    for (const auto& c : cases) {
        // Depends on the body holding Teas, which is why the end of the loop puts it back.
        replies["MerchantList"].body.replace("Teas", c.merchant.toUtf8());
        replies["GroupList"].body.replace("spring", c.group.toUtf8());
        run("ViduzOdidaWizard", [&](FormDriver& form) {
            const auto expectWhole = [&](const QString& page) {
                const auto* title = form.find<QLabel>("Label1(0)");
                const auto* description = form.find<QLabel>("Label1(1)");
                EXPECT_LE(title->sizeHint().width(), title->contentsRect().width()) << page << title->text();
                EXPECT_LE(description->heightForWidth(description->width()), description->height())
                    << page << description->text();
                // A long name may be shortened, so only its first two characters are looked for.
                EXPECT_THAT(title->text(), Has(c.merchant.left(2))) << page;
            };
            goToGroups(form);
            expectWhole("groups");
            form.clickRow("lstGroups", static_cast<int>(form.items("lstGroups").indexOf(c.group)));
            form.next();
            expectWhole("links");
            EXPECT_THAT(form.text("Label1(1)"), Has(c.group.left(2)));
            if (!c.title.isEmpty()) {
                EXPECT_EQ(form.text("Label1(0)"), c.title);
            }
        });
        replies["MerchantList"].body.replace(c.merchant.toUtf8(), "Teas");
        replies["GroupList"].body.replace(c.group.toUtf8(), "spring");
    }
}

TEST_F(ViduzOdidaWizard, TabsThroughTheLoginPageInReadingOrder) {
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        const auto tabOrder = [&] {
            // The present focus and five presses give six entries. The last equals the first when
            // the round is closed.
            QStringList order{form.focus()};
            for (int press = 0; press < 5; ++press) {
                form.press(Qt::Key_Tab);
                order << form.focus();
            }
            return order;
        };
        const auto reading =
            ElementsAre("txtUser", "txtPassword", "cmdCancel", "cmdNext", "lblSignUp", "txtUser");
        EXPECT_THAT(tabOrder(), reading);
        // Once the browser has come in on the next page, and the form is back on this one.
        form.next();
        clickNode(form, "Teas");
        EXPECT_TRUE(BrowserShows(form, "document.body.textContent", "Logo of Teas"));
        form.previous();
        form.find("txtUser")->setFocus();
        EXPECT_THAT(tabOrder(), reading);
    });
}

TEST_F(ViduzOdidaWizard, MovesAndCanBeCancelledWhileTheServerIsSilent) {
    replies["MerchantList"] = {.status = HttpReply::Silence};
    run("ViduzOdidaWizard", [&](FormDriver& form) {
        QImage firstFrame;
        QTimer watching;
        // Runs on every pass of the event loop, as its interval is 0, until the animation differs
        // from the picture taken when the request came in. It stops itself before it presses keys,
        // so that it is not run again meanwhile.
        watching.callOnTimeout([&] {
            if (form.find("anXFer")->grab().toImage() == firstFrame)
                return;
            watching.stop();
            EXPECT_TRUE(form.find("anXFer")->isVisible());
            EXPECT_FALSE(form.isEnabled("cmdPrevious"));
            form.press(Qt::Key_Return);  // once too often
            EXPECT_TRUE(form.isOpen());
            form.click("cmdCancel");
        });
        onRequest = [&] {
            firstFrame = form.find("anXFer")->grab().toImage();
            watching.start();
        };
        // Returns although no reply comes, because the timer cancels the form while next() is
        // still waiting.
        form.next();
        EXPECT_FALSE(form.isOpen());
    });
}

}  // namespace
