// Preloaded into a Qt program, this ends it as soon as its first dialog has been painted.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdlib>

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QDialog*>(target))
            QTimer::singleShot(0, [] { std::_Exit(0); });
        return false;
    }
};

void WatchForFirstPaint() { qApp->installEventFilter(new FirstPaint(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchForFirstPaint)
