/*
 * Declares the quick start wizard, whose boxes on two pages together describe a new page.
 */
#pragma once

#include "core/WizardForm.h"
#include "wizards/page/NewPage.h"

class frmQuickStartWiz final : public WizardForm {
public:
    frmQuickStartWiz();

private:
    /* Moving between the pages is left to WizardForm, as neither next() nor previous() is
       overridden here. */
    enum Page { Properties = 0, MetaInformation = 1 };

    void addPages();
    void finish() override;

    void browseForBackground();
    /* Takes the state of the boxes on both pages at the time of the call and changes nothing. */
    PageChoices choices() const;

    QLineEdit* txtTitle = TextBox("txtTitle");
    QLineEdit* txtFile = TextBox("txtFile(0)");
    QPushButton* cmdBrowse = BrowseButton("cmdBrowse(0)");
    QLineEdit* txtLeftMargin = TextBox("txtLeftMargin");
    QLineEdit* txtTopMargin = TextBox("txtTopMargin");
    /* Each colour has a check box and a button, which choices() reads as a pair. */
    QCheckBox* chkBGColor = CheckBox("chkBGColor", "BG Color");
    ColorButton* cmdBGColor = colorButton("cmdBGColor", Colors::White);
    QCheckBox* chkText = CheckBox("chkText", "Normal Text:");
    ColorButton* cmdText = colorButton("cmdText", Colors::Black);
    QCheckBox* chkLink = CheckBox("chkLink", "Unvisited Links:");
    ColorButton* cmdLink = colorButton("cmdLink", Colors::Blue);
    QCheckBox* chkVLink = CheckBox("chkVLink", "Visited Links:");
    ColorButton* cmdVLink = colorButton("cmdVLink", Colors::Purple);
    QCheckBox* chkALink = CheckBox("chkALink", "Active Links:");
    ColorButton* cmdALink = colorButton("cmdALink", Colors::Red);

    /* The texts are what follows the DOCTYPE keyword in a declaration, without its angle brackets.
       The current text goes into PageChoices unchanged. */
    QComboBox* cboDocType = ComboBox("cboDocType", {R"(HTML PUBLIC "-//W3C//DTD HTML 4.0//EN")",
                                                    R"(HTML PUBLIC "-//W3C//DTD HTML 3.2//EN")"});
    QLineEdit* txtDescription = TextBox("txtDescription");
    QLineEdit* txtKeywords = TextBox("txtKeywords");
    QLineEdit* txtSeconds = TextBox("txtSeconds");
    QComboBox* cboURL = urlBox("cboURL(0)");
};
