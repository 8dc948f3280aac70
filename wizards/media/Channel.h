#pragma once

// The two kinds of channel. Every text is taken as the user typed it, and trimmed.

#include "wizards/media/PageInsertion.h"

#include <QDate>

struct ChannelPage {
    QString url;
    QString title;
    QString abstract;
};

struct ExplorerChannel {
    ChannelPage mainPage;
    QString iconUrl;
    QString imageUrl;
    QString wideImageUrl;
    QString level;
    double intervalDays = 0;
    double earliestHour = 0;
    double latestHour = 0;
    std::vector<ChannelPage> items;
};

/// The document in the Channel Definition Format.
QString BuildChannelDefinition(const ExplorerChannel& channel, QDate startDate);

struct NetCasterChannel {
    ChannelPage mainPage;
    double depth = 0;
    double cacheKilobytes = 0;
    double intervalMinutes = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    QString mode;
};

inline constexpr char SubscriptionLink[] =
    R"html(<A HREF="#" onClick="subscribe();">Add MyChannel Channel to NetCaster</A>)html";

/// The subscription script, and the link that runs it.
PageInsertion NetCasterScript(const NetCasterChannel& channel);
