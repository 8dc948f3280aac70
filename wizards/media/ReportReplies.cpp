/*
 * Turns what the report server sends back into the lists the user picks from and into markup for
 * the page. The three list readers each load the reply into a document of their own through
 * AffiliateRecord(), which also makes an unmatched account a failure, and then walk the record it
 * returns. AdvertisementText() reads no XML: it judges the reply by its media type, decodes the
 * body and wraps it in comments.
 */
#include "wizards/media/ReportReplies.h"

#include "platform/utility/Encoding.h"
#include "platform/utility/Text.h"
#include "platform/xml/NVXmlDocument.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr size_t SitesPosition = 3;  // among a merchant's children, whatever its name
constexpr qint64 NoAffiliate = -1;
constexpr qsizetype LongestLinkName = 250;

std::vector<NVXmlElement> ChildrenNamed(const NVXmlElement& parent, const QString& name) {
    std::vector<NVXmlElement> children = parent.Children();
    std::erase_if(children, [&](const NVXmlElement& child) { return child.Name() != name; });
    return children;
}

// The fallback stands in for a missing child only; a child that is there gives its own text, even
// an empty one.
QString ChildText(const NVXmlElement& parent, const QString& name, const QString& fallback = {}) {
    const NVXmlElement child = parent.FindChild(name);
    return child ? child.Text() : fallback;
}

QUrl WebAddress(const QString& text) {
    const QUrl address(text.trimmed());
    return address.isValid() && (address.scheme() == "http" || address.scheme() == "https") ? address
                                                                                            : QUrl();
}

/// The whole number nearest to what the text spells, a half going to the even one, where a Long holds it.
std::optional<qint64> WholeNumber(const QString& text) {
    bool isNumber = false;
    const double number = std::nearbyint(text.toDouble(&isNumber));
    // Rounding comes first, so "2147483647.4" still fits and "2147483647.5" does not. The range
    // test is negated because "nan" parses as a number but fails both comparisons.
    if (!isNumber ||
        !(number >= std::numeric_limits<qint32>::min() && number <= std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return static_cast<qint64>(number);
}

/// What no number gives is 0.
qint64 Identifier(const NVXmlElement& element, const QString& attribute) {
    return WholeNumber(element.Attribute(attribute)).value_or(0);
}

// The sort is stable, so items whose names differ only in case keep the reply's order.
template <class Named>
void SortByName(std::vector<Named>& items) {
    std::ranges::stable_sort(items, [](const Named& one, const Named& other) {
        return one.name.compare(other.name, Qt::CaseInsensitive) < 0;
    });
}

/// The null element when the reply holds no record.
Result<NVXmlElement> AffiliateRecord(NVXmlDocument& document, QByteArrayView reply, QByteArrayView charset) {
    // A reply that does not load gives a null record, which is passed on as a success; only a
    // record that is there can be refused. The document is the caller's and so outlives the
    // element returned.
    const NVXmlElement record =
        document.LoadXml(reply, charset) ? document.Root().FindChild("Affiliate") : NVXmlElement();
    const std::optional<qint64> id = WholeNumber(record.Attribute("AffiliateID"));
    if (record && (!id || *id == NoAffiliate))
        return Failure{"Your login information was not matched to a valid Affiliate account.  Please verify "
                       "that you entered the correct login information on the previous screen."};
    return record;
}

// Ids stay text, so "007" goes back to the server with its zeros; without a name, that merchant is
// listed as "Merchant 007".
Merchant ReadMerchant(const NVXmlElement& element) {
    const QString merchantId = Trim(element.Attribute("MerchantID"));
    Merchant merchant{.name = ChildText(element, "MerchantName", "Merchant " + merchantId),
                      .logo = WebAddress(ChildText(element, "MerchantLogoURL"))};
    // The parent of the sites is found by its place, so the order of a merchant's children counts
    // here. A site is kept only if its trimmed status is exactly "Active".
    for (const NVXmlElement& site : ChildrenNamed(element.Child(SitesPosition), "Site")) {
        const QString siteId = Trim(site.Attribute("SiteID"));
        if (Trim(ChildText(site, "SiteStatus")) == "Active")
            merchant.sites.push_back({.ref = {merchantId, siteId},
                                      .name = ChildText(site, "SiteName", "Site " + siteId),
                                      .address = WebAddress(ChildText(site, "SiteURL"))});
    }
    return merchant;
}

// A link with two images adds three items: the text form first, its ImageID left at 0, then the
// images in the reply's order.
void AddLinkItems(std::vector<LinkItem>& items, const NVXmlElement& link) {
    const QString linkId = Trim(link.Attribute("LinkID"));
    // Each banner repeats the name, which could blow a small reply up to any size.
    const QString name = ChildText(link, "LinkName", "Link " + linkId).left(LongestLinkName);
    items.push_back({{linkId}, name + " (Text Link)"});
    // The three texts are filled in together, so a "%2" within a link's name stays as it is.
    for (const NVXmlElement& image : ChildrenNamed(link, "Image"))
        items.push_back(
            {{linkId, Identifier(image, "ImageID")},
             QString("%1 (Image %2x%3)")
                 .arg(name, ChildText(image, "ImageWidth", "?"), ChildText(image, "ImageHeight", "?"))});
}

}  // namespace

Result<std::vector<Merchant>> ReadMerchants(QByteArrayView reply, QByteArrayView charset) {
    NVXmlDocument document;
    const auto record = AffiliateRecord(document, reply, charset);
    if (!record)
        return record.failure();
    if (ChildText(*record, "Status") == "Inactive")
        return Failure{
            "Your account is marked as inactive.  Please contact BeFree to reactivate your account."};

    std::vector<Merchant> merchants;
    std::ranges::transform(ChildrenNamed(*record, "Merchant"), std::back_inserter(merchants), ReadMerchant);
    // Only the merchants are sorted; the sites of each stay in the reply's order.
    SortByName(merchants);
    return merchants;
}

Result<std::vector<LinkGroup>> ReadLinkGroups(QByteArrayView reply, QByteArrayView charset) {
    NVXmlDocument document;
    const auto record = AffiliateRecord(document, reply, charset);
    if (!record)
        return record.failure();

    std::vector<LinkGroup> groups;
    for (const NVXmlElement& item : ChildrenNamed(record->FindChild("LinkGroups"), "LinkGroupItem"))
        groups.push_back({Identifier(item, "LinkGroupID"), item.Text()});
    SortByName(groups);
    return groups;
}

Result<std::optional<std::vector<LinkItem>>> ReadLinks(QByteArrayView reply, QByteArrayView charset) {
    NVXmlDocument document;
    const auto record = AffiliateRecord(document, reply, charset);
    if (!record)
        return record.failure();
    // A missing group is a success that holds nothing, while a group without links gives an empty
    // list, so the caller can tell the two apart.
    const NVXmlElement group = record->FindChild("LinkGroup");
    if (!group)
        return std::nullopt;

    std::vector<LinkItem> items;
    for (const NVXmlElement& link : ChildrenNamed(group.FindChild("Links"), "Link"))
        AddLinkItems(items, link);
    return items;
}

Result<QString> AdvertisementText(const WebReply& reply) {
    // What a browser shows as a page; no type at all leaves it to the bytes.
    const QByteArray type = reply.mediaType();
    const bool isText = type.isEmpty() || type.startsWith("text/") || type.endsWith("+xml") ||
                        type == "application/xml" || type == "application/javascript";
    // A browser reads these names as Windows-1252, and so the sample shows the advertisement.
    static const QByteArrayList ReadAsAnsi = {"iso-8859-1", "iso8859-1", "latin1", "l1", "us-ascii", "ascii"};
    // The two sets differ in the bytes 0x80 to 0x9F: 0x93 is a curly quote in Windows-1252 but a
    // control character in ISO-8859-1.
    const QByteArray charset =
        ReadAsAnsi.contains(reply.charset().toLower()) ? QByteArray("windows-1252") : reply.charset();
    const std::optional<QString> text = isText ? DecodeNamedText(reply.body, charset) : std::nullopt;
    // A text type that will not decode is blamed on its character set. A type such as image/gif is
    // not decoded at all and is refused by the next test, which names the type.
    if (isText && !text)
        return Failure{QString("The advertisement is in a character set, %1, that cannot be read.")
                           .arg(QString::fromLatin1(reply.charset()))};
    // A reply without a type counts as text above, so a U+0000 is what gives it away here, and the
    // message then says "binary data".
    if (!text || text->contains(QChar(0)))
        return Failure{QString("The advertisement that came is no text (%1), so it was not inserted.")
                           .arg(type.isEmpty() ? QString("binary data") : QString::fromLatin1(type))};
    return CrLf + "<!-- Start of advertisement inserted by Hexlume ViduzOdida Wizard -->" + CrLf + *text +
           "<!-- End of advertisement inserted by Hexlume ViduzOdida Wizard -->" + CrLf;
}
