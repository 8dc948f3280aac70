#include "wizards/media/PhotoScan.h"

#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QDirIterator>
#include <QImageReader>

#include <algorithm>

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
    return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size.transposed()
                                                                                     : size;
}

}  // namespace

bool ListedBefore(const Photo& one, const Photo& other) {
    const int order = one.fileName.compare(other.fileName, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : one.fileName < other.fileName;
}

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
            photos.push_back({name, PictureSize(entry), Trim(name)});
            if (found)
                found(photos.back());
        }
    }
    std::ranges::sort(photos, ListedBefore);
    return photos;
}
