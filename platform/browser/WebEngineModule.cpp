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
        connect(page(), &QWebEnginePage::loadingChanged, this, &View::emptyUnlessItCame);
    }

    void navigate(const QUrl& address) {
        m_address = address;
        m_asked = Asked::NotStarted;
        load(address);
        m_loading.start();  // the engine reports the start only later
    }
    bool isBusy() const { return m_loading.isActive(); }

private:
    // Without error pages, a page that brought nothing would leave the one before it in view.

    void giveUp() {
        stop();
        navigate(QUrl(Blank));
    }

    /// A load that ends without a page of its own leaves the last one in view: one that failed on the way,
    /// through a redirect loop or to another scheme, a reply without content, and one that became a
    /// download. What a server sent with an error status is shown, and so is a page that another one cut off.
    /// The engine ends a load before it starts the next, so an end that follows the start of the address last
    /// asked for is that load's own, wherever its redirects led.
    void emptyUnlessItCame(const QWebEngineLoadingInfo& load) {
        using enum QWebEngineLoadingInfo::LoadStatus;
        const bool broughtNothing = load.status() == LoadStoppedStatus ||
                                    (load.status() == LoadFailedStatus &&
                                     load.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain);
        if (load.status() == LoadStartedStatus && load.url() == m_address)
            m_asked = Asked::Started;
        else if (std::exchange(m_asked, Asked::Ended) == Asked::Started && broughtNothing &&
                 m_address != QUrl(Blank))
            navigate(QUrl(Blank));
    }

    enum class Asked { NotStarted, Started, Ended };

    static constexpr char Blank[] = "about:blank";
    QTimer m_loading{this};
    QUrl m_address;  // the last one asked for
    Asked m_asked = Asked::NotStarted;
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
