#include "platform/browser/BrowserEngine.h"

#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

constexpr std::chrono::seconds LongestLoad(30);

/// The engine would log a script's errors together with the page's address, which may carry a login.
class QuietPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

class View : public QWebEngineView {
public:
    View() {
        setPage(new QuietPage(this));
        setContextMenuPolicy(Qt::NoContextMenu);
        settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
        // The engine's error pages print the address too.
        settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);

        m_loading.setObjectName("loadTimeLimit");
        m_loading.setSingleShot(true);
        m_loading.setInterval(LongestLoad);
        connect(&m_loading, &QTimer::timeout, this, &View::giveUp);
        connect(this, &View::loadStarted, &m_loading, qOverload<>(&QTimer::start));
        connect(this, &View::loadFinished, &m_loading, &QTimer::stop);
        connect(page(), &QWebEnginePage::loadingChanged, this, &View::emptyAfterFailure);
    }

    void navigate(const QUrl& address) {
        m_address = address;
        load(address);
        m_loading.start();  // the engine reports the start only later
    }
    bool isBusy() const { return m_loading.isActive(); }

private:
    // Without error pages, a page that brought nothing would leave the one before it in view.

    void giveUp() {
        stop();
        navigate(QUrl("about:blank"));
    }

    /// What a server sent with an error status is shown, and so is a page that another one cut off.
    void emptyAfterFailure(const QWebEngineLoadingInfo& load) {
        if (load.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
            load.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain && load.url() == m_address)
            navigate(QUrl("about:blank"));
    }

    QTimer m_loading{this};
    QUrl m_address;  // the last one asked for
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
