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
        m_view->installEventFilter(this);
    }
    m_engine->navigate(m_view, address);
    takePlaceInTabOrder();
    return {};
}

bool WebBrowser::eventFilter(QObject* watched, QEvent* event) {
    // The view and each part that it makes come into the window's tab order last, after the controls
    // that stand below the browser. Once they are there, they are put where this control stands.
    if (watched == m_view && event->type() == QEvent::ChildAdded)
        QMetaObject::invokeMethod(this, &WebBrowser::takePlaceInTabOrder, Qt::QueuedConnection);
    return QFrame::eventFilter(watched, event);
}

void WebBrowser::takePlaceInTabOrder() {
    const auto takesTab = [this](const QWidget* widget) {
        return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget != m_view &&
               !m_view->isAncestorOf(widget);
    };
    QWidget* before = previousInFocusChain();
    while (before != window() && !takesTab(before))
        before = before->previousInFocusChain();
    if (before == window())
        return;
    // Tab reaches the view through the part that it passes its focus to. Only a view that takes the focus
    // can be moved, and its policy is passed on to that part.
    QWidget* part = m_view->focusProxy();
    const Qt::FocusPolicy partPolicy = part ? part->focusPolicy() : Qt::NoFocus;
    const Qt::FocusPolicy policy = m_view->focusPolicy();
    m_view->setFocusPolicy(Qt::TabFocus);
    setTabOrder(before, m_view);
    m_view->setFocusPolicy(policy);
    if (part)
        part->setFocusPolicy(partPolicy);
}

void WebBrowser::clear() {
    if (m_view)
        m_engine->navigate(m_view, QUrl("about:blank"));
}

bool WebBrowser::Busy() const { return m_view && m_engine->isBusy(m_view); }
