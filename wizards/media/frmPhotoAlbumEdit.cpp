/*
 * Builds the dialog that shows one picture with a box for its description, and sizes the window to
 * that picture. The constructor lays out the controls once; Init then fills them and must run
 * before the dialog is shown, because it sets both the picture and the fixed window size.
 */
#include "wizards/media/frmPhotoAlbumEdit.h"

#include "platform/controls/Layout.h"

#include <QFileInfo>
#include <QImageReader>
#include <QLayout>
#include <QScreen>

namespace {

constexpr QMargins Margins(15, 15, 18, 16);
constexpr QSize LeastPictureArea(269, 144);
constexpr QSize MissingPicture(273, 141);
constexpr double MostOfScreen = 0.85;  // a larger picture scrolls
constexpr int OKCharacters = 9;
constexpr int DescriptionCharacters = 21;

// A path that is no file, or a file that cannot be decoded, gives a null pixmap, for which Init
// falls back on the size MissingPicture.
QPixmap ReadPicture(const QString& path) {
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return QPixmap::fromImageReader(&reader);
}

}  // namespace

frmPhotoAlbumEdit::frmPhotoAlbumEdit(QWidget* owner) : QDialog(owner) {
    setObjectName("frmPhotoAlbumEdit");
    setWindowTitle("View Image / Edit Description");

    QPushButton* cmdOK = Button("cmdOK", "&OK");
    cmdOK->setFixedWidth(CharactersWide(this, OKCharacters));
    m_pictureArea->setFrameShape(QFrame::NoFrame);
    m_pictureArea->setWidget(imgImage);
    // The row keeps its place and its widths however large the picture below it makes the window.
    txtDesc->setFixedWidth(CharactersWide(txtDesc, DescriptionCharacters));
    Column{Row{Label("Label1", "Description"), txtDesc, cmdOK, Stretch{}}, m_pictureArea}.fill(this);
    layout()->setContentsMargins(Margins);

    cmdOK->setDefault(true);
    OnClick(cmdOK, [this] { accept(); });
}

void frmPhotoAlbumEdit::Init(const QString& description, const QString& picturePath) {
    m_initialDescription = description;
    txtDesc->setText(description);
    txtDesc->selectAll();
    txtDesc->setFocus();

    const QPixmap picture = ReadPicture(picturePath);
    imgImage->setPixmap(picture);
    imgImage->resize(picture.isNull() ? MissingPicture : picture.size());
    // With 1920 by 1040 pixels available the limit is 1632 by 884: a 100 by 100 picture gets an
    // area of 269 by 144, while one of 4000 by 3000 gets 1632 by 884 and scrolls.
    m_pictureArea->setMinimumSize(
        imgImage->size().expandedTo(LeastPictureArea).boundedTo(screen()->availableSize() * MostOfScreen));
    setFixedSize(minimumSizeHint());
}
