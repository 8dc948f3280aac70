#pragma once

#include "core/Form.h"
#include "platform/utility/Result.h"

class QStackedWidget;
class WebBrowser;

/// The anatomy that every wizard shares: a header band, a stack of pages, and Cancel, Previous, Next
/// and Finish. A wizard's constructor adds its pages and shows the first; a single-page wizard adds one.
class WizardForm : public Form {
protected:
    enum Buttons { NoButtons = 0, Previous = 1, Next = 2, Finish = 4 };

    struct PageInfo {
        QString title;
        QString description;
        int buttons = NoButtons;   // those that are enabled
        QWidget* focus = nullptr;  // none: the focus is not moved
    };

    /// `picture` is a file in the host's images folder.
    WizardForm(const QString& name, const QString& caption, const QString& picture = "genericwiz.jpg");

    /// Pages may be added in any order.
    void addPage(int page, const PageInfo& info, const Item& content);
    /// Something that stays while the pages change. It keeps its room when it is hidden.
    void addUnderPages(QWidget* panel);
    /// For a page whose texts, buttons or focus depend on what came before.
    PageInfo& pageInfo(int page) { return m_pages.at(page).info; }
    void ShowPage(int page);
    int step() const { return m_Step; }
    /// Until the next page is shown. Enter goes to Next, or to Finish when Next is disabled.
    void enableButtons(int buttons);
    /// The title in the header, also until the next page is shown.
    void setTitle(const QString& title) { m_title->setText(title); }

    // The handlers of the buttons. None of them is entered while another is at work.
    virtual void next() { ShowPage(m_Step + 1); }
    virtual void previous() { ShowPage(m_Step - 1); }
    virtual void finish() = 0;
    /// Runs when the page is in front, before it gets its focus.
    virtual void pageShown(int /*page*/) {}

    /// Closes the form when the output was delivered; otherwise says why not, and stays open.
    void closeIfDelivered(const Status& delivery);
    void deliverSelection(const QString& text);
    /// When the host cannot open a new document, the text goes into no other.
    void deliverNewDocument(const QString& text);

    /// Shows `markup` in the browser, as the body of a page titled "`kind` Sample".
    static void WritePreview(WebBrowser* browser, const QString& kind, const QString& markup);

    QPushButton* const cmdCancel = Button("cmdCancel", "&Cancel");
    QPushButton* const cmdPrevious = Button("cmdPrevious", "< &Previous");
    QPushButton* const cmdNext = Button("cmdNext", "&Next >");
    QPushButton* const cmdFinish = Button("cmdFinish", "&Finish");

private:
    struct Page {
        PageInfo info;
        QWidget* panel = nullptr;
    };

    QWidget* createHeader(const QString& picture);
    void WizardShowFrame(const Page& page);
    void putButtonsLastInTabOrder();
    void runHandler(void (WizardForm::*handler)());

    QLabel* const m_title = Label("Label1(0)", "Header");
    QLabel* const m_description = Paragraph("Label1(1)", "Desc");
    QStackedWidget* const m_stack;
    std::map<int, Page> m_pages;
    int m_Step = 0;
    bool m_inHandler = false;
};
