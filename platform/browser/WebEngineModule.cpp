#include "platform/browser/BrowserEngine.h"

#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

constexpr std::chrono::seconds LongestLoad(30);

class View : public QWebEngineView {
public:
    View() {
        setContextMenuPolicy(Qt::NoContextMenu);
        settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        // The engine's error pages print the address, which may carry a login.
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

        m_loading.setSingleShot(true);
        m_loading.setInterval(LongestLoad);
        connect(&m_loading, &QTimer::timeout, this, &View::stop);
        connect(this, &View::loadStarted, &m_loading, qOverload<>(&QTimer::start));
        connect(this, &View::loadFinished, &m_loading, &QTimer::stop);
    }

    void navigate(const QUrl& address) {
        load(address);
        m_loading.start();  // the engine reports the start only later
    }
    bool isBusy() const { return m_loading.isActive(); }

private:
    QTimer m_loading;
};

QWidget* CreateView() {
    // The default profile is off the record: it keeps nothing on disk.
    QWebEngineProfile::defaultProfile()->setHttpCacheType(QWebEngineProfile::NoCache);
    return new View;
}

void Navigate(QWidget* view, const QUrl& address) { static_cast<View*>(view)->navigate(address); }

bool IsBusy(const QWidget* view) { return static_cast<const View*>(view)->isBusy(); }

}  // namespace

extern "C" Q_DECL_EXPORT const BrowserEngine* HXBrowserEngine() {
    static constexpr BrowserEngine engine{CreateView, Navigate, IsBusy};
    return &engine;
}
