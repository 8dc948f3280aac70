#pragma once

#include "core/WizardForm.h"
#include "platform/browser/WebBrowser.h"
#include "wizards/structure/TableDesigner.h"
#include "wizards/structure/TableHtml.h"
#include "wizards/structure/TableImport.h"

class frmTableWiz final : public WizardForm {
public:
    frmTableWiz();

private:
    enum Page { Source = 0, Format = 1, Setup = 2, Attributes = 3, CellDetails = 4, Preview = 5 };
    enum Import { Nothing = 0, FromSelection = 1, FromClipboard = 2, FromFile = 3 };

    void addImportPages();
    void addDesignPages();
    void addPreviewPage();
    void connectControls();

    void next() override;
    void previous() override;
    void finish() override;
    void pageShown(int page) override;
    void unload() override;

    void showSource(int source);
    void browseForData();
    Result<QString> sourceData() const;
    bool ImportTableData();
    bool parseData();

    void storeCell(CellPosition position);
    void showCell(const CellAttributes& cell);

    QString tableHtml(EmptyCells emptyCells);
    void showPreview();

    TableModel m_table;
    TableDesigner m_designer{m_table};
    SharedControl m_grid{m_designer.scrollArea};

    /// By Import.
    static constexpr const char* ImportCaptions[] = {
        "Do not import data from any sources", "Import data from the selection in the current open document",
        "Import data from the clipboard", "Import data from the following file..."};
    static_assert(std::size(ImportCaptions) == FromFile + 1);
    Options* opgImport =
        new Options(this, "opgImport", {std::begin(ImportCaptions), std::end(ImportCaptions)});
    QLineEdit* txtFile = TextBox("txtFile");
    QPushButton* cmdBrowse = BrowseButton("cmdBrowse");

    QPlainTextEdit* txtData = MemoBox("txtData");
    Options* opgDelimiter = new Options(this, "opgDelimiter", TextsOf(DataFormats, &DataFormat::name));
    QPlainTextEdit* txtDelimiter = MemoBox("txtDelimiter");

    QLineEdit* txtWidth = TextBox("txtWidth");
    QComboBox* cboAlign = ComboBox("cboAlign", {"", "Left", "Center", "Right"});
    QLineEdit* txtCellspacing = TextBox("txtCellspacing");
    QLineEdit* txtCellpadding = TextBox("txtCellpadding");
    QCheckBox* chkBGColor = CheckBox("chkBGColor", "Background Color:");
    ColorButton* cmdBGColor = colorButton("cmdBGColor", Colors::Silver);
    QLineEdit* txtBorder = TextBox("txtBorder");
    QComboBox* cboFrame = ComboBox(
        "cboFrame", {"", "Border", "Void", "Above", "Below", "HSides", "LHS", "RHS", "VSides", "Box"});
    QComboBox* cboRules = ComboBox("cboRules", {"", "None", "Groups", "Rows", "Cols", "All"});
    QCheckBox* chkBorderColor = CheckBox("chkBorderColor", "Color:");
    ColorButton* cmdBorderColor = colorButton("cmdBorderColor", Colors::Black);

    QLineEdit* txtTDContent = TextBox("txtTDContent");
    QCheckBox* chkTDHeader = CheckBox("chkTDHeader", "Header");
    QComboBox* cboTDAlign = ComboBox("cboTDAlign", {"", "Left", "Center", "Right"});
    QComboBox* cboTDVAlign = ComboBox("cboTDVAlign", {"", "Top", "Middle", "Bottom", "Baseline"});
    QLineEdit* txtTDWidth = TextBox("txtTDWidth");
    QCheckBox* chkTDNoWrap = CheckBox("chkTDNoWrap", "No Wrap");
    QCheckBox* chkTDBGColor = CheckBox("chkTDBGColor", "BG Color:");
    ColorButton* cmdTDBGColor = colorButton("cmdTDBGColor", Colors::Silver);

    WebBrowser* brwWebBrowser = Named<WebBrowser>("brwWebBrowser");
    QCheckBox* chkInsertSampleData =
        CheckBox("chkInsertSampleData", "Insert sample data into empty cells (for previewing only)");
};
