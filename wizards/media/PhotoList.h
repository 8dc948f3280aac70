#pragma once

#include "wizards/media/PhotoScan.h"

#include <QTreeWidget>

/// The pictures of an album, a row for each. Those that are selected go on the page.
class PhotoList : public QTreeWidget {
public:
    PhotoList();

    /// In its place by name.
    void addPhoto(const Photo& photo);
    /// The first is current, and all are selected.
    void chooseAll();
    std::vector<Photo> selectedPhotos() const;

    std::optional<Photo> currentPhoto() const;
    void setCurrentDescription(const QString& description);
    /// Down by so many places, or up when negative, unless that leads out of the list. The row is selected.
    void moveCurrent(int places);
};
