// render-art FOLDER DRAWING.svg...: writes each drawing as a JPEG file of the same relative path in FOLDER.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int Quality = 97;

bool Render(const QString& drawing, const QString& picture) {
    QSvgRenderer renderer(drawing);
    if (!renderer.isValid())
        return false;
    QImage image(renderer.defaultSize(), QImage::Format_RGB32);
    // A new image holds undefined pixels and JPEG has no transparency, so what the drawing leaves
    // open must be painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    // The painter must let go of the image before it is saved.
    painter.end();
    return QDir().mkpath(QFileInfo(picture).path()) && image.save(picture, "JPEG", Quality);
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication program(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    for (const QString& drawing : arguments.mid(2)) {
        // The suffix is taken to be three letters: with FOLDER "out", "a/b.svg" becomes
        // "out/a/b.jpg". Without drawings the loop never reads arguments[1].
        if (!Render(drawing, arguments[1] + u'/' + drawing.chopped(3) + "jpg")) {
            qCritical("%s could not be rendered", qUtf8Printable(drawing));
            return 1;
        }
    }
    return 0;
}
