#pragma once

#include "platform/com/Automation.h"

#include <QIcon>

enum class PictureKind { Icon = 1, Cursor = 2 };

/// A picture object for the image file at `path`, or null when there is no such file. It needs no display.
/// Its members are Width and Height, in pixels, and Data, the file's bytes in base 64.
DispatchPtr LoadPicture(const QString& path);

/// Every image of a picture object; a null icon for anything else.
QIcon PictureToIcon(const DispatchPtr& picture);
