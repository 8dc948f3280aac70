#include "wizards/page/MetaTags.h"

#include "core/StartTag.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Text.h"

#include <QLocale>

namespace {
constexpr int EasternStandardOffsetSeconds = -5 * 60 * 60;
}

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
    const int tenths = RoundHalfEven(LeadingNumber(QString(duration).replace(u',', u'.')) * 10);
    const QString seconds = QString::number(tenths / 10.0, 'f', 1);
    return MetaTag({}, event,
                   effect == 0
                       ? QString("blendTrans(Duration=%1)").arg(seconds)
                       : QString("revealTrans(Duration=%1,Transition=%2)").arg(seconds).arg(effect - 1));
}
