/*
 * Declares the one-page glossary wizard, whose entries live in the rows of lvwDefs until finish()
 * reads them.
 */
#pragma once

#include "core/WizardForm.h"
#include "wizards/text/GlossaryHtml.h"

class frmGlossaryOfTermsWiz final : public WizardForm {
public:
    frmGlossaryOfTermsWiz();

private:
    /* Column numbers in lvwDefs; they must match the order of the headings given to ListView
       below. */
    enum ListColumn { Term = 0, Definition = 1 };

    void addEntry();
    int sortedPlaceOf(const QString& term) const;
    std::vector<GlossaryEntry> entries() const;
    void finish() override;

    QLineEdit* txtTerm = TextBox("txtTerm");
    QLineEdit* txtDef = TextBox("txtDef");
    QPushButton* cmdAdd = Button("cmdAdd", "&Add");
    QPushButton* cmdRemove = Button("cmdRemove", "&Remove");
    QTreeWidget* lvwDefs = ListView("lvwDefs", {"Term", "Definition"});
};
