#include "wizards/structure/FrameDrawing.h"

#include "platform/controls/Controls.h"
#include "wizards/structure/DesignerBox.h"

#include <QMouseEvent>
#include <QPainter>

FrameDrawing::FrameDrawing(const FrameTree& tree) : m_tree(tree) {
    setMinimumHeight(LinesHigh(this, 12));
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void FrameDrawing::redraw(int selectedFrame) {
    m_selected = selectedFrame;
    update();
}

void FrameDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (const FrameHit& frame : m_tree.frames(rect()))
        DrawDesignerBox(painter, frame.area, palette(), frame.Number == m_selected);
}

void FrameDrawing::mousePressEvent(QMouseEvent* event) {
    onPress(event->button(), event->position().toPoint());
}

// Qt would take the second press of a double click for one more press: it is the same press still.
void FrameDrawing::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
