/*
 * Compares listing a folder of large pictures with the estimated time of decoding them all. A
 * ratio under the limit of 0.1 is out of reach for a listing that decodes each picture in full.
 */
#include "bench/Targets.h"
#include "tests/support/Programs.h"
#include "wizards/media/PhotoList.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <filesystem>

namespace {

constexpr int Pictures = 1000;
constexpr QSize CameraSize(4000, 3000);
constexpr int DecodedSample = 10;

/// Soft shapes of every colour, which compress about as a photograph does.
QImage Photograph() {
    // A tenth of each side gives 400 x 300 random pixels of four bytes, which smooth scaling then
    // blends into soft shapes. The generator has its default seed, so the picture is the same in
    // each run.
    QImage noise(CameraSize / 10, QImage::Format_RGB32);
    QRandomGenerator().fillRange(reinterpret_cast<quint32*>(noise.bits()), noise.sizeInBytes() / 4);
    return noise.scaled(CameraSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// The pictures are links to one file, so decoding a few of them tells what all would take.
double ListingOverDecoding() {
    const TempFolder folder;
    const auto path = [&](int number) { return folder.path(QString::number(number) + ".jpg"); };
    Photograph().save(path(0));
    for (int number = 1; number < Pictures; ++number)
        std::filesystem::create_hard_link(path(0).toStdString(), path(number).toStdString());

    QElapsedTimer clock;
    clock.start();
    for (int number = 0; number < DecodedSample; ++number)
        benchmark::DoNotOptimize(QImage(path(number)));
    // Scales the sample up to all pictures: 10 decoded in 0.5 s count as 50 s.
    const double decoding = static_cast<double>(clock.nsecsElapsed()) * Pictures / DecodedSample;

    PhotoList list;
    clock.start();
    ScanImageFolder(
        folder.path(), [](const QString&) { return true; },
        [&](const Photo& photo) { list.addPhoto(photo); });
    list.chooseAll();
    const auto listing = static_cast<double>(clock.nsecsElapsed());
    const std::vector<Photo> listed = list.selectedPhotos();
    // The count is compared first, so back() is not reached on an empty list. The size shows that
    // the picture's dimensions were really read.
    return listed.size() == Pictures && listed.back().size == CameraSize ? listing / decoding : NAN;
}

const Target listing("Photo album: listing 1,000 camera-sized pictures / decoding 10, times 100", 0.1,
                     ListingOverDecoding);

}  // namespace
