#include "platform/com/Picture.h"

#include "platform/com/DispatchTable.h"
#include "platform/com/LateBound.h"
#include "platform/utility/Files.h"

#include <QBuffer>
#include <QImageReader>

DispatchPtr LoadPicture(const QString& path) {
    const auto bytes = ReadFile(path);
    if (!bytes)
        return {};
    return MakeDispatch({
        {"Width", [path] { return QImageReader(path).size().width(); }},
        {"Height", [path] { return QImageReader(path).size().height(); }},
        {"Data", [data = *bytes] { return QString::fromLatin1(data.toBase64()); }},
    });
}

QIcon PictureToIcon(const DispatchPtr& picture) {
    QByteArray bytes =
        QByteArray::fromBase64(LateBound(picture).get<QString>(u"Data").valueOr({}).toLatin1());
    if (bytes.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QIcon icon;
    if (reader.format() == "svg") {
        // Drawn for each size that lists and toolbars ask for, at single and double scale.
        for (const int side : {16, 32, 64}) {
            reader.setScaledSize({side, side});
            icon.addPixmap(QPixmap::fromImageReader(&reader));
        }
        return icon;
    }
    for (int image = 0; image == 0 || reader.jumpToImage(image); ++image)
        icon.addPixmap(QPixmap::fromImageReader(&reader));
    return icon;
}
