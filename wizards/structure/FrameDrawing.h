#pragma once

#include "wizards/structure/FrameTree.h"

#include <QWidget>

#include <functional>

/// The drawn layout, which fills the widget.
class FrameDrawing : public QWidget {
public:
    explicit FrameDrawing(const FrameTree& tree);

    /// To be called after every change of the tree or the selection; 0 selects no frame.
    void redraw(int selectedFrame);

    std::function<void(Qt::MouseButton, QPoint)> onPress;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    const FrameTree& m_tree;
    int m_selected = 0;
};
