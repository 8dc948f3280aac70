#pragma once

#include "platform/com/LateBound.h"

#include <QHash>
#include <QIcon>

/// An image-list object for the image files of a folder, each under its name without the extension.
/// Its members are IndexOf(key), which ignores case and gives -1 for an unknown key, and Picture(index).
DispatchPtr MakeImageList(const QString& folder);

/// The pictures of an image-list object, by key.
class NVImageList {
public:
    explicit NVImageList(DispatchPtr list) : m_list(std::move(list)) {}

    /// A null icon when the list has none of that key.
    QIcon icon(const QString& key) const;

private:
    LateBound m_list;
    mutable QHash<QString, QIcon> m_icons;
};
