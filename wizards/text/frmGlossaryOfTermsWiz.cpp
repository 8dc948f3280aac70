/*
 * Collects terms with definitions in a list and turns them into a new glossary document. The list
 * widget is the only store: addEntry() puts each accepted pair at its sorted place, and entries()
 * reads the rows from top to bottom on finishing, so the order on the screen is the order handed
 * to BuildGlossaryHtml.
 */
#include "wizards/text/frmGlossaryOfTermsWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"

namespace {
constexpr int TermCharacters = 28;
}

frmGlossaryOfTermsWiz::frmGlossaryOfTermsWiz()
    : WizardForm("frmGlossaryOfTermsWiz", "Glossary of Terms Wizard") {
    addPage(
        0,
        {.title = "Glossary of Terms Setup",
         .description = "Add terms and definitions to the glossary and press the Finish button to create it.",
         .buttons = Finish,
         .focus = txtTerm},
        Column{
            Note{"Use this wizard to create a Glossary of Terms page.  Enter the terms and definitions you'd "
                 "like in your glossary into the list below and press the Finish button to generate the "
                 "Glossary of Terms page."},
            Fields{{"Term", txtTerm}, {"Definition", txtDef}}, Row{Stretch{}, cmdAdd, cmdRemove},
            Grow{lvwDefs}});
    lvwDefs->setColumnWidth(Term, CharactersWide(this, TermCharacters));
    OnClick(cmdAdd, [this] { addEntry(); });
    OnClick(cmdRemove, [this] {
        // Deleting a QTreeWidgetItem also takes it out of its tree; selectedItems() returns a
        // separate list, so the loop is not disturbed.
        qDeleteAll(lvwDefs->selectedItems());
        lvwDefs->clearSelection();  // or a double click would take the next row too
    });
    ShowPage(0);
    cmdAdd->setDefault(true);  // Enter in a box must not end the wizard without what was typed there
}

void frmGlossaryOfTermsWiz::addEntry() {
    const auto entry = MakeGlossaryEntry(txtTerm->text(), txtDef->text());
    // On failure the boxes keep their text, so the user can correct it instead of typing it again.
    if (!Succeeded(entry))
        return;
    auto* row = new QTreeWidgetItem({entry->term, entry->definition});
    lvwDefs->insertTopLevelItem(sortedPlaceOf(entry->term), row);
    lvwDefs->scrollToItem(row);
    txtTerm->clear();
    txtDef->clear();
    txtTerm->setFocus();
}

// The list's own sorting would follow the locale.
int frmGlossaryOfTermsWiz::sortedPlaceOf(const QString& term) const {
    // Walks up from the end past the rows that sort after the term, which relies on the rows being
    // sorted already. With Apple, banana and Cherry, a new Banana starts at 3, passes Cherry and
    // stops at 2, behind its equal. An empty list gives 0.
    int place = lvwDefs->topLevelItemCount();
    while (place > 0 && term.compare(lvwDefs->topLevelItem(place - 1)->text(Term), Qt::CaseInsensitive) < 0)
        --place;
    return place;
}

std::vector<GlossaryEntry> frmGlossaryOfTermsWiz::entries() const {
    std::vector<GlossaryEntry> all;
    for (QTreeWidgetItemIterator row(lvwDefs); *row; ++row)
        all.push_back({(*row)->text(Term), (*row)->text(Definition)});
    return all;
}

void frmGlossaryOfTermsWiz::finish() {
    deliverNewDocument(BuildGlossaryHtml(entries()));
    // The selection start moves to the top only if the form has ended as accepted; a failure to
    // move it is ignored.
    if (result() == Accepted)
        std::ignore = Host().put_Plugin_CurrentDocumentSelStart(0);
}
