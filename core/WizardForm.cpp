#include "core/WizardForm.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/browser/WebBrowser.h"
#include "platform/utility/Files.h"
#include "platform/utility/Numbers.h"

#include <QBoxLayout>
#include <QScopedValueRollback>
#include <QStackedWidget>

namespace {

constexpr int WizardCharacters = 104;
constexpr int PageLines = 24;
constexpr QSize HeaderPictureSize(48, 48);

Status ShowPreviewPage(WebBrowser* browser, const QString& page) {
    const QString folder = Host().Plugin_ProgramPath();
    if (folder.isEmpty())
        return Failure{"The host has no folder for it."};
    const QString path = folder + "~hxtemp.html";
    Host().Plugin_SetNewHXTempLocation(path);
    const Status written = WritePage(path, page);
    return written ? browser->Navigate(QUrl::fromLocalFile(path)) : written;
}

/// Qt makes the size that a widget with a wrapping layout prefers as high as the layout needs at the
/// width that it prefers, and so lays out every text of the pages again at a width of its own for each
/// page and once more for the stack. That height serves nothing here: the form is made as high as its
/// pages need at its own width, and the layouts that hold the stack take its heights for the width that
/// they give it. The stack and its pages prefer the size of their layouts instead.
template <typename Base>
class PreferringLayoutSize : public Base {
public:
    using Base::Base;

    QSize sizeHint() const override {
        const QLayout* layout = this->layout();
        if (!layout || !layout->hasHeightForWidth())
            return Base::sizeHint();
        this->ensurePolished();
        const QMargins margins = this->contentsMargins();
        return layout->sizeHint() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    }
};

}  // namespace

WizardForm::WizardForm(const QString& name, const QString& caption, const QString& picture)
    : Form(name, caption), m_stack(new PreferringLayoutSize<QStackedWidget>) {
    setWidthInCharacters(WizardCharacters);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins({});
    frame->setSpacing(0);
    m_stack->setMinimumHeight(LinesHigh(this, PageLines));
    frame->addWidget(createHeader(picture));
    Separator().addTo(frame);
    frame->addWidget(m_stack, 1);
    Separator().addTo(frame);
    Padded{Row{Stretch{}, cmdCancel, cmdPrevious, cmdNext, cmdFinish}}.addTo(frame);

    OnClick(cmdCancel, [this] { reject(); });
    OnClick(cmdPrevious, [this] { runHandler(&WizardForm::previous); });
    OnClick(cmdNext, [this] { runHandler(&WizardForm::next); });
    OnClick(cmdFinish, [this] { runHandler(&WizardForm::finish); });
}

QWidget* WizardForm::createHeader(const QString& picture) {
    SetBold(m_title);
    QLabel* imgPlugin = PictureBox("imgPlugin", Host().Plugin_ImagesPath() + picture, HeaderPictureSize);
    QWidget* header =
        Padded{Row{Grow{Column{m_title, Grow{m_description}}}, imgPlugin}}.toWidget("picHeader");
    header->setBackgroundRole(QPalette::Base);
    header->setAutoFillBackground(true);
    return header;
}

void WizardForm::addPage(int page, const PageInfo& info, const Item& content) {
    // The first page that the stack is given is shown at once, and an empty one costs nothing to show while
    // the form is still hidden. A page with its controls would be laid out there in vain.
    auto* panel = Named<PreferringLayoutSize<QWidget>>(ElementName("picFrame", page));
    m_stack->addWidget(panel);
    Padded{content}.becomeContentOf(panel);
    m_pages[page] = {info, panel};
}

void WizardForm::addUnderPages(QWidget* panel) {
    QSizePolicy policy = panel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    panel->setSizePolicy(policy);
    auto* frame = static_cast<QBoxLayout*>(layout());
    frame->insertWidget(frame->indexOf(m_stack) + 1, panel);
    m_stack->setMinimumHeight(0);
}

void WizardForm::ShowPage(int page) {
    m_Step = page;
    const auto found = m_pages.find(page);
    if (found == m_pages.end())
        return;
    WizardShowFrame(found->second);
    pageShown(page);
    putButtonsLastInTabOrder();
    if (QWidget* focus = found->second.info.focus)
        focus->setFocus(Qt::TabFocusReason);
}

void WizardForm::WizardShowFrame(const Page& page) {
    m_title->setText(page.info.title);
    m_description->setText(page.info.description);
    enableButtons(page.info.buttons);
    m_stack->setCurrentWidget(page.panel);
}

void WizardForm::enableButtons(int buttons) {
    const QWidget* focused = focusWidget();
    cmdPrevious->setEnabled(IsFlagSet(buttons, Previous));
    cmdNext->setEnabled(IsFlagSet(buttons, Next));
    cmdFinish->setEnabled(IsFlagSet(buttons, Finish));
    QPushButton* onward = cmdNext->isEnabled() ? cmdNext : cmdFinish;
    // A button that is disabled passes its focus on, perhaps to Cancel, which Enter would then press.
    // While there is no way onward, the form itself keeps it.
    if (focused && (focused == this || !focused->isEnabled()))
        (onward->isEnabled() ? static_cast<QWidget*>(onward) : this)->setFocus();
    onward->setDefault(false);  // with the focus it is the default already, but only until it loses that
    onward->setDefault(true);
}

void WizardForm::putButtonsLastInTabOrder() {
    const QList<QWidget*> buttons{cmdCancel, cmdPrevious, cmdNext, cmdFinish};
    QWidget* last = previousInFocusChain();
    while (last != this &&
           (buttons.contains(last) || last->focusPolicy() == Qt::NoFocus || last->focusProxy()))
        last = last->previousInFocusChain();
    if (last == this)
        return;
    for (QWidget* button : buttons)
        setTabOrder(std::exchange(last, button), button);
}

void WizardForm::runHandler(void (WizardForm::*handler)()) {
    if (m_inHandler)
        return;
    const QScopedValueRollback working(m_inHandler, true);
    // An access key presses a button without taking the focus from a number still being typed.
    if (auto* spinner = qobject_cast<QAbstractSpinBox*>(focusWidget()))
        spinner->interpretText();
    (this->*handler)();
}

void WizardForm::closeIfDelivered(const Status& delivery) {
    if (Succeeded(delivery))
        accept();
}

void WizardForm::deliverSelection(const QString& text) {
    closeIfDelivered(Host().put_Plugin_CurrentDocumentSelText(text));
}

void WizardForm::deliverNewDocument(const QString& text) {
    if (Succeeded(Host().Plugin_NewDocument()))
        deliverSelection(text);
}

void WizardForm::WritePreview(WebBrowser* browser, const QString& kind, const QString& markup) {
    const Status shown = ShowPreviewPage(browser, "<HTML><HEAD><TITLE>" + kind +
                                                      " Sample</TITLE></HEAD><BODY>" + markup + "</HTML>");
    if (!shown) {
        browser->clear();
        ShowWarning("The preview cannot be shown.  " + shown.reason());
    }
}
