// Preloaded into the program under test, this does what a user would at its windows. It writes the name of
// each window that is shown, one a line, into the file that HX_WATCH_NOTES names; and once the window of
// HX_WATCH_CLICK ("window/button") is shown, it clicks that button, as soon as events run.

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

namespace {

class WindowWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* target, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(target);
        if (event->type() != QEvent::Show || !window || !window->isWindow())
            return false;
        note(window->objectName());
        const QStringList click = qEnvironmentVariable("HX_WATCH_CLICK").split(u'/');
        if (click.size() == 2 && click[0] == window->objectName() && !std::exchange(m_clicked, true))
            if (auto* button = window->findChild<QAbstractButton*>(click[1]))
                QTimer::singleShot(0, button, &QAbstractButton::click);
        return false;
    }

private:
    static void note(const QString& name) {
        QFile notes(qEnvironmentVariable("HX_WATCH_NOTES"));
        if (!notes.fileName().isEmpty() && notes.open(QIODevice::Append))
            notes.write(name.toUtf8() + '\n');
    }

    bool m_clicked = false;
};

void Watch() { qApp->installEventFilter(new WindowWatch(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
