#pragma once

// Each function gives one META element. What the user typed is trimmed.

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

inline constexpr int MaxKeywordsLength = 1000;
inline constexpr int MaxDescriptionLength = 200;

/// A blank name or HTTP-EQUIV is left out; the content never is.
QString MetaTag(const QString& name, const QString& httpEquiv, const QString& content);

QString RefreshTag(const QString& delay, const QString& url);

struct Lifetime {
    const char* text;
    int days;
};
inline constexpr std::array Lifetimes{
    Lifetime{"1 Week", 7},   Lifetime{"30 Days", 30},  Lifetime{"90 Days", 90},  Lifetime{"180 Days", 180},
    Lifetime{"1 Year", 365}, Lifetime{"2 Years", 730}, Lifetime{"3 Years", 1095}};

/// Without a number of days the content is empty.
QString ExpirationTag(const QDateTime& now, std::optional<int> days);

/// The first is the blend; the others are the reveal transitions from number 0 on.
QStringList TransitionEffects();
QString TransitionTag(const QString& event, int effect, const QString& duration);
