/*
 * Finds the GIF and JPEG files directly in a folder and gives them an order by name.
 * ScanImageFolder() reports progress through its callbacks and returns sorted photos, while
 * PicturesWithoutUtf8Names() reads the same kind of folder as raw bytes to list pictures whose
 * names are not valid UTF-8. ListedBefore() is the order for both.
 */
#include "wizards/media/PhotoScan.h"

#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace {

bool HasPictureExtension(const QString& name) {
    static const QStringList extensions{"gif", "jpg", "jpeg"};
    return extensions.contains(GetFileExtension(Trim(name)), Qt::CaseInsensitive);
}

QSize PictureSize(const QFileInfo& file) {
    if (!file.isFile())  // opening a pipe would wait for ever
        return {0, 0};
    QImageReader reader(file.filePath());
    const QSize size = reader.size();
    if (!size.isValid())
        return {0, 0};
    // The flag is part of each transformation that includes a quarter turn, 270 degrees too. A
    // picture stored as 4000x3000 and turned is thus reported as 3000x4000.
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed()
                                                                                     : size;
}

}  // namespace

// A strict order that ties only for identical names, as sorting and searching by halving require.
// "A.jpg" comes before "a.jpg" by the exact comparison, and "a.jpg" before the same name with a
// trailing blank by the untrimmed one.
bool ListedBefore(const Photo& one, const Photo& other) {
    // By the name as the list shows it; names that differ only in blanks or case keep one order still.
    const QStringView shown = TrimView(one.fileName);
    const QStringView otherShown = TrimView(other.fileName);
    const int order = shown.compare(otherShown, Qt::CaseInsensitive);
    if (order != 0)
        return order < 0;
    const int exactOrder = shown.compare(otherShown);
    return exactOrder != 0 ? exactOrder < 0 : one.fileName < other.fileName;
}

// visit is asked about every entry reached, folders and other files included, before its size is
// read; false ends the scan with the photos found so far. found gets the photos in the order of
// the directory, not sorted, and may be empty.
std::vector<Photo> ScanImageFolder(const QString& folder, const std::function<bool(const QString&)>& visit,
                                   const std::function<void(const Photo&)>& found) {
    std::vector<Photo> photos;
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        const QString name = entry.fileName();
        if (!visit(name))
            break;
        if (HasPictureExtension(name) && !entry.isDir()) {
            const Photo photo{name, PictureSize(entry), Trim(name)};
            photos.insert(std::ranges::upper_bound(photos, photo, ListedBefore), photo);
            if (found)
                found(photo);
        }
    }
    return photos;
}

QStringList PicturesWithoutUtf8Names(const QString& folder) {
    const QByteArray folderBytes = QFile::encodeName(folder);
    // Closes the directory on every return; a null pointer is not passed to closedir.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folderBytes.constData()), closedir);
    if (!entries)
        return {};
    QStringList names;
    while (const dirent* entry = readdir(entries.get())) {
        const QByteArray bytes(entry->d_name);
        // Invalid sequences become U+FFFD, so that the name no longer gives its bytes back.
        const QString shown = QString::fromUtf8(bytes);
        struct stat status {};
        // A name that survives the round trip is valid UTF-8 and is passed over. The stat call
        // comes last, as it goes to the disk; it follows links, so a link to a folder is left out,
        // as is a broken one.
        if (shown.toUtf8() == bytes || !HasPictureExtension(shown) ||
            stat((folderBytes + '/' + bytes).constData(), &status) != 0 || S_ISDIR(status.st_mode))
            continue;
        names << shown;
    }
    std::ranges::sort(names, [](const QString& one, const QString& other) {
        return ListedBefore({.fileName = one}, {.fileName = other});
    });
    return names;
}
