#include "platform/controls/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
constexpr int PointerSize = 24;
constexpr QPoint Fingertip(10, 2);
}  // namespace

LinkLabel::LinkLabel(const QString& address, const QIcon& hand) {
    setTextFormat(Qt::PlainText);
    setText(address);
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);
    setForegroundRole(QPalette::Link);
    setFocusPolicy(Qt::TabFocus);
    setCursor(hand.isNull() ? QCursor(Qt::PointingHandCursor)
                            : QCursor(hand.pixmap(PointerSize), Fingertip.x(), Fingertip.y()));
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        QDesktopServices::openUrl(QUrl(text()));
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        QDesktopServices::openUrl(QUrl(text()));
    else
        QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}
