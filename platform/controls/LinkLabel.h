#pragma once

#include <QLabel>

#include <functional>

/// A web address as a link. A click, or Space, opens it in the user's browser.
class LinkLabel : public QLabel {
public:
    /// `hand` is the mouse pointer over it; without one, the desktop's own.
    LinkLabel(const QString& address, const QIcon& hand);

    /// To be replaced where the text is not itself the address.
    std::function<void()> follow;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
