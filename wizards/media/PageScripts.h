#pragma once

// The Script wizard's nine scripts. Every text is taken as the user typed it.

#include "platform/utility/Colors.h"
#include "wizards/media/PageInsertion.h"

#include <QStringList>

struct MenuLink {
    QString description;
    QString url;
};

PageInsertion BackgroundFadeScript(ColorValue start, ColorValue end);
PageInsertion MessageBoxScript(const QString& message);
PageInsertion StatusBarScrollScript(const QString& message);
PageInsertion TextBoxScrollScript(const QString& message);
PageInsertion TextClockScript();

/// From 1 to 9999, at random. It keeps the names of one changing image apart from those of another in the
/// page.
int NewImageNumber();
PageInsertion ChangingImageScript(int number, const QString& outImage, const QString& overImage,
                                  const QString& link);
PageInsertion DropDownMenuScript(const std::vector<MenuLink>& links);

/// A number of seconds that a script can wait.
bool IsUsableDelay(const QString& delay);
PageInsertion RotatingImagesScript(const QStringList& images, const QString& delay);
PageInsertion SlideShowScript(const QStringList& messages, const QString& delay, const QString& targetPage);
