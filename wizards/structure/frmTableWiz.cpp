#include "wizards/structure/frmTableWiz.h"

#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/controls/FileDialogs.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Text.h"
#include "wizards/structure/ControlTab.h"
#include "wizards/structure/DesignerPlace.h"

namespace {
constexpr char SampleDataSetting[] = "InsertSampleData";
}

frmTableWiz::frmTableWiz() : WizardForm("frmTableWiz", "Table Wizard") {
    addImportPages();
    addDesignPages();
    addPreviewPage();
    chkInsertSampleData->setChecked(LeadingNumber(Host().Plugin_GetRegEntry(SampleDataSetting, "1")) == 1);

    const bool hasSelection = !Host().Plugin_CurrentDocumentSelText().valueOr({}).isEmpty();
    opgImport->button(FromSelection)->setEnabled(hasSelection);
    opgImport->choose(hasSelection ? FromSelection : Nothing);
    showSource(opgImport->chosen());
    SetMemoText(txtDelimiter, SampleData(DataFormats[0]));

    connectControls();
    ShowPage(Source);
}

void frmTableWiz::addImportPages() {
    addPage(
        Source,
        {.title = "Table Data Source",
         .description = "Select from where the data for the table will come.",
         .buttons = Next},
        Column{
            Note{"The Table Wizard provides a graphical user interface for designing tables.  It has the "
                 "ability to import data from a variety of sources, allows for intuitive design of table "
                 "layouts and cell attributes, and lets you preview your table before you insert it."},
            Note{
                "The first step in the wizard is to import data for your table.  If you would like to import "
                "data, select the import method below.  You can always manually enter or modify data into "
                "each cell in the proceeding steps."},
            opgImport, Indented{Row{txtFile, cmdBrowse}}});

    TypeTabOnControlTab(txtData);
    txtDelimiter->setReadOnly(true);
    txtDelimiter->setFixedHeight(LinesHigh(this, 7));
    addPage(
        Format,
        {.title = "Table Data Format",
         .description = "Indicate the format of the data.",
         .buttons = Previous | Next,
         .focus = txtData},
        Column{
            Note{
                "The raw data has been loaded into the text box below.  You may make changes to the data, if "
                "necessary."},
            Grow{txtData}, Note{"Select the way the table data is formatted..."},
            Row{Column{opgDelimiter}, txtDelimiter}});
}

void frmTableWiz::addDesignPages() {
    const TableDesigner& designer = m_designer;
    addPage(
        Setup,
        {.title = "Table Setup",
         .description = "Create the rows and columns of the table and set row and column spans.",
         .buttons = Previous | Next | Finish,
         .focus = cmdNext},
        Column{DesignerPlace(m_grid, Setup, this),
               Row{Grow{Column{
                       Fields{{"Columns", Narrow{designer.vsbColumns}}, {"Rows", Narrow{designer.vsbRows}}},
                       Note{"Use the Rows/Columns arrows to set the number of rows and columns."}}},
                   Grow{Indented{Column{
                       Fields{{"Column Span", Narrow{designer.vsbColspan}},
                              {"Row Span", Narrow{designer.vsbRowspan}}},
                       Note{"Select a cell by clicking on it.  Once a cell is selected, use the Row/Column "
                            "Span arrows to set the Rowspan and Colspan of the cell."}}}}}});

    addPage(Attributes,
            {.title = "Table Attributes",
             .description = "Enter attribute values for the TABLE tag.",
             .buttons = Previous | Next | Finish,
             .focus = txtWidth},
            Column{Note{"Enter attribute values for the table in the fields below."},
                   Row{Grow{Group{"Layout", Fields{{"Width", txtWidth},
                                                   {"Alignment", cboAlign},
                                                   {"Cell Spacing", txtCellspacing},
                                                   {"Cell Padding", txtCellpadding},
                                                   {chkBGColor, cmdBGColor}}}},
                       Grow{Group{"Border", Fields{{"Size", txtBorder},
                                                   {"Frame", cboFrame},
                                                   {"Rules", cboRules},
                                                   {chkBorderColor, cmdBorderColor}}}}}});

    addPage(
        CellDetails,
        {.title = "Table Cell Attributes",
         .description = "Select table cells by clicking on them and enter attribute values for each cell.",
         .buttons = Previous | Next | Finish,
         .focus = cmdNext},
        Column{DesignerPlace(m_grid, CellDetails, this),
               Note{"Select a cell by clicking on it.  Enter its attributes below."},
               Fields{{"Content", Row{txtTDContent, chkTDHeader}}},
               Row{Grow{Group{"Alignment", Fields{{"Horizontal", cboTDAlign}, {"Vertical", cboTDVAlign}}}},
                   Grow{Group{"Other Attributes", Fields{{"Width", Row{txtTDWidth, chkTDNoWrap}},
                                                         {chkTDBGColor, cmdTDBGColor}}}}}});
}

void frmTableWiz::addPreviewPage() {
    addPage(
        Preview,
        {.title = "Table Preview",
         .description = "Preview the table and press the Finish button to insert it into the document.",
         .buttons = Previous | Finish,
         .focus = cmdFinish},
        Column{
            Note{"A sample of what your table will look like is displayed below.  Please review it and press "
                 "Finish to insert the code into your document."},
            brwWebBrowser, chkInsertSampleData});
}

void frmTableWiz::connectControls() {
    opgImport->onChoice([this](int source) { showSource(source); });
    OnClick(cmdBrowse, [this] { browseForData(); });
    opgDelimiter->onChoice(
        [this](int format) { SetMemoText(txtDelimiter, SampleData(DataFormats[format])); });

    m_designer.keepCell = [this](CellPosition position) { storeCell(position); };
    m_designer.showCell = [this](const CellAttributes& cell) { showCell(cell); };
    m_designer.afterPress = [this] {
        if (step() == CellDetails)
            txtTDContent->setFocus();
    };

    OnClick(chkInsertSampleData, [this] { showPreview(); });
}

void frmTableWiz::next() {
    switch (step()) {
    case Source:
        if (opgImport->chosen() == Nothing)
            ShowPage(Setup);
        else if (ImportTableData())
            ShowPage(Format);
        break;
    case Format:
        if (parseData())
            ShowPage(Setup);
        break;
    default: WizardForm::next();
    }
}

void frmTableWiz::previous() {
    ShowPage(step() == Setup && opgImport->chosen() == Nothing ? Source : step() - 1);
}

void frmTableWiz::pageShown(int page) {
    m_grid.moveTo(page);
    if (page == CellDetails && !m_designer.selected())
        m_designer.SelectCell(CellPosition{1, 1});
    if (page == Preview)
        showPreview();
}

void frmTableWiz::finish() { deliverSelection(tableHtml(EmptyCells::StayEmpty)); }

void frmTableWiz::unload() {
    Host().Plugin_SaveRegEntry(SampleDataSetting, chkInsertSampleData->isChecked() ? "1" : "0");
}

// Importing

void frmTableWiz::showSource(int source) {
    txtFile->setEnabled(source == FromFile);
    cmdBrowse->setEnabled(source == FromFile);
}

void frmTableWiz::browseForData() {
    if (const auto path = ShowOpenDialog(
            this, {.title = "Open data file", .filterSet = FileFilter::DataFiles | FileFilter::AllFiles}))
        txtFile->setText(*path);
}

Result<QString> frmTableWiz::sourceData() const {
    if (opgImport->chosen() == FromSelection)
        return Host().Plugin_CurrentDocumentSelText();
    if (opgImport->chosen() == FromFile)
        return ReadDataFile(txtFile->text());
    if (const QString data = ClipboardText(); !IsBlank(data))
        return data;
    return Failure{
        "The clipboard containes no data.  Please copy data into the clipboard or select another import "
        "option."};
}

bool frmTableWiz::ImportTableData() {
    const Result<QString> data = sourceData();
    SetMemoText(txtData, data.valueOr({}));
    return Succeeded(data);
}

bool frmTableWiz::parseData() {
    auto table = ParseTableData(MemoText(txtData), DataFormats[opgDelimiter->chosen()]);
    if (!Succeeded(table))
        return false;
    m_table = std::move(*table);
    m_designer.tableReplaced();
    return true;
}

// The controls of the cell page hold the selected cell's attributes until the designer keeps them.

void frmTableWiz::storeCell(CellPosition position) {
    m_table.attributes(position) = {.Content = txtTDContent->text(),
                                    .Header = chkTDHeader->isChecked(),
                                    .Align = cboTDAlign->currentText(),
                                    .VAlign = cboTDVAlign->currentText(),
                                    .NoWrap = chkTDNoWrap->isChecked(),
                                    .Width = txtTDWidth->text(),
                                    .BGColorOn = chkTDBGColor->isChecked(),
                                    .BGColor = cmdTDBGColor->color()};
}

void frmTableWiz::showCell(const CellAttributes& cell) {
    txtTDContent->setText(cell.Content);
    chkTDHeader->setChecked(cell.Header);
    cboTDAlign->setEditText(cell.Align);
    cboTDVAlign->setEditText(cell.VAlign);
    chkTDNoWrap->setChecked(cell.NoWrap);
    txtTDWidth->setText(cell.Width);
    chkTDBGColor->setChecked(cell.BGColorOn);
    cmdTDBGColor->setColor(cell.BGColor);
}

// Output

QString frmTableWiz::tableHtml(EmptyCells emptyCells) {
    m_designer.keepSelectedCell();
    return BuildTableHtml(m_table,
                          {.border = txtBorder->text(),
                           .width = txtWidth->text(),
                           .align = cboAlign->currentText(),
                           .cellspacing = txtCellspacing->text(),
                           .cellpadding = txtCellpadding->text(),
                           .frame = cboFrame->currentText(),
                           .rules = cboRules->currentText(),
                           .background = cmdBGColor->colorIf(chkBGColor),
                           .borderColor = cmdBorderColor->colorIf(chkBorderColor)},
                          emptyCells);
}

void frmTableWiz::showPreview() {
    WritePreview(
        brwWebBrowser, "Table",
        tableHtml(chkInsertSampleData->isChecked() ? EmptyCells::GetSampleText : EmptyCells::StayEmpty));
}
