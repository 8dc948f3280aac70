/*
 * Declares the connection wizard as one form whose pages share their controls and a few flags. The
 * choices stay in the controls and are read through provider(), driver() and connectionString()
 * when needed, so there is no second copy to keep in step.
 */
#pragma once

#include "core/WizardForm.h"
#include "data/ConnectionParameters.h"
#include "platform/controls/PropertySheet.h"

class frmConnectionWiz final : public WizardForm {
public:
    frmConnectionWiz();

private:
    // The numbers only identify the pages. Driver, 3, comes between Provider, 0, and Parameters,
    // 1.
    enum Page { Provider = 0, Parameters = 1, Test = 2, Driver = 3, Check = 4 };

    void DataAccessCheck();
    void addCheckPage();
    void addChoicePages();
    void addConnectionPages();
    void connectControls();

    void next() override;
    void previous() override;
    void finish() override;
    void unload() override;

    DATA_PROVIDERS provider() const;
    /// OD_NONE for a provider that takes no driver.
    ODBC_DRIVERS driver() const;
    // False keeps the wizard on the provider page.
    bool checkProviderPage();
    void showNamedPage(Page page, const QString& titleEnd);

    void showParameters();
    void BuildParameterSheet();
    void addCustomParameter();

    void showTestPage();
    /// What the box shows, with the real passwords in place of their masks.
    QString connectionString() const;
    bool TestConnection();

    bool m_bMDACMissing = false;
    bool m_bSQLDMOMissing = false;
    bool m_bShowMDACCheck = true;
    // Cleared whenever the test page is entered from Parameters, set by any attempt to connect.
    bool m_bTested = false;
    // Holds passwords unmasked, so it must not be shown.
    QString m_composed;  // by the sheet

    // These initializers make the controls before the constructor's body runs, so its steps can
    // fill and place them.
    QLabel* lblMDACStatus = Paragraph("lblMDACStatus", "MDAC appears to be installed on this computer");
    QCheckBox* chkShowMDACCheck =
        CheckBox("chkShowMDACCheck", "Show this window every time the Connection Wizard is run");

    QLineEdit* txtName = TextBox("txtName");
    QListWidget* lstProvider = ListBox("lstProvider");
    QPlainTextEdit* txtFeatures = MemoBox("txtFeatures");

    QListWidget* lstDriver = ListBox("lstDriver");

    NVPropertySheet* psParams = Named<NVPropertySheet>("psParams", "User-Defined Parameters");
    QLabel* lblParamName = Label("lblParamName", "Name");
    QLabel* lblParamDesc = Paragraph("lblParamDesc", "Desc");
    QPushButton* cmdAddParam = Button("cmdAddParam", "&Add Custom Parameter");

    QPlainTextEdit* txtConnectionString = MemoBox("txtConnectionString", QPlainTextEdit::WidgetWidth);
    QPushButton* cmdTestConnection = Button("cmdTestConnection", "&Test Connection");
    QLabel* lblStatus = Paragraph("lblStatus");
};
