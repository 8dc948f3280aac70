#pragma once

class QUrl;
class QWidget;

/// What the engine's module offers. It exports one function, HXBrowserEngine, which returns this.
struct BrowserEngine {
    QWidget* (*createView)();
    void (*navigate)(QWidget* view, const QUrl& address);
    bool (*isBusy)(const QWidget* view);
};
