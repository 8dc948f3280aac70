#pragma once

#include "wizards/media/PhotoScan.h"

#include <span>

struct AlbumChoices {
    QString title;
    QString pagePath;
    QString imagesFolder;
    int columns = 1;  // at least 1
    bool withDescriptions = true;
};

/// How many of the widest picture fit side by side on a page.
int RecommendedColumns(std::span<const Photo> photos);

/// The page, without a line end after its last line.
QString BuildPhotoAlbumPage(std::span<const Photo> photos, const AlbumChoices& choices);
