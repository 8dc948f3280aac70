/*
 * Leads the user through naming a data connection, choosing a provider, filling in its parameters
 * and trying the result, then hands it to the host. The constructor checks which data components
 * are there before it builds the pages, because their buttons and the starting page depend on the
 * answer. After that next() and previous() carry control from page to page. The provider and
 * driver lists decide the rows of the parameter sheet, the sheet is composed into a connection
 * string, and the text box with that string is what gets tested and delivered.
 */
#include "data/frmConnectionWiz.h"

#include "BuildSettings.h"
#include "core/Messages.h"
#include "core/ThreadState.h"
#include "platform/ado/ConnectionString.h"
#include "platform/ado/SQLServer.h"
#include "platform/controls/LinkLabel.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Text.h"

namespace {

constexpr char ShowCheckSetting[] = "ShowMDACCheck";
constexpr char Untested[] = "Test Status: Untested";
constexpr char PressNext[] = "Press the Next button to continue designing this connection...";
constexpr int HelpLines = 3;
constexpr int ConnectionStringLines = 7;

/// Each item knows the value that it stands for.
constexpr int ValueRole = Qt::UserRole;

void AddChoice(QListWidget* list, const QString& caption, int value) {
    auto* item = new QListWidgetItem(caption, list);
    item->setData(ValueRole, value);
}

// Any kind other than File or Folder is edited as plain text.
NVPropertySheet::ItemType ItemTypeOf(ConnectionParameter::Kind kind) {
    using enum NVPropertySheet::ItemType;
    return kind == ConnectionParameter::File ? File : kind == ConnectionParameter::Folder ? Folder : Text;
}

// A window lightness under 128 counts as dark and gets a pale red, otherwise a deep one, so the
// text stays readable in both themes. Only the text colour is set; the label goes on inheriting
// the other colours.
void ShowInRed(QLabel* label) {
    const bool onDark = label->palette().color(QPalette::Window).lightness() < 128;
    QPalette red;
    red.setColor(QPalette::WindowText, onDark ? QColor(255, 128, 128) : QColor(128, 0, 0));
    label->setPalette(red);
}

// The connection is local to this call: the caller learns only whether it opened, or the reason
// why not.
Status TryConnection(const QString& connectionString) {
    const Hourglass hourglass;
    const auto connection = Ado::Connection::Open(connectionString);
    return connection ? Status() : connection.failure();
}

}  // namespace

frmConnectionWiz::frmConnectionWiz() : WizardForm("frmConnectionWiz", "Connection Wizard", "server.jpg") {
    // With nothing stored the fallback "1" applies, so the box starts out checked.
    chkShowMDACCheck->setChecked(
        RoundHalfEven(LeadingNumber(Host().Plugin_GetRegEntry(ShowCheckSetting, "1"))) == 1);
    for (const ProviderChoice& choice : ProviderChoices())
        AddChoice(lstProvider, choice.caption, choice.provider);
    for (const Ado::OdbcDriver& driver : Ado::OdbcDrivers())
        AddChoice(lstDriver, driver.caption, driver.id);
    // Has to run before the pages are added: addCheckPage() reads m_bMDACMissing and
    // addChoicePages() reads m_bShowMDACCheck, each just once.
    DataAccessCheck();
    // Missing components bring up the check page even when the user has switched it off. The flag
    // is settled here, so changing the box later affects only the next run.
    m_bShowMDACCheck = chkShowMDACCheck->isChecked() || m_bMDACMissing;

    addCheckPage();
    addChoicePages();
    addConnectionPages();
    connectControls();
    // Selected after connectControls(), so that the row change already reaches the handler that
    // fills txtFeatures.
    lstProvider->setCurrentRow(0);
    lstDriver->setCurrentRow(0);
    ShowPage(m_bShowMDACCheck ? Check : Provider);
}

void frmConnectionWiz::DataAccessCheck() {
    // An empty driver list is taken to mean that the data components are absent.
    m_bMDACMissing = Ado::InstalledDrivers().isEmpty();
    // Does not hold up the wizard by itself; checkProviderPage() uses it when the provider that
    // needs SQL-DMO is chosen.
    m_bSQLDMOMissing = !Ado::SQLServer::isAvailable();
    if (m_bMDACMissing) {
        ShowInRed(lblMDACStatus);
        lblMDACStatus->setText("MDAC objects were not created successfully.  Please download and install "
                               "MDAC version 2.5 or higher before using this wizard.");
    }
}

void frmConnectionWiz::addCheckPage() {
    SetBold(lblMDACStatus);
    auto* lblLink = Named<LinkLabel>("lblLink", BuildSettings::DataAccessUrl,
                                     Host().Plugin_LoadResPicture("hand", PictureKind::Cursor));
    // Without the components this page is a dead end: it has no Next button, and the focus goes to
    // Cancel.
    addPage(Check,
            {.title = "Microsoft Data Access Components Check",
             .description = "The wizard has checked to see whether MDAC version 2.5 or higher is installed "
                            "on this computer.  These components are required for Hexlume data access.",
             .buttons = m_bMDACMissing ? NoButtons : Next,
             .focus = m_bMDACMissing ? cmdCancel : cmdNext},
            Column{Note{"Hexlume can connect to data providers using ActiveX Data Objects (ADO) to enumerate "
                        "tables, views, and stored procedures.  The use of ADO requires that Microsoft Data "
                        "Access Components (MDAC) version 2.5 or higher are installed on this computer.  "
                        "Hexlume has tested to see if MDAC is installed on your computer:"},
                   Indented{lblMDACStatus},
                   Note{"MDAC version 2.5 is not included in the Hexlume installation package but is "
                        "available on Microsoft's Universal Data Access web site at:"},
                   Indented{Row{lblLink, Stretch{}}},
                   Note{"If you connect to SQL Server 7.0 or higher databases and have a server or client "
                        "installation of SQL Server on this computer, Hexlume provides an extended set of "
                        "data-related features when working with these SQL Server databases.  To access "
                        "these extra features for SQL Server databases, select the Microsoft SQL Server 7.0 "
                        "or higher provider on the next wizard step."},
                   Stretch{}, chkShowMDACCheck});
}

void frmConnectionWiz::addChoicePages() {
    txtFeatures->setReadOnly(true);
    // Previous is offered only when the check page was shown first. previous() relies on this, as
    // it goes from here to Check without asking.
    addPage(
        Provider,
        {.title = "Data Source Provider Setup",
         .description = "Select the data source provider and DSN option to use for this connection.",
         .buttons = m_bShowMDACCheck ? Previous | Next : Next,
         .focus = txtName},
        Column{Note{"Hexlume can connect to data providers using ActiveX Data Objects (ADO) or SQL-DMO to "
                    "enumerate tables, views, and stored procedures."},
               Note{"Connections to data providers are set up using this wizard.  Once a connection is "
                    "created, it will appear under the Data Connections node in the Environment sidebar."},
               Fields{{"Connection Name", txtName}},
               Row{Grow{Column{Label({}, "Data Provider Type:"), lstProvider}},
                   Grow{Column{Label({}, "Features Supported by this Provider:"), txtFeatures}}},
               Note{"Select the type of data provider to which the connection will be made."},
               Note{PressNext}});

    // No title is given here, because it depends on the provider; showNamedPage() sets it on the
    // way in. The same holds for the Parameters and Test pages.
    addPage(Driver,
            {.description = "Select a driver to use with the DSN-less ODBC connection.",
             .buttons = Previous | Next,
             .focus = lstDriver},
            Column{Note{"Please choose the type of driver to use with this DSN-less ODBC connection."},
                   Label({}, "ODBC Driver Type:"), lstDriver, Note{PressNext}});
}

void frmConnectionWiz::addConnectionPages() {
    SetBold(lblParamName);
    // Room for three lines is kept from the start, so the layout does not jump as help texts of
    // different lengths come and go.
    lblParamDesc->setMinimumHeight(LinesHigh(this, HelpLines));
    addPage(Parameters, {.buttons = Previous | Next, .focus = psParams},
            Column{Note{"Enter the appropriate parameter keywords and values to be used in the connection:"},
                   psParams, Row{Grow{lblParamName}, cmdAddParam}, lblParamDesc});

    QFont fixed("Courier New");
    // Lets Qt pick another fixed-width face where Courier New is not installed.
    fixed.setStyleHint(QFont::Monospace);
    txtConnectionString->setFont(fixed);
    // A connection string can hold long runs without a space, which wrapping at words would not
    // break.
    txtConnectionString->setWordWrapMode(QTextOption::WrapAnywhere);
    txtConnectionString->setFixedHeight(LinesHigh(this, ConnectionStringLines));
    addPage(Test,
            {.description = "Verify that the connection string is correct and test the connection.",
             .buttons = Previous | Finish,
             .focus = cmdTestConnection},
            Column{Note{"Please verify that the following connection string looks correct:"},
                   txtConnectionString,
                   Note{"If the connection string appears correct, press the 'Test Connection' button below "
                        "to try the connection."},
                   Row{cmdTestConnection, Stretch{}}, Grow{lblStatus},
                   Note{"Press the Finish button to create the connection in the Environment sidebar..."}});
}

void frmConnectionWiz::connectControls() {
    // The handler ignores the row number and asks provider(), so the features shown belong to the
    // same choice that the later pages use.
    connect(lstProvider, &QListWidget::currentRowChanged, this,
            [this] { SetMemoText(txtFeatures, ProviderFeatures(provider())); });
    // A double-click presses the real Next button, so it passes the same checks, and does nothing
    // while that button is disabled.
    for (const QListWidget* list : {lstProvider, lstDriver})
        connect(list, &QListWidget::itemDoubleClicked, cmdNext, &QPushButton::click);

    psParams->isSecret = Ado::IsPasswordName;
    // The help is looked up by name and provider together, as the same keyword can need another
    // text for another provider.
    psParams->ItemSelected = [this](const QString& name) {
        lblParamName->setText(name);
        lblParamDesc->setText(ParameterHelp(name, provider()));
    };
    OnClick(cmdAddParam, [this] { addCustomParameter(); });
    OnClick(cmdTestConnection, [this] { TestConnection(); });
}

DATA_PROVIDERS frmConnectionWiz::provider() const {
    const QListWidgetItem* item = lstProvider->currentItem();
    return item ? DATA_PROVIDERS(item->data(ValueRole).toInt()) : DP_ODBC_DSN;
}

// lstDriver keeps its current row when the user goes back and picks another provider. Testing the
// provider first keeps that leftover driver out of the parameters and the finished connection.
ODBC_DRIVERS frmConnectionWiz::driver() const {
    const QListWidgetItem* item = lstDriver->currentItem();
    return provider() == DP_ODBC && item ? ODBC_DRIVERS(item->data(ValueRole).toInt()) : OD_NONE;
}

// The way is Check, Provider, Driver for DP_ODBC only, Parameters, Test. The last step is left
// through finish(), not from here.
void frmConnectionWiz::next() {
    switch (step()) {
    case Check: ShowPage(Provider); break;
    case Provider:
        if (!checkProviderPage())
            break;
        if (provider() == DP_ODBC)
            showNamedPage(Driver, " Connection Driver");
        else
            showParameters();
        break;
    case Driver: showParameters(); break;
    case Parameters: showTestPage(); break;
    default: break;
    }
}

// Going back changes no values. Going forward again does: leaving Provider or Driver refills the
// sheet with its starting values, and leaving Parameters composes the string anew over any edits
// in the box.
void frmConnectionWiz::previous() {
    switch (step()) {
    case Provider: ShowPage(Check); break;
    case Driver: ShowPage(Provider); break;
    case Parameters: ShowPage(provider() == DP_ODBC ? Driver : Provider); break;
    case Test: ShowPage(Parameters); break;
    default: break;
    }
}

bool frmConnectionWiz::checkProviderPage() {
    if (IsBlank(txtName->text()))
        return refuse("Please enter a name for the connection.", txtName);
    // Refused only here, since the other providers work without SQL-DMO.
    if (provider() == DP_SQL_SERVER_SQLDMO && m_bSQLDMOMissing)
        return refuse(
            "SQLDMO objects could not be loaded.  Please make sure that you have either a server or client "
            "installation of SQL Server on this machine before using this provider option.");
    return true;
}

// Joins the provider's caption and titleEnd as they are, so titleEnd must begin with a space.
// Needs a current row in lstProvider, which the constructor selects.
void frmConnectionWiz::showNamedPage(Page page, const QString& titleEnd) {
    pageInfo(page).title = lstProvider->currentItem()->text() + titleEnd;
    ShowPage(page);
}

void frmConnectionWiz::showParameters() {
    BuildParameterSheet();
    QString& description = pageInfo(Parameters).description;
    // Assigned afresh on each visit, so that the driver line added below does not pile up.
    description = "Enter the parameters to be added to the connection string for the connection.";
    if (provider() == DP_ODBC)
        description += "\nDriver: " + lstDriver->currentItem()->text();
    showNamedPage(Parameters, " Connection Parameters");
}

// Starts from an empty sheet, so rows of an earlier provider, custom ones included, cannot get
// into the new connection string.
void frmConnectionWiz::BuildParameterSheet() {
    psParams->Clear();
    for (const ConnectionParameter& parameter : ParameterSet(provider(), driver())) {
        psParams->AddItem(parameter.name, parameter.category, ItemTypeOf(parameter.kind),
                          parameter.offeredValues);
        psParams->setValue(parameter.name, parameter.value);
    }
    psParams->setCurrentItem(psParams->topLevelItem(0));
}

void frmConnectionWiz::addCustomParameter() {
    const QString name = Trim(InputBox("Enter the name of the new parameter:", "New Parameter"));
    // An empty answer, or one of blanks only, adds nothing.
    if (name.isEmpty())
        return;
    psParams->setValue(name, {});
    psParams->select(name);
}

// The box gets the masked text, while m_composed keeps the real passwords for connectionString().
// Both are set together and must stay a pair.
void frmConnectionWiz::showTestPage() {
    m_composed = Ado::ComposeConnectionString(psParams->values());
    SetMemoText(txtConnectionString, Ado::MaskPasswords(m_composed));
    // The string may differ from the one tried on an earlier visit, so that test no longer counts.
    m_bTested = false;
    lblStatus->setText(Untested);
    showNamedPage(Test, " Connection Test");
}

QString frmConnectionWiz::connectionString() const {
    return Ado::UnmaskPasswords(MemoText(txtConnectionString), m_composed);
}

bool frmConnectionWiz::TestConnection() {
    lblStatus->setText("Test Status: Connecting...");
    // setText() only schedules a repaint, and opening the connection keeps the event loop from
    // running, so the label is painted at once.
    lblStatus->repaint();
    const Status opened = TryConnection(connectionString());
    // Set for a failed attempt too: it means that the user knows the outcome, not that the
    // connection works.
    m_bTested = true;
    if (!opened) {
        lblStatus->setText("Test Status: Failed\n" + opened.reason());
        return refuse("Connection test failed.\r\n" + opened.reason());
    }
    lblStatus->setText("Test Status: Successful");
    ShowInformation("Connection test successful.");
    return true;
}

// Answering No delivers the connection untested. Answering Yes delivers it only if the test
// succeeds; after a failure the wizard stays open, and a second Finish asks nothing and delivers,
// as m_bTested is now true.
void frmConnectionWiz::finish() {
    if (!m_bTested &&
        AskYesNo("The connection has not yet been tested.  Would you like to test it now?",
                 Question::Warning) &&
        !TestConnection())
        return;
    closeIfDelivered(
        Host().Plugin_NewDataConnection(provider(), driver(), Trim(txtName->text()), connectionString()));
}

void frmConnectionWiz::unload() {
    // Saves the box and not m_bShowMDACCheck, which is also true when components are missing and
    // would overwrite the user's choice.
    Host().Plugin_SaveRegEntry(ShowCheckSetting, chkShowMDACCheck->isChecked() ? "1" : "0");
}
