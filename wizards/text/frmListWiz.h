#pragma once

#include "core/WizardForm.h"
#include "wizards/text/ListHtml.h"

#include <QStackedWidget>

class frmListWiz final : public WizardForm {
public:
    frmListWiz();

private:
    enum Page { Setup = 0, DataEntry = 1 };

    void addSetupPage();
    void pageShown(int page) override;
    void finish() override;

    ListChoices choices() const;

    Options* opgListType =
        new Options(this, "opgListType", {"Unordered list", "Ordered list", "Definition list"});
    QCheckBox* chkInsertStartEnd = CheckBox("chkInsertStartEnd", "Insert list start and end tags", true);

    QStackedWidget* m_stylePanels = new QStackedWidget;  ///< one for each kind of list
    // The two halves of the control array opgType.
    Options* m_bulletStyles;
    Options* m_numberStyles;
    QLineEdit* txtStart = TextBox("txtStart");

    QLabel* lblInstruction = Paragraph("lblInstruction");
    QPlainTextEdit* txtData = MemoBox("txtData");
};
