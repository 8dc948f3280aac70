#include "platform/browser/WebBrowser.h"

#include "platform/browser/BrowserEngine.h"
#include "platform/controls/Controls.h"
#include "platform/controls/Desktop.h"
#include "platform/utility/Paths.h"

#include <QLibrary>
#include <QVBoxLayout>

WebBrowser::WebBrowser() {
    setFrameShape(StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(LinesHigh(this, 6));
    (new QVBoxLayout(this))->setContentsMargins({});
}

Status WebBrowser::Navigate(const QUrl& address) {
    if (!m_view) {
        const Hourglass hourglass;
        QLibrary module(GetFolder(ModuleFile()) + "libHXBrowser.so");
        const auto engine = reinterpret_cast<const BrowserEngine* (*)()>(module.resolve("HXBrowserEngine"));
        if (!engine)
            return Failure{"The browser could not be loaded: " + module.errorString()};
        // The first view makes Qt create the window anew, at the screen's corner unless it was placed.
        window()->move(window()->pos());
        m_engine = engine();
        m_view = m_engine->createView();
        m_view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout()->addWidget(m_view);
    }
    m_engine->navigate(m_view, address);
    return {};
}

void WebBrowser::clear() {
    if (m_view)
        m_engine->navigate(m_view, QUrl("about:blank"));
}

bool WebBrowser::Busy() const { return m_view && m_engine->isBusy(m_view); }
