/*
 * Builds an HTML form from controls that the user adds one at a time. Insert on the list page
 * opens the attribute page for the chosen type's family; Next there turns the entries into a row
 * and returns to the list. Each row carries its finished markup, so the form is built from the
 * list alone and follows its order. formMarkup gathers the rows for both the preview and the text
 * that is inserted.
 */
#include "wizards/page/frmFormWiz.h"

#include "core/ThreadState.h"
#include "platform/utility/Text.h"

#include <QHeaderView>

namespace {
constexpr int MarkupRole = Qt::UserRole;
// The values match the order of the headings given to lvwControls.
enum ListColumn { NameColumn = 0, CaptionColumn = 1, AttributesColumn = 2 };
// The starting width, and also the minimum that fitAttributesColumn keeps.
constexpr int AttributesWidth = 500;
}  // namespace

frmFormWiz::frmFormWiz() : WizardForm("frmFormWiz", "Form Wizard") {
    // The drop-down is filled from ControlTypes in order, so an item's index is also the index of
    // its type.
    for (int index = 0; index < cboInsertControl->count(); ++index)
        cboInsertControl->setItemIcon(index, Host().Plugin_LoadResPicture(ControlTypes.at(index).iconKey));
    cboInsertControl->setMaxVisibleItems(cboInsertControl->count());
    // A long row scrolls sideways rather than being cut off at the edge.
    lvwControls->header()->setStretchLastSection(false);
    for (const auto& [column, width] :
         {std::pair{NameColumn, 100}, {CaptionColumn, 100}, {AttributesColumn, AttributesWidth}})
        lvwControls->setColumnWidth(column, width);

    addFormPages();
    addControlPages();
    connectControls();
    ShowPage(Setup);
}

void frmFormWiz::addFormPages() {
    addPage(Setup,
            {.title = "Form Setup",
             .description = "Specify the attributes of the FORM tag block.",
             .buttons = Next,
             .focus = chkInsertForm},
            Column{Note{"The Form Wizard creates data input forms for your web page, using text fields, "
                        "listboxes, and other standard input controls.  You specify which controls to use "
                        "for your form and the wizard will generate all the HTML necessary to enable it."},
                   Note{"For a form to work, all input controls must be surrounded by a FORM tag block.  "
                        "Please indicate whether you'd like to insert this tag block upon wizard completion. "
                        " If you do wish to insert it, configure the form below."},
                   chkInsertForm,
                   Group{"Form Attributes", Fields{{"Method", opgMethod->button(0)},
                                                   {"", opgMethod->button(1)},
                                                   {"Action", cboAction}}}});

    addPage(ControlList,
            {.title = "Form Control List",
             .description = "Design the controls in the form.",
             .buttons = Previous | Next | Finish,
             .focus = cmdInsert},
            Column{Note{"Below is a list of the controls currently in your form.  To add a new control, "
                        "select it in the drop-down list and press Insert.  Press the Next button to preview "
                        "what the form looks like in a web browser."},
                   Row{cboInsertControl, cmdInsert, cmdRemove, cmdUp, cmdDown}, lvwControls});

    addPage(
        Preview,
        {.title = "Form Preview",
         .description =
             "Preview the form and press the Finish button to insert it into the current document.",
         .buttons = Previous | Finish,
         .focus = cmdFinish},
        Column{
            Note{"A sample of what your form will look like is displayed below.  Please review it and press "
                 "Finish to insert the code into your document."},
            brwWebBrowser});
}

// Gives the family pages consecutive numbers in array order, so index 2 becomes page 5.
// openControlPage and addControl convert between the two with FirstControlPage and rely on this.
void frmFormWiz::addControlPages() {
    int page = FirstControlPage;
    for (ControlPage& controlPage : m_controlPages) {
        const Item content = controlPage.layOut();
        // No title is given: a page serves a whole family of types, and openControlPage names the
        // type each time.
        addPage(page++,
                {.description = "Enter attributes for the control.",
                 .buttons = Previous | Next,
                 .focus = controlPage.txtName},
                content);
    }
}

void frmFormWiz::connectControls() {
    // The signal reports changes only. At the start the box is checked and the controls are
    // enabled, so the two agree without a first call.
    connect(chkInsertForm, &QCheckBox::toggled, this, [this](bool enclose) {
        for (QWidget* control : QWidgetList{opgMethod->button(0), opgMethod->button(1), cboAction})
            control->setEnabled(enclose);
    });
    OnClick(cmdInsert, [this] { openControlPage(); });
    OnClick(cmdRemove, [this] {
        if (hasRowToWorkOn()) {
            // takeTopLevelItem hands the item over to the caller, so it must be deleted here.
            delete lvwControls->takeTopLevelItem(selectedRow());
            fitAttributesColumn();
        }
    });
    OnClick(cmdUp, [this] { moveRow(-1); });
    OnClick(cmdDown, [this] { moveRow(1); });
}

// Serves Setup, the list and the control pages; Preview has no Next button.
void frmFormWiz::next() {
    if (step() != ControlList) {
        // The short circuit matters: addControl works on control pages only, and on Setup its page
        // index would be -3. When it returns false, the page stays open for correction.
        if (step() == Setup || addControl())
            ShowPage(ControlList);
    } else if (lvwControls->topLevelItemCount() == 0) {
        refuse("No controls are currently listed in the form meaning that the Form Preview will be empty.  "
               "Please add controls before continuing.");
    } else {
        ShowPage(Preview);
        // The preview asks for the enclosing FORM block whatever chkInsertForm says.
        WritePreview(brwWebBrowser, "Form", formMarkup(true));
    }
}

// An empty FORM block is accepted, and so are controls without one; just the combination with
// nothing to insert is refused.
void frmFormWiz::finish() {
    if (chkInsertForm->isChecked() || lvwControls->topLevelItemCount() > 0)
        deliverSelection(formMarkup(chkInsertForm->isChecked()));
    else
        refuse("You have selected not to create a FORM tag block and no controls are currently listed in the "
               "form.  Please allow the FORM tag block to be created or add controls before continuing.");
}

void frmFormWiz::openControlPage() {
    const int family = static_cast<int>(chosenType().family);
    // The page is shared by the types of a family, so it is prepared for this one before it is
    // shown.
    m_controlPages.at(family).prepare(chosenType());
    pageInfo(FirstControlPage + family).title = QString("Insert ") + chosenType().text;
    ShowPage(FirstControlPage + family);
}

// Returns true once the row is in the list, and next() leaves the page only then. The type is read
// from the drop-down on the list page, which still holds the choice that opened this page.
bool frmFormWiz::addControl() {
    const ControlType& type = chosenType();
    // Page 5 gives index 2, the reverse of the sum in openControlPage.
    const ControlPage& page = m_controlPages.at(step() - FirstControlPage);
    const ControlEntries entries = page.entries();
    // Buttons may go without a name; the other families may not.
    if (type.family != ControlFamily::Button && IsBlank(entries.name))
        return refuse("Please enter a name for this control first.", page.txtName);
    if (type.family == ControlFamily::Check && IsBlank(entries.caption))
        return refuse("Please enter a caption for this control first.", page.txtCaption);

    const FormControlRow row = BuildControlRow(type, entries);
    auto* item = new QTreeWidgetItem({row.Name, row.Caption, row.Attributes});
    // The markup travels with the item, so moving or removing a row needs no second list to be
    // kept in step.
    item->setData(0, MarkupRole, row.Markup);
    item->setIcon(0, cboInsertControl->itemIcon(cboInsertControl->currentIndex()));
    // The new row goes below the selected one: row 2 gives 3, and -1 for no selection gives 0, the
    // top. As insertRow selects it, the next control lands below it in turn.
    insertRow(selectedRow() + 1, item);
    return true;
}

// An empty list gives false without a message; with rows but no selection, the user is asked to
// select one.
bool frmFormWiz::hasRowToWorkOn() const {
    return lvwControls->topLevelItemCount() > 0 &&
           (selectedRow() >= 0 || refuse("Please select a control first."));
}

// The tree takes ownership of the item. Selecting it lets the user move the same row again and
// again, since taking an item out of the tree also drops its selection.
void frmFormWiz::insertRow(int row, QTreeWidgetItem* item) {
    lvwControls->insertTopLevelItem(row, item);
    lvwControls->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fitAttributesColumn();
}

void frmFormWiz::fitAttributesColumn() {
    // The last column holds the whole of its widest text, so that the end of every row comes into view at
    // the end of the sideways scroll, rather than a text cut short with an ellipsis.
    lvwControls->resizeColumnToContents(AttributesColumn);
    // The fitted width is read back and used if it is the larger: 620 stays 620, while 300 is
    // raised to 500.
    lvwControls->setColumnWidth(AttributesColumn,
                                std::max(AttributesWidth, lvwControls->columnWidth(AttributesColumn)));
}

void frmFormWiz::moveRow(int places) {
    if (!hasRowToWorkOn())
        return;
    // From row 0, a step of -1 gives -1 and nothing happens; a step past the last row is ignored
    // likewise.
    const int target = selectedRow() + places;
    // The target needs no correction for the removal: taking row 1 of three rows and inserting it
    // at 2 puts it last.
    if (target >= 0 && target < lvwControls->topLevelItemCount())
        insertRow(target, lvwControls->takeTopLevelItem(selectedRow()));
}

QString frmFormWiz::formMarkup(bool enclose) const {
    QStringList controls;
    for (int row = 0; row < lvwControls->topLevelItemCount(); ++row)
        controls << lvwControls->topLevelItem(row)->data(0, MarkupRole).toString();
    // The first option is Post, so a chosen index of 0 means post.
    return BuildFormMarkup(
        {.enclose = enclose, .post = opgMethod->chosen() == 0, .action = cboAction->currentText()}, controls);
}
