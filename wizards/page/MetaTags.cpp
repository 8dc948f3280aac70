#include "wizards/page/MetaTags.h"

#include "core/StartTag.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Text.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr int EasternStandardOffsetSeconds = -5 * 60 * 60;

/// The number with one decimal, a half going away from zero, as the duration's pattern "#0.0" wants, and
/// not to the even digit as elsewhere. The decimal digits are rounded, not the binary value: 0.05 and 1.25
/// are halves as typed, but 0.05 is a little more than that in binary and 0.15 a little less.
QString WithOneDecimal(double value) {
    if (!std::isfinite(value))
        return "0.0";
    // The shortest digits that read back as the value are those that were typed.
    const QString digits = QString::number(std::abs(value), 'f', QLocale::FloatingPointShortest);
    const qsizetype point = digits.indexOf(u'.');
    const QString fraction = (point < 0 ? QString() : digits.mid(point + 1)) + "00";
    QString tenths = (point < 0 ? digits : digits.first(point)) + fraction[0];
    if (fraction[1] >= u'5') {
        qsizetype index = tenths.size() - 1;
        for (; index >= 0 && tenths[index] == u'9'; --index)
            tenths[index] = u'0';
        if (index < 0)
            tenths.prepend(u'1');
        else
            tenths[index] = QChar(tenths[index].unicode() + 1);
    }
    const bool zero = tenths.count(u'0') == tenths.size();
    return (value < 0 && !zero ? "-" : "") + tenths.chopped(1) + u'.' + tenths.back();
}

}  // namespace

QString MetaTag(const QString& name, const QString& httpEquiv, const QString& content) {
    return StartTag("META")
        .quoted("NAME", name)
        .quoted("HTTP-EQUIV", httpEquiv)
        .always("CONTENT", TrimView(content))
        .text();
}

QString RefreshTag(const QString& delay, const QString& url) {
    return MetaTag({}, "Refresh", IsBlank(url) ? delay : Trim(delay) + "; URL=" + Trim(url));
}

QString ExpirationTag(const QDateTime& now, std::optional<int> days) {
    if (!days)
        return MetaTag("expires", {}, {});
    const QDateTime expiry = now.toOffsetFromUtc(EasternStandardOffsetSeconds).addDays(*days);
    return MetaTag("expires", {}, QLocale::c().toString(expiry, "ddd, dd MMM yyyy HH:mm:ss 'EST'"));
}

QStringList TransitionEffects() {
    // clang-format off
    return {"Blend",
            "Box in", "Box out", "Circle in", "Circle out",
            "Wipe up", "Wipe down", "Wipe right", "Wipe left",
            "Vertical blinds", "Horizontal blinds", "Checkerboard across", "Checkerboard down", "Random dissolve",
            "Split vertical in", "Split vertical out", "Split horizontal in", "Split horizontal out",
            "Strips left down", "Strips left up", "Strips right down", "Strips right up",
            "Random bars horizontal", "Random bars vertical", "Random"};
    // clang-format on
}

QString TransitionTag(const QString& event, int effect, const QString& duration) {
    // A decimal comma is understood, but never written: it would split the filter's arguments.
    const QString seconds = WithOneDecimal(LeadingNumber(QString(duration).replace(u',', u'.')));
    return MetaTag({}, event,
                   effect == 0
                       ? QString("blendTrans(Duration=%1)").arg(seconds)
                       : QString("revealTrans(Duration=%1,Transition=%2)").arg(seconds).arg(effect - 1));
}
