#include "wizards/text/ButtonPreview.h"

#include "wizards/text/ButtonPicture.h"

namespace {
constexpr QSize AreaSize(438, 89);
}

ButtonPreview::ButtonPreview() {
    setFixedSize(AreaSize);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    picButton->setParent(this);
    setButton({});
}

void ButtonPreview::setButton(const QImage& picture) {
    m_button = picture;
    setText(picture.isNull() ? "No template picture could be loaded." : "");
    picButton->setPixmap(QPixmap::fromImage(picture));
    picButton->setGeometry({CenteredIn(AreaSize, picture.size()), picture.size()});
}
