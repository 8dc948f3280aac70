#pragma once

#include "platform/com/Automation.h"

#include <QIcon>

enum class PictureKind { Icon = 1, Cursor = 2 };

/// The standard picture dispatch interface, which the type library names as the type of a picture.
struct IPictureDisp : IDispatch {
    static constexpr GUID Id{0x7BF80981, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

protected:
    ~IPictureDisp() = default;
};

/// The standard picture types that `Type` answers.
enum class PictureType { Icon = 3 };

/// An icon picture of the image file at `path`, or null when there is no such file. It needs no display.
/// It answers the standard picture properties at their standard DISPIDs: Handle (0) and hPal (2), both 0,
/// as there is no window-system handle; Type (3), a short as the standard picture's is; and Width (4) and
/// Height (5) of its first image, in HIMETRIC. Data, of our own, is the file's bytes in base 64.
DispatchPtr LoadPicture(const QString& path);

/// Every image of a picture object; a null icon for anything else.
QIcon PictureToIcon(const DispatchPtr& picture);
