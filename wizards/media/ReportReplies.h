#pragma once

// The report server's lists. A failure is the server's refusal of the account;
// a reply that cannot be understood just lists nothing.

#include "platform/net/NVInternetSession.h"
#include "wizards/media/ReportRequest.h"

#include <QUrl>

#include <vector>

struct MerchantSite {
    SiteRef ref;
    QString name;
    QUrl address;  // empty unless it is http or https
};

struct Merchant {
    QString name;
    QUrl logo;                        // empty unless it is http or https
    std::vector<MerchantSite> sites;  // the active ones
};

struct LinkGroup {
    qint64 LinkGroupID = 0;
    QString name;
};

/// A link's text form, or one of its banners.
struct LinkItem {
    LinkRef ref;
    QString name;
};

// Each reply is read in the character set that its Content-Type names, `charset`, or else its XML
// declaration.

/// In the order of their names.
Result<std::vector<Merchant>> ReadMerchants(QByteArrayView reply, QByteArrayView charset = {});
/// In the order of their names.
Result<std::vector<LinkGroup>> ReadLinkGroups(QByteArrayView reply, QByteArrayView charset = {});
/// Nothing when the reply does not hold the group at all.
Result<std::optional<std::vector<LinkItem>>> ReadLinks(QByteArrayView reply, QByteArrayView charset = {});

/// The markup of a TagGen reply, in the character set that its Content-Type names, between the comments
/// that mark it in the page. A reply that is no text (a picture, say, or a text of its own holding U+0000)
/// is refused.
Result<QString> AdvertisementText(const WebReply& reply);
