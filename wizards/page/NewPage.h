#pragma once

#include "platform/utility/Colors.h"

#include <optional>

/// As typed. What is blank, and a colour that is not given, is left out of the page.
struct PageChoices {
    QString title;
    QString background;
    QString leftMargin;
    QString topMargin;
    std::optional<ColorValue> backgroundColor;
    std::optional<ColorValue> textColor;
    std::optional<ColorValue> linkColor;
    std::optional<ColorValue> visitedLinkColor;
    std::optional<ColorValue> activeLinkColor;
    QString documentType;
    QString description;
    QString keywords;
    QString refreshSeconds;
    QString refreshUrl;
};

QString BuildNewPage(const PageChoices& page);
