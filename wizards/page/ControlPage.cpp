#include "wizards/page/ControlPage.h"

#include "core/Messages.h"
#include "platform/utility/Text.h"

namespace {

constexpr char ControlHeading[] = "Please enter the attributes for the % control...";
constexpr char NameHelp[] =
    "The Name attribute is used to identify the form control's value when the form is processed.";
constexpr char EntryCaptionHelp[] =
    "You can add a caption for the control which will be placed in front of it.  Use the "
    "caption to tell surfers what to enter in the %.";

QString TextOf(const QLineEdit* box) { return box ? box->text() : QString(); }

}  // namespace

Item ControlPage::layOut() {
    constexpr std::array boxesOfFamily{&ControlPage::fieldBoxes, &ControlPage::buttonBoxes,
                                       &ControlPage::textAreaBoxes, &ControlPage::checkBoxes,
                                       &ControlPage::listBoxes};
    static_assert(boxesOfFamily.size() == ControlFamilyCount);
    txtName = TextBox(element("txtName"));
    txtValue = TextBox(element("txtValue"));
    if (m_family != ControlFamily::Button)
        txtCaption = TextBox(element("txtCaption"));
    return Column{
        Grow{(this->*boxesOfFamily.at(static_cast<int>(m_family)))()},
        Note{"Press the Next button to add the control to the form or the Previous button to cancel adding "
             "the control."}};
}

Item ControlPage::templateLabel(int index, const QString& text) {
    return m_templates.emplace_back(Paragraph(ElementName("Label1", index)), text).first;
}

Item ControlPage::fieldBoxes() {
    txtWidth = TextBox(element("txtWidth"));
    txtMaxLength = TextBox(element("txtMaxLength"));
    return Column{templateLabel(4, ControlHeading), Note{NameHelp},
                  Fields{{"Name", txtName},
                         {"Default Value", txtValue},
                         {"Width", Narrow{txtWidth, "pixels"}},
                         {"Maximum Length", Narrow{txtMaxLength, "characters"}},
                         templateLabel(15, EntryCaptionHelp),
                         {"Caption", txtCaption}}};
}

Item ControlPage::buttonBoxes() {
    lblValue = Label("Label1(26)");
    return Column{templateLabel(28, "Please enter the attributes for the %..."), Note{NameHelp},
                  Fields{{"Name", txtName}, {lblValue, txtValue}}};
}

Item ControlPage::textAreaBoxes() {
    txtRows = TextBox(element("txtRows"));
    txtCols = TextBox(element("txtCols"));
    cboWrap = ComboBox(element("cboWrap"), {"soft", "hard", "off"});
    return Column{Note{"Please enter the attributes for the Text Area control..."}, Note{NameHelp},
                  Fields{{"Name", txtName},
                         {"Default Value", txtValue},
                         {"Rows", Row{Narrow{txtRows}, Grow{Indented{Fields{{"Columns", Narrow{txtCols}}}}}}},
                         {"Wrap Mode", Narrow{cboWrap}},
                         templateLabel(18, EntryCaptionHelp),
                         {"Caption", txtCaption}}};
}

Item ControlPage::checkBoxes() {
    chkSelected = CheckBox(element("chkSelected"), "Checked (Selected)");
    return Column{
        templateLabel(43, ControlHeading), Note{NameHelp},
        Fields{{"Name", txtName},
               {"Value", txtValue},
               {"", chkSelected},
               templateLabel(34, "You can add a caption for the control which will be placed after it.  Use "
                                 "the caption to tell surfers what the % stands for."),
               {"Caption", txtCaption}}};
}

Item ControlPage::listBoxes() {
    chkMultiple = CheckBox(element("chkMultiple"), "Allow multiple selections");
    lstOptions = ListBox(element("lstOptions"));
    QPushButton* cmdInsertOption = Button("cmdInsertOption", "&Insert");
    QPushButton* cmdRemoveOption = Button("cmdRemoveOption", "&Remove");
    OnClick(cmdInsertOption, [this] { insertOption(); });
    OnClick(cmdRemoveOption, [this] { removeOption(); });
    return Column{
        templateLabel(39, ControlHeading), Note{NameHelp},
        Fields{{"Name", txtName},
               {"Value", Row{txtValue, chkMultiple}},
               templateLabel(45,
                             "You can add a caption for the control which will be placed in front of it.  "
                             "Use the caption to tell surfers what the % stands for."),
               {"Caption", txtCaption},
               {"Options", Row{lstOptions, Column{cmdInsertOption, cmdRemoveOption}}}}};
}

void ControlPage::prepare(const ControlType& type) {
    for (const auto& [label, text] : m_templates)
        label->setText(FillTemplate(text, {{u"%", type.text}}));
    if (lblValue)
        lblValue->setText(type.isImage() ? "Image SRC" : "Button Text");
    if (m_family == ControlFamily::TextArea)
        return;
    for (QLineEdit* box : {txtName, txtValue, txtCaption, txtWidth, txtMaxLength})
        if (box)
            box->clear();
    for (QCheckBox* box : {chkSelected, chkMultiple})
        if (box)
            box->setChecked(false);
    if (lstOptions)
        lstOptions->clear();
}

ControlEntries ControlPage::entries() const {
    QStringList options;
    for (int row = 0; lstOptions && row < lstOptions->count(); ++row)
        options << lstOptions->item(row)->text();
    return {.name = TextOf(txtName),
            .value = TextOf(txtValue),
            .caption = TextOf(txtCaption),
            .width = TextOf(txtWidth),
            .maxLength = TextOf(txtMaxLength),
            .rows = TextOf(txtRows),
            .columns = TextOf(txtCols),
            .wrap = cboWrap ? cboWrap->currentText() : QString(),
            .checked = chkSelected && chkSelected->isChecked(),
            .multiple = chkMultiple && chkMultiple->isChecked(),
            .options = options};
}

void ControlPage::insertOption() {
    if (const QString option = Trim(InputBox("Enter an option to add to the list:")); !option.isEmpty())
        lstOptions->addItem(option);
}

void ControlPage::removeOption() {
    if (const QListWidgetItem* selected = lstOptions->selectedItems().value(0))
        delete selected;
    else if (lstOptions->count() > 0)
        ShowWarning("Select an option first.");
}
