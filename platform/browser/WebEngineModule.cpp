#include "platform/browser/BrowserEngine.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

QWidget* CreateView() {
    // The default profile is off the record: it keeps nothing on disk.
    QWebEngineProfile::defaultProfile()->setHttpCacheType(QWebEngineProfile::NoCache);
    auto* view = new QWebEngineView;
    view->setContextMenuPolicy(Qt::NoContextMenu);
    QWebEngineSettings* settings = view->settings();
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    return view;
}

void Navigate(QWidget* view, const QUrl& address) { static_cast<QWebEngineView*>(view)->load(address); }

}  // namespace

extern "C" Q_DECL_EXPORT const BrowserEngine* HXBrowserEngine() {
    static constexpr BrowserEngine engine{CreateView, Navigate};
    return &engine;
}
