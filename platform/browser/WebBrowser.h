#pragma once

#include "platform/utility/Result.h"

#include <QFrame>
#include <QUrl>

struct BrowserEngine;

/// A browser control. The engine is loaded when the first page is asked for, and caches nothing.
class WebBrowser : public QFrame {
public:
    WebBrowser();

    Status Navigate(const QUrl& address);
    /// Takes down whatever page is shown.
    void clear();
    /// Whether a page is still loading. One that takes more than 30 seconds is given up.
    bool Busy() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takePlaceInTabOrder();

    const BrowserEngine* m_engine = nullptr;
    QWidget* m_view = nullptr;
};
