#include "platform/browser/BrowserEngine.h"

#include <QAuthenticator>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <functional>

namespace {

constexpr std::chrono::seconds LongestLoad(30);

/// The engine would log a script's errors together with the page's address, which may carry a login.
class QuietPage : public QWebEnginePage {
public:
    /// `onHistoryStep` is told when a page steps back or forward in the history of the view.
    QuietPage(QObject* parent, std::function<void()> onHistoryStep)
        : QWebEnginePage(parent), m_onHistoryStep(std::move(onHistoryStep)) {}

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

    /// A page that steps back would bring the one before it into view as if it were its own; every page
    /// that is shown is one that was asked for.
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override {
        if (type == NavigationTypeBackForward && isMainFrame) {
            QMetaObject::invokeMethod(this, m_onHistoryStep, Qt::QueuedConnection);
            return false;
        }
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    }

private:
    std::function<void()> m_onHistoryStep;
};

class View : public QWebEngineView {
public:
    View() {
        setPage(new QuietPage(this, [this] { navigate(QUrl(Blank)); }));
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
        connect(page(), &QWebEnginePage::authenticationRequired, this, &View::showRefusal);
    }

    void navigate(const QUrl& address) {
        m_address = address;
        m_asked = Asked::NotStarted;
        if (m_refusal)
            m_refusal->abort();
        load(address);
        m_loading.start();  // the engine reports the start only later
    }
    bool isBusy() const { return m_loading.isActive() || m_refusal; }

private:
    // Without error pages, a page that brought nothing would leave the one before it in view.

    void giveUp() {
        stop();
        navigate(QUrl(Blank));
    }

    /// A server that asks for a login is given none, and what it sent with its refusal is shown, as for
    /// any other error status. The engine would ask again and again for the same address, and then show
    /// nothing, so the reply is fetched once more without it and shown as that address.
    void showRefusal(const QUrl& address, QAuthenticator*) {
        if (address != m_address || m_refusal)
            return;
        stop();
        m_refusal = m_network.get(QNetworkRequest(address));
        connect(m_refusal, &QNetworkReply::finished, this, [this, reply = m_refusal] {
            reply->deleteLater();
            m_refusal = nullptr;
            if (reply->error() == QNetworkReply::OperationCanceledError ||
                reply->request().url() != m_address)
                return;
            const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
            setContent(reply->readAll(), QString::fromLatin1(type.isEmpty() ? "text/html" : type), m_address);
        });
    }

    /// A load that ends without a page of its own leaves the last one in view: one that failed on the way,
    /// through a redirect loop or to another scheme, a reply without content, and one that became a
    /// download. What a server sent with an error status is shown, and so is a page that another one cut off.
    /// The engine ends a load before it starts the next, so an end that follows the start of the address last
    /// asked for is that load's own, wherever its redirects led.
    void emptyUnlessItCame(const QWebEngineLoadingInfo& load) {
        using enum QWebEngineLoadingInfo::LoadStatus;
        if (m_refusal)  // its reply is on its way
            return;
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
    QNetworkAccessManager m_network;
    QNetworkReply* m_refusal = nullptr;  // of a server that asked for a login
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
