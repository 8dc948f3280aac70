#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

struct Photo {
    QString fileName;
    QSize size;           // as a browser shows it; 0 x 0 when the file cannot be read
    QString description;  // markup, unless it is still the file's name
};

/// The order of an album's list: by the name that it shows, without the blanks around it, regardless of case.
bool ListedBefore(const Photo& one, const Photo& other);

/// The GIF and JPEG files of a folder in the list's order, each put in its place as the scan comes to it.
/// Only their headers are read.
/// `visit` is told the name of every entry, picture or not, and ends the scan by returning false;
/// `found` is given each picture as the scan comes to it.
std::vector<Photo> ScanImageFolder(const QString& folder,
                                   const std::function<bool(const QString& name)>& visit,
                                   const std::function<void(const Photo&)>& found = {});

/// The GIF and JPEG files of a folder whose names are no valid UTF-8, as the list would show them, in its
/// order. Qt's listing passes over such names, and no path of the program or its host can name them again,
/// so a scan leaves them out and the user is told.
QStringList PicturesWithoutUtf8Names(const QString& folder);
