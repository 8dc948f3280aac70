// Preloaded into the program under test, this does what a user would at its windows. It writes the name of
// each window that is shown, one a line, into the file that HX_WATCH_NOTES names; and once a window of
// HX_WATCH_CLICK ("window/button", several with ";" between them) is shown, it clicks that button, as soon as
// events run, the first time only.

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
        for (const QString& click : qEnvironmentVariable("HX_WATCH_CLICK").split(u';')) {
            const QStringList names = click.split(u'/');
            if (names.size() == 2 && names[0] == window->objectName() && !m_clicked.contains(click)) {
                m_clicked << click;
                if (auto* button = window->findChild<QAbstractButton*>(names[1]))
                    QTimer::singleShot(0, button, &QAbstractButton::click);
            }
        }
        return false;
    }

private:
    static void note(const QString& name) {
        QFile notes(qEnvironmentVariable("HX_WATCH_NOTES"));
        if (!notes.fileName().isEmpty() && notes.open(QIODevice::Append))
            notes.write(name.toUtf8() + '\n');
    }

    QStringList m_clicked;
};

void Watch() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new WindowWatch(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
