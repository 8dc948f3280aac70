/*
 * Turns lines of text into an HTML list: the first page picks the kind and style of list, the
 * second takes the items. The table Kinds drives both pages: the position of the chosen button
 * selects a row, which supplies the style panel, the instructions above the data box and the
 * ListKind for the HTML. Bullet and number styles share one run of option numbers, so choices()
 * translates a number style back before looking it up.
 */
#include "wizards/text/frmListWiz.h"

namespace {

struct Style {
    const char* caption;
    const char* type;
};

constexpr Style BulletStyles[] = {
    {"(None)", ""}, {"Disc", "disc"}, {"Square", "square"}, {"Circle", "circle"}};
constexpr Style NumberStyles[] = {
    {"(None)", ""},
    {"Upper Roman - I, II, III", "I"},
    {"Lower Roman - i, ii, iii", "i"},
    {"Arabic Numbers - 1, 2, 3", "1"},
    {"Upper Alpha - A, B, C", "A"},
    {"Lower Alpha - a, b, c", "a"},
};
// The number styles continue the numbering after the four bullet styles, so they run from 4 to 9.
constexpr int FirstNumberStyle = std::size(BulletStyles);

constexpr char StyleNote[] =
    "You may indicate a specific bullet style to use.  Select (None) to use the default bullet style.";

}  // namespace

// Captions and chosenKind() both go by position, so a row and its button stay together. The panels
// are pointers to members because the table is static while each form has its own widgets.
const frmListWiz::KindRow frmListWiz::Kinds[] = {
    {ListKind::Unordered, "Unordered list",
     "In the textbox below, please enter each list item on a separate line in the order you wish them to "
     "appear.  The list will be generated as an unordered list.",
     &frmListWiz::picUnordered},
    {ListKind::Ordered, "Ordered list",
     "In the textbox below, please enter each list item on a separate line in the order you wish them to "
     "appear.  The list will be generated as an ordered list.",
     &frmListWiz::picOrdered},
    {ListKind::Definition, "Definition list",
     "In the textbox below, please enter each term item on a separate line in the order you wish them to "
     "appear.  You may add definitions once the code has been generated.",
     &frmListWiz::m_noStyles},
};

// Members are initialized in the order of the class, not of this list: the panels need the two
// option arrays and txtStart, which are declared before them.
frmListWiz::frmListWiz()
    : WizardForm("frmListWiz", "List Wizard"),
      opgListType(new Options(this, "opgListType", TextsOf(Kinds, &KindRow::caption))),
      m_bulletStyles(new Options(this, "opgType", TextsOf(BulletStyles, &Style::caption))),
      m_numberStyles(new Options(this, "opgType", TextsOf(NumberStyles, &Style::caption), FirstNumberStyle)),
      picUnordered(Column{Note{StyleNote}, Indented{m_bulletStyles}}.toWidget("picUnordered")),
      picOrdered(Column{Note{StyleNote}, Indented{m_numberStyles},
                        Fields{{"Ordered list starting number", Narrow{txtStart, 6}}}}
                     .toWidget("picOrdered")) {
    addSetupPage();
    addPage(
        DataEntry,
        {.title = "List Data Entry",
         .description = "Enter the list item data.",
         .buttons = Previous | Finish,
         .focus = txtData},
        Column{lblInstruction, txtData, Note{"Press the Finish button to generate the HTML list code..."}});
    ShowPage(Setup);
}

void frmListWiz::addSetupPage() {
    // The stacked widget shows the first panel added until a choice switches it. The definition
    // kind adds the empty m_noStyles, so that it too has a panel to switch to.
    for (const KindRow& row : Kinds)
        m_stylePanels->addWidget(this->*row.styles);
    opgListType->onChoice([this](int) { m_stylePanels->setCurrentWidget(this->*chosenKind().styles); });

    addPage(
        Setup, {.title = "List Setup", .description = "Select the format of the list.", .buttons = Next},
        Column{
            Grow{Row{Grow{Column{Note{"Please select the type of list to create..."}, Indented{opgListType}}},
                     Grow{m_stylePanels}}},
            Separator{},
            Note{"Uncheck the following box if you only want list item tags to be inserted upon wizard "
                 "completion."},
            Indented{chkInsertStartEnd}});
}

const frmListWiz::KindRow& frmListWiz::chosenKind() const { return Kinds[opgListType->chosen()]; }

void frmListWiz::pageShown(int page) {
    // The kind may have changed since the last showing, so the text is set each time.
    if (page == DataEntry)
        lblInstruction->setText(chosenKind().instructions);
}

void frmListWiz::finish() { deliverSelection(BuildListHtml(MemoText(txtData), choices())); }

ListChoices frmListWiz::choices() const {
    const ListKind kind = chosenKind().kind;
    // Upper Roman is option 5, and 5 - 4 = 1 finds its row in NumberStyles. A definition list
    // takes the bullet branch too, so its type is that of the chosen bullet style.
    const Style& style = kind == ListKind::Ordered ? NumberStyles[m_numberStyles->chosen() - FirstNumberStyle]
                                                   : BulletStyles[m_bulletStyles->chosen()];
    return {.kind = kind,
            .enclose = chkInsertStartEnd->isChecked(),
            .type = style.type,
            .start = txtStart->text()};
}
