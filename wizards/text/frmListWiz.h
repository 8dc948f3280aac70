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

    /// One choice of opgListType, in the order of its buttons.
    struct KindRow {
        ListKind kind;
        const char* caption;
        const char* instructions;      ///< above the data box
        QWidget* frmListWiz::*styles;  ///< the panel beside the choice
    };
    static const KindRow Kinds[];
    const KindRow& chosenKind() const;

    Options* opgListType;
    QCheckBox* chkInsertStartEnd = CheckBox("chkInsertStartEnd", "Insert list start and end tags", true);

    // The two halves of the control array opgType, and the panels that show them; in this order.
    Options* m_bulletStyles;
    Options* m_numberStyles;
    QLineEdit* txtStart = TextBox("txtStart");
    QWidget* picUnordered;
    QWidget* picOrdered;
    QWidget* m_noStyles = new QWidget;
    QStackedWidget* m_stylePanels = new QStackedWidget;

    QLabel* lblInstruction = Paragraph("lblInstruction");
    QPlainTextEdit* txtData = MemoBox("txtData");
};
