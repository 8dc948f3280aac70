/*
 * Turns a label into a link. The constructor sets the look, the pointer and a default `follow`,
 * and the mouse and key handlers run whatever `follow` holds at that moment, so replacing it
 * changes both ways of opening the link.
 */
#include "platform/controls/LinkLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {
constexpr int PointerSize = 24;
constexpr QPoint Fingertip(10, 2);
}  // namespace

LinkLabel::LinkLabel(const QString& address, const QIcon& hand)
    : follow([address] { QDesktopServices::openUrl(QUrl(address)); }) {
    // Plain text shows an address with "&" or "<" as it stands, where automatic detection could
    // read it as markup.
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
    // A press that is dragged off the label before the button is let go does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        follow();
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space)
        follow();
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
