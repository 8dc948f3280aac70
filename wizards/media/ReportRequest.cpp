/*
 * Puts together the addresses that ask the report server for its lists and markup. A command
 * function gives the command word with its arguments, ReportRequest() sets the stamped login
 * before it with "|" between the fields, and ReportUrl() encrypts the whole and places it in the
 * address. ReportUrl() does not check the login, so CheckLogin() has to come first.
 */
#include "wizards/media/ReportRequest.h"

#include "platform/net/EncDec.h"
#include "platform/utility/Text.h"

#include <QLocale>

namespace {
constexpr char VendorCode[] = "NORVANE";
constexpr QChar FieldSeparator = u'|';
}  // namespace

ReportCommand MerchantList() { return {"MerchantList"}; }

ReportCommand GroupList(const SiteRef& site) { return {"GroupList", site.MerchantID, site.SiteID}; }

ReportCommand LinkList(const SiteRef& site, qint64 linkGroupId) {
    return {"LinkList", site.MerchantID, site.SiteID, QString::number(linkGroupId)};
}

ReportCommand TagGen(const SiteRef& site, const LinkRef& link) {
    ReportCommand command{"TagGen", site.MerchantID, site.SiteID, link.LinkID};
    // With ImageID 7 the request ends in "|7"; for a text link it stops at the LinkID.
    if (link.ImageID > 0)
        command << QString::number(link.ImageID);
    return command;
}

// A "|" in either text would move every field after it one place on.
Status CheckLogin(const AffiliateLogin& login) {
    if (login.user.contains(FieldSeparator))
        return Failure{"The user name cannot contain the character \"|\"."};
    if (login.password.contains(FieldSeparator))
        return Failure{"The password cannot contain the character \"|\"."};
    return {};
}

QString ReportRequest(const AffiliateLogin& login, const ReportCommand& command, const QDateTime& now) {
    // The seconds do come first. The month's short name is the locale's, as the server expects, and the
    // digits are plain whatever the locale writes. Blanks are escaped in these fields only, not in the
    // arguments.
    const QString stamp = QLocale::c().toString(now, u"ss:mm:HH ") +
                          QLocale().monthName(now.date().month(), QLocale::ShortFormat) +
                          QLocale::c().toString(now, u" dd, yyyy");
    const QStringList header{"1", stamp, Trim(login.user), Trim(login.password)};
    // The blanks must be replaced before the command is joined on: user "ann lee" becomes
    // "ann%20lee", and the arguments are not touched.
    return header.join(FieldSeparator).replace(u' ', "%20") + FieldSeparator + command.join(FieldSeparator);
}

Result<QString> ReportUrl(const ReportServer& server, const AffiliateLogin& login,
                          const ReportCommand& command) {
    const auto data = EncryptString(ReportRequest(login, command, QDateTime::currentDateTime()), server.key);
    if (!data)
        return data.failure();
    // All three are filled in together, so a "%" in the host or the data is not taken for a place
    // marker.
    return QString("http://%1/networks/affiliates/xml_gen?vendor=%2&data=%3")
        .arg(server.host, VendorCode, *data);
}

QString SignUpUrl(const QString& host) {
    return QString("http://%1/networks/affiliates/bf_fast_app?referral_field_key=%2").arg(host, VendorCode);
}
