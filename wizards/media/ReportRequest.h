#pragma once

// What is sent to the affiliate network's report server. A request holds the password, and its URL
// can be replayed: neither belongs in a message or a log.

#include "platform/utility/Result.h"

#include <QDateTime>
#include <QStringList>

struct ReportServer {
    QString host;  // it may name a port
    QString key;
};

struct AffiliateLogin {
    QString user;
    QString password;
};

struct SiteRef {
    QString MerchantID;
    QString SiteID;
};

struct LinkRef {
    QString LinkID;
    qint64 ImageID = 0;  // 0 for the text link
};

/// The command word and its arguments.
using ReportCommand = QStringList;

ReportCommand MerchantList();
ReportCommand GroupList(const SiteRef& site);
ReportCommand LinkList(const SiteRef& site, qint64 linkGroupId);
ReportCommand TagGen(const SiteRef& site, const LinkRef& link);

/// Fails for a login that a request cannot carry.
Status CheckLogin(const AffiliateLogin& login);

/// The plain text of a request.
QString ReportRequest(const AffiliateLogin& login, const ReportCommand& command, const QDateTime& now);
/// The address that carries the request, stamped with the present time and encrypted.
Result<QString> ReportUrl(const ReportServer& server, const AffiliateLogin& login,
                          const ReportCommand& command);

QString SignUpUrl(const QString& host);
