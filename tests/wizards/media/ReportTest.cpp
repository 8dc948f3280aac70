/*
 * Tests the text of report requests and the reading of the replies. Requests are built with a
 * fixed time, so the whole line can be compared. Replies are small XML texts, mostly wrapped by
 * Reply(), and go through the readers for merchants, link groups and links. The last tests cover
 * character sets, for replies and for advertisements.
 */
#include "tests/support/Printers.h"
#include "wizards/media/ReportReplies.h"

#include <QScopeGuard>
#include <QStringEncoder>

namespace {

using namespace Qt::StringLiterals;
using testing::ElementsAre;

// Puts the record into an Affiliate element that is the second child of the root. The default ID
// is one that the readers accept.
QByteArray Reply(const QByteArray& record, const QByteArray& id = "5") {
    return "<Any><Other/><Affiliate AffiliateID='" + id + "'>" + record + "</Affiliate></Any>";
}

TEST(ReportRequest, StampsBackwardsAndEscapesOnlyTheBlanksOfItsHeader) {
    const QDateTime now({2001, 12, 3}, {23, 59, 8});
    const AffiliateLogin login{" Ann Lee ", " a&b c "};
    // 23:59:08 is written as seconds, minutes, hours. Blanks at the ends of the login are dropped
    // and inner ones become %20, but the & stays as it is.
    EXPECT_EQ(ReportRequest(login, MerchantList(), now),
              "1|08:59:23%20Dec%2003,%202001|Ann%20Lee|a&b%20c|MerchantList");
    // The fields after the report's name keep their blanks: "4 2" is sent unchanged.
    EXPECT_TRUE(ReportRequest(login, TagGen({"4 2", "7"}, {"311", 9}), now).endsWith("|TagGen|4 2|7|311|9"));
}

TEST(ReportRequest, StampsTheMonthWithTheShortNameOfTheLocale) {
    // The default locale belongs to the whole process. The guard takes the old one before the
    // first change and puts it back however the test ends.
    const auto restore = qScopeGuard([before = QLocale()] { QLocale::setDefault(before); });
    const QDateTime now({2001, 2, 3}, {14, 5, 9});
    const struct {
        QLocale locale;
        QString stamp;
    } cases[] = {
        {QLocale::c(), "09:05:14%20Feb%2003,%202001"},
        {QLocale(QLocale::German, QLocale::Germany), "09:05:14%20Feb.%2003,%202001"},
        {QLocale(QLocale::French, QLocale::France), "09:05:14%20févr.%2003,%202001"},
        {QLocale(QLocale::Arabic, QLocale::Egypt),
         "09:05:14%20فبراير%2003,%202001"},  // its digits are others
    };
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        EXPECT_EQ(ReportRequest({"a", "b"}, MerchantList(), now), "1|" + c.stamp + "|a|b|MerchantList")
            << c.locale.name();
    }
}

TEST(ReportReplies, OfferTheActiveSitesOfTheFourthChildAndOnlyWebAddresses) {
    // Sites come from the merchant's fourth child whatever its name, so site 1 under the third is
    // ignored. Blanks around Active do not matter but its case does, which drops site 8; site 9
    // has no status. Addresses other than web ones come out empty.
    const auto merchants = ReadMerchants(Reply(R"(<Status>inactive</Status>
        <Merchant MerchantID=" 42 "><MerchantLogoURL>file:///etc/passwd</MerchantLogoURL><B/>
            <Sites><Site SiteID="1"><SiteStatus>Active</SiteStatus></Site></Sites>
            <Fourth>
                <Site SiteID=" 7 "><SiteStatus> Active </SiteStatus><SiteURL>javascript:x()</SiteURL></Site>
                <Site SiteID="8"><SiteStatus>active</SiteStatus></Site>
                <Site SiteID="9"/>
                <Site SiteID="2"><SiteName>A</SiteName><SiteStatus>Active</SiteStatus><SiteURL> HTTPS://a.example.com/ </SiteURL></Site>
            </Fourth>
        </Merchant>
        <Merchant><MerchantName>books</MerchantName><MerchantLogoURL> http://b.example.com/b.gif </MerchantLogoURL></Merchant>)"));
    ASSERT_TRUE(merchants);
    QStringList lines;
    for (const Merchant& merchant : *merchants) {
        lines << merchant.name + '|' + merchant.logo.toString();
        for (const MerchantSite& site : merchant.sites)
            lines << QStringList{site.name, site.ref.MerchantID, site.ref.SiteID, site.address.toString()}
                         .join('|');
    }
    // "books" comes before "Merchant 42", although it is second in the reply and capitals sort
    // first by character code. Sites keep the order of the reply, and a missing name is replaced
    // by one made from the ID.
    EXPECT_THAT(lines, ElementsAre("books|http://b.example.com/b.gif", "Merchant 42|", "Site 7|42|7|",
                                   "A|42|2|https://a.example.com/"));
}

TEST(ReportReplies, ReadTheLoginAsAWholeNumber) {
    // IDs are rounded before the check: -1.5 becomes -2 and passes, and 2147483647.4 still fits in
    // 32 bits.
    for (const char* id : {"5", "5.0", " 7 ", "4.6", "-1.5", "2147483647", "-2147483648", "2147483647.4"})
        EXPECT_TRUE(ReadMerchants(Reply("", id))) << id;
    // Refused are -1, also when rounding leads to it as with -1.4, texts that are no number, and
    // values outside 32 bits after rounding. 4294967295 would turn into -1 if it were cut to 32
    // bits.
    for (const char* id : {"-1", "-1.0", "-1.4", "", "five", "nan", "inf", "1e300", "2147483648",
                           "2147483647.5", "-2147483649", "4294967295"}) {
        EXPECT_THAT(ReadMerchants(Reply("", id)).reason(), Has("was not matched")) << id;
        EXPECT_THAT(ReadLinkGroups(Reply("", id)).reason(), Has("was not matched")) << id;
        EXPECT_THAT(ReadLinks(Reply("", id)).reason(), Has("was not matched")) << id;
    }
}

TEST(ReportReplies, ReadTheIdentifiersOfGroupsAndImagesAsWholeNumbersOfALong) {
    // What is no number, or none that a Long holds, is 0: an image of ID 0 is asked for as the text link.
    const struct {
        const char* attribute;
        qint64 id;
    } cases[] = {{"9", 9},          {"9.0", 9},
                 {" 12 ", 12},      {"8.5", 8},
                 {"9.5", 10},       {"1e2", 100},
                 {"-3", -3},        {"", 0},
                 {"nine", 0},       {"nan", 0},
                 {"1e300", 0},      {"-1e300", 0},
                 {"2147483648", 0}, {"2147483647", 2147483647}};
    // Halves go to the even neighbor: 8.5 gives 8 and 9.5 gives 10.
    for (const auto& c : cases) {
        const auto groups = ReadLinkGroups(Reply(QByteArray("<LinkGroups><LinkGroupItem LinkGroupID='") +
                                                 c.attribute + "'>G</LinkGroupItem></LinkGroups>"));
        ASSERT_TRUE(groups) << c.attribute;
        EXPECT_EQ(groups->at(0).LinkGroupID, c.id) << c.attribute;

        const auto links = ReadLinks(Reply(QByteArray("<LinkGroup><Links><Link LinkID='3'><Image ImageID='") +
                                           c.attribute + "'/></Link></Links></LinkGroup>"));
        // Both the result and the value inside it can be empty, so both are checked before the
        // list is used.
        ASSERT_TRUE(links && *links) << c.attribute;
        // The link's image is the second entry of the list, hence index 1.
        EXPECT_EQ((*links)->at(1).ref.ImageID, c.id) << c.attribute;
    }
}

}  // namespace

namespace {

/// The merchant's name in one character set, declared in the reply itself, in its header, in both or in
/// neither.
TEST(ReportReplies, ReadEachReplyInTheCharacterSetThatItNames) {
    const QString name = u"茶の店 Чай"_s;
    const auto encoded = [&](const char* charset) { return QByteArray(QStringEncoder(charset)(name)); };
    // In the last case the single byte E9 is not valid UTF-8 despite the declaration; it is read
    // as é, as in Latin-1, and the name is not lost.
    const struct {
        QByteArray declaration, body, header;
        QString merchant;
    } cases[] = {
        {"<?xml version='1.0' encoding='Shift_JIS'?>", QByteArray(QStringEncoder("Shift_JIS")(u"茶の店"_s)),
         "", u"茶の店"_s},
        {R"(<?xml version="1.0" encoding="KOI8-R" ?>)", QByteArray(QStringEncoder("KOI8-R")(u"Чай"_s)), "",
         u"Чай"_s},
        // The header wins over the declaration.
        {"<?xml version='1.0' encoding='ISO-8859-1'?>", QByteArray(QStringEncoder("Windows-1251")(u"Чай"_s)),
         "windows-1251", u"Чай"_s},
        {"", encoded("UTF-8"), "", name},
        {"<?xml version='1.0' encoding='UTF-8'?>", "\xE9", "", u"é"_s},
    };
    for (const auto& c : cases) {
        // An XML declaration counts only at the very start, so it goes in front of the root
        // element.
        const QByteArray reply =
            c.declaration + Reply("<Merchant><MerchantName>" + c.body + "</MerchantName></Merchant>");
        const auto merchants = ReadMerchants(reply, c.header);
        ASSERT_TRUE(merchants) << c.declaration.toStdString();
        EXPECT_EQ(merchants->empty() ? QString() : merchants->front().name, c.merchant)
            << c.declaration.toStdString();
    }
    // An encoding that nothing reads makes a reply that lists nothing.
    EXPECT_TRUE(
        ReadMerchants("<?xml version='1.0' encoding='x-none'?>" + Reply("<Merchant/>")).valueOr({}).empty());
}

TEST(ReportReplies, InsertAnAdvertisementInItsCharacterSetAndOnlyIfItIsText) {
    const QString ad = u"<A HREF=x>お茶 Чай</A>"_s;
    // The explicit length of 16 keeps the zero bytes of the second PNG; a plain literal would end
    // at the first one. With no type given, only the content can show that it is not text.
    const struct {
        QByteArray body, type;
        QString text;  // empty when refused
    } cases[] = {
        {QByteArray(QStringEncoder("Shift_JIS")(u"<A HREF=x>お茶</A>"_s)), "text/html; charset=Shift_JIS",
         u"<A HREF=x>お茶</A>"_s},
        {QByteArray(QStringEncoder("KOI8-R")(u"<A>Чай</A>"_s)), "text/html;charset=\"koi8-r\"",
         u"<A>Чай</A>"_s},
        {ad.toUtf8(), "text/html", ad},
        {ad.toUtf8(), "", ad},
        {"\xEF\xBB\xBF" + ad.toUtf8(), "text/html; charset=KOI8-R", ad},  // the mark wins
        // Latin-1 as a browser reads it.
        {"<A>\x80 5</A>", "text/html; charset=ISO-8859-1", u"<A>€ 5</A>"_s},
        {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", "image/png", ""},
        {QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), "", ""},
        {"<A>x</A>", "text/html; charset=x-unknown", ""},
    };
    for (const auto& c : cases) {
        const auto text = AdvertisementText({c.body, c.type});
        // The text comes wrapped in HTML comments. This cuts out what lies between the end of the
        // first comment and the one that starts with End.
        EXPECT_EQ(text ? text->section("-->\r\n", 1, 1).section("<!-- End", 0, 0) : QString(), c.text)
            << c.type.toStdString();
        // A reason must be present exactly when the advertisement is refused.
        EXPECT_EQ(text.reason().isEmpty(), !c.text.isEmpty()) << c.type.toStdString();
    }
}

}  // namespace
