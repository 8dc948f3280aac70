#include "platform/com/Picture.h"

#include "platform/com/DispatchTable.h"
#include "platform/com/LateBound.h"
#include "platform/utility/Files.h"

#include <QBuffer>
#include <QImageReader>

namespace {

constexpr DISPID DataId = 100;  // of our own, beyond the standard members

/// Pixels of a screen of 96 dots per inch in hundredths of a millimetre, rounded as the platform does.
int Himetric(int pixels) { return pixels > 0 ? qRound(pixels * 2540.0 / 96) : 0; }

}  // namespace

DispatchPtr LoadPicture(const QString& path) {
    const auto bytes = ReadFile(path);
    if (!bytes)
        return {};
    // The size is read only when it is asked for: most callers want the data alone.
    const auto size = [path] { return QImageReader(path).size(); };
    const auto zero = [] { return 0; };
    return DispatchPtr(new DispatchObject<IPictureDisp>({
        {.name = "Handle", .call = zero, .id = 0},
        {.name = "hPal", .call = zero, .id = 2},
        {.name = "Type", .call = [] { return static_cast<std::int16_t>(PictureType::Icon); }, .id = 3},
        {.name = "Width", .call = [size] { return Himetric(size().width()); }, .id = 4},
        {.name = "Height", .call = [size] { return Himetric(size().height()); }, .id = 5},
        {.name = "Data",
         .call = [data = *bytes] { return QString::fromLatin1(data.toBase64()); },
         .id = DataId},
    }));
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
