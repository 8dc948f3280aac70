/*
 * Provides a window in which a query is written, run against the host's current data connection
 * and put into the host's document, as plain SQL or as generated code. RunSQLQueryBuilder()
 * fetches the selected text and shows the form, whose constructor lays out the controls, restores
 * settings and opens the connection. Toolbar commands and the F5 key meet in runCommand(). A run
 * pumps events, so the user can type, press keys or close the window meanwhile; m_running and
 * isClosed() guard against that. m_bExecuted ties the text to the grid's columns, which the
 * generated code needs.
 */
#include "data/frmSQLQueryBuilder.h"

#include "core/Messages.h"
#include "data/ConnectionParameters.h"
#include "data/SqlText.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/Registry.h"
#include "platform/utility/Text.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

namespace {

// Pairs a registry key with the value used when nothing is stored. number() keeps a fraction,
// read() rounds it.
struct Setting {
    const char* key;
    int fallback;

    double number() const { return LeadingNumber(Host().Plugin_GetRegEntry(key, QString::number(fallback))); }
    int read() const { return RoundHalfEven(number()); }
    void write(int value) const { Host().Plugin_SaveRegEntry(key, QString::number(value)); }
};

constexpr int TwipsPerPixel = 15;
// At 15 twips to the pixel the defaults come to 9930 / 15 = 662 pixels wide and 7740 / 15 = 516
// high.
constexpr Setting WidthSetting{"Width", 9930};    // in twips
constexpr Setting HeightSetting{"Height", 7740};  // in twips
constexpr Setting Split1Setting{"Split1", 150};   // the height of the tree and the list, in pixels
constexpr Setting Split2Setting{"Split2", 150};   // the height of the memo, in pixels
constexpr Setting Split3Setting{"Split3", 30};    // the tree's share of the width, in percent
constexpr Setting ColumnsOnlySetting{"ColumnsOnly", 1};

/// The host's string resources that name sub-keys of its registry branch.
enum HostSection { TableSection = 2002, EditorSection = 2003 };

// A stored background of -1 leaves the memo's own colour alone.
constexpr int SystemWindowColor = -1;
constexpr char LineNumberFace[] = "Small Fonts";
constexpr int LineNumberPoints = 6;
constexpr int QueryNumbers = 10'000;

QString ReadHostEditorSetting(HostSection section, const QString& name, const QString& fallback) {
    return RegReadString(R"(Software\Norvane Software\Hexlume\)" + Host().Plugin_LoadResString(section), name,
                         fallback);
}

// False for DP_SQL_SERVER, and for a provider that goes through ODBC when its driver is
// OD_SQL_SERVER.
bool ListsViews(DATA_PROVIDERS provider, ODBC_DRIVERS driver) {
    return provider != DP_SQL_SERVER && !(GoesThroughOdbc(provider) && driver == OD_SQL_SERVER);
}

int TotalSize(const QSplitter* splitter) { return splitter->sizes().at(0) + splitter->sizes().at(1); }

// Splits the present total in two, keeping the first part within it: with 500 pixels in all, a
// stored 600 becomes 500 and 0. The size is taken as 64 bits so that a large stored number is
// clamped and not cut off.
void SetFirstSize(QSplitter* splitter, qint64 size) {
    const int total = TotalSize(splitter);
    const int first = static_cast<int>(std::clamp<qint64>(size, 0, total));
    splitter->setSizes({first, total - first});
}

// From the new-document dialog the document has to be created first, as the selection is then read
// from it.
Result<QString> SelectionToStartWith() {
    const CALLING_TYPES callingType = Host().Plugin_CallingType();
    if (callingType == CT_NEWDOCUMENTDIALOG) {
        if (const Status opened = Host().Plugin_NewDocument(".sql"); !opened)
            return opened.failure();
    } else if (Host().Plugin_DocumentCount() == 0) {
        // Only a normal start needs a document; any other starts with an empty memo.
        if (callingType == CT_NORMAL)
            return Failure{"Please open a document first."};
        return QString();
    }
    return Host().Plugin_CurrentDocumentSelText();
}

}  // namespace

// Refused means that the window never opened. Once it has been shown the result is Done, whether
// the user saved or closed it.
ArmEnd RunSQLQueryBuilder() {
    const Result<QString> selection = SelectionToStartWith();
    if (!Succeeded(selection))
        return ArmEnd::Refused;
    frmSQLQueryBuilder(*selection).showModal();
    return ArmEnd::Done;
}

// The tree is built from m_Provider and m_ImageList, so both must stay declared before it in the
// class.
frmSQLQueryBuilder::frmSQLQueryBuilder(const QString& sql)
    : Form("frmSQLQueryBuilder", "SQL Query Builder"),
      tvwTables(Named<SchemaTree>("tvwTables", m_ImageList,
                                  ListsViews(m_Provider, Host().Plugin_CurrentDataDriver()))) {
    setWindowFlags(Qt::Window);  // with its minimize and maximize buttons
    // An empty font drops the form's own and lets the application's apply.
    setFont({});
    layOut();
    const QSize stored(WidthSetting.read() / TwipsPerPixel, HeightSetting.read() / TwipsPerPixel);
    // The minimum is applied last, so it wins over the screen's size where the two conflict.
    resize(stored.boundedTo(screen()->availableSize()).expandedTo(minimumSizeHint()));
    tbrMain->button(QueryCommand::ColumnsOnly)->setChecked(ColumnsOnlySetting.number() == 1);

    setUpMemo();
    SetMemoText(txtSQL, sql);
    txtSQL->setFocus();
    openConnection();
    // Comes after the controls are in place, because the key filter is installed only on children
    // that exist by then.
    connectControls();
}

// Two splitters sit inside a third: tree and columns above, memo and results below. Panes cannot
// be dragged shut, so each stays reachable.
void frmSQLQueryBuilder::layOut() {
    const auto split = [](QSplitter* splitter, QWidget* first, QWidget* second) {
        splitter->addWidget(first);
        splitter->addWidget(second);
        splitter->setChildrenCollapsible(false);
    };
    split(m_cSplit3, tvwTables, lvwColumns);
    split(m_cSplit2, txtSQL, grdResults);
    split(m_cSplit1, m_cSplit3, m_cSplit2);
    // The height that the window gains goes to the results.
    m_cSplit1->setStretchFactor(1, 1);
    m_cSplit2->setStretchFactor(1, 1);

    auto* sbStatusBar = Named<QStatusBar>("sbStatusBar");
    QLabel* connection = Label("sbStatusBar(1)", "Connection: " + Host().Plugin_CurrentDataName());
    connection->setMinimumWidth(1);  // a long name must not widen the window
    sbStatusBar->addWidget(connection, 1);
    sbStatusBar->addWidget(m_recordCount);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins({});
    frame->setSpacing(0);
    frame->addWidget(tbrMain);
    frame->addWidget(m_cSplit1, 1);
    frame->addWidget(sbStatusBar);
}

void frmSQLQueryBuilder::setUpMemo() {
    const auto number = [](const char* name, const char* fallback) {
        return LeadingNumber(ReadHostEditorSetting(EditorSection, name, fallback));
    };
    txtSQL->setGutterWidth(RoundHalfEven(number("GutterWidth", "34")));
    // Where that face is not installed, the nearest sans serif stands in.
    QFont lineNumbers(LineNumberFace, LineNumberPoints);
    lineNumbers.setStyleHint(QFont::SansSerif);
    txtSQL->setLineNumberFont(lineNumbers);
    txtSQL->setTextFont(ReadHostEditorSetting(EditorSection, "FontName", "Courier New"),
                        number("FontSize", "10"));
    if (const ColorValue color = RoundHalfEven(number("BGColor", "-1")); color != SystemWindowColor)
        txtSQL->setBackground(ToQColor(color));
    // The path is joined as it stands, so the host's program path has to end with a separator.
    txtSQL->LoadParser(Host().Plugin_ProgramPath() + "Parsers/SQL.par");
}

// On failure the window still serves for editing. m_Connection keeps its initial failure, which
// fetch() hands back if a run is tried all the same.
void frmSQLQueryBuilder::openConnection() {
    const Hourglass hourglass;
    if (auto opened = Ado::Connection::Open(Host().Plugin_CurrentDataConnectionString()))
        m_Connection = std::move(opened);
    else
        ShowWarning("An error occurred while opening the connection:\r\n\r\n" + opened.reason());
    tbrMain->button(QueryCommand::Execute)->setEnabled(static_cast<bool>(m_Connection));
}

void frmSQLQueryBuilder::connectControls() {
    tvwTables->NodeClick = [this](const QTreeWidgetItem* node) {
        lvwColumns->listColumns(node, tvwTables->isView(node), m_Provider);
    };
    connect(tvwTables, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* node) {
        // Only nodes that belong to a table insert a name; a double-click elsewhere in the tree
        // leaves the text alone.
        if (TableOfNode(node))
            insert(SqlTableName(node->text(0)));
    });
    connect(lvwColumns, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* row) {
        insert(lvwColumns->insertion(row, tbrMain->isDown(QueryCommand::ColumnsOnly)));
    });
    // Any edit parts the text from the columns in the grid, so code can no longer be generated
    // without another run.
    connect(txtSQL, &QPlainTextEdit::textChanged, this, [this] { m_bExecuted = false; });

    // A control with a focus proxy never holds the focus itself, so filtering the proxy is enough.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus && !control->focusProxy())
            control->installEventFilter(this);
}

/// Sees each key before the control that has the focus, and lets it go on.
bool frmSQLQueryBuilder::eventFilter(QObject* target, QEvent* event) {
    // A key that the focused control ignores travels on to its parents, which may be filtered too.
    // Comparing with the focus widget makes one press act once.
    if (event->type() == QEvent::KeyPress && target == focusWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Holding F5 down starts one run, not a series.
        if (key->keyCombination() == QKeyCombination(Qt::Key_F5) && !key->isAutoRepeat())
            runCommand(QueryCommand::Execute);
        else if (key->keyCombination() == (Qt::CTRL | Qt::Key_A))
            txtSQL->selectAll();
    }
    return Form::eventFilter(target, event);
}

/// A working window has no Cancel: a stray Escape must not drop the query.
void frmSQLQueryBuilder::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Cancel))
        Form::keyPressEvent(event);
}

void frmSQLQueryBuilder::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Show events can come again, for instance after minimizing. exchange() returns the old value,
    // so only the first one goes on.
    if (std::exchange(m_bActivated, true))
        return;
    restoreSplitters();
    // Left to the event loop, so that the window can appear before a query that may take long.
    QTimer::singleShot(0, this, [this] { runParameter(); });
}

// Waits for the first show, when the splitters have real sizes to divide. The outer one goes
// first, since it sets the height that m_cSplit2 shares out. The third is a percentage: 30 of 800
// pixels gives 240.
void frmSQLQueryBuilder::restoreSplitters() {
    SetFirstSize(m_cSplit1, Split1Setting.read());
    SetFirstSize(m_cSplit2, Split2Setting.read());
    SetFirstSize(m_cSplit3, qint64{TotalSize(m_cSplit3)} * Split3Setting.read() / 100);
}

void frmSQLQueryBuilder::runParameter() {
    const QString sql = Host().Plugin_CallingType() == CT_NORMAL ? Host().Plugin_Parameter() : QString();
    // The window may have been closed before the timer fired.
    if (sql.isEmpty() || isClosed())
        return;
    SetMemoText(txtSQL, sql);
    runCommand(QueryCommand::Execute);
}

void frmSQLQueryBuilder::unload() {
    // A minimized or maximized window leaves the stored sizes as they were, so the next start gets
    // the last normal size. Widths are stored in twips again: 662 pixels become 9930.
    if (!isMinimized() && !isMaximized()) {
        WidthSetting.write(width() * TwipsPerPixel);
        HeightSetting.write(height() * TwipsPerPixel);
        Split1Setting.write(m_cSplit1->sizes().at(0));
        Split2Setting.write(m_cSplit2->sizes().at(0));
        Split3Setting.write(RoundHalfEven(100.0 * m_cSplit3->sizes().at(0) / TotalSize(m_cSplit3)));
    }
    ColumnsOnlySetting.write(tbrMain->isDown(QueryCommand::ColumnsOnly) ? 1 : 0);
}

void frmSQLQueryBuilder::insert(const QString& text) {
    txtSQL->insertPlainText(text);
    txtSQL->setFocus();
}

// Save and Close return at once, as the window may be gone afterwards. The other commands end with
// the focus back in the memo, ready for typing.
void frmSQLQueryBuilder::runCommand(QueryCommand command) {
    using enum QueryCommand;
    switch (command) {
    case Save: save(); return;
    case Close: reject(); return;
    case Cut: txtSQL->cut(); break;
    case Copy: txtSQL->copy(); break;
    case Paste: txtSQL->paste(); break;
    // Removes the selection, or the character after the cursor if nothing is selected.
    case Delete: txtSQL->textCursor().deleteChar(); break;
    case Undo: txtSQL->undo(); break;
    case Redo: txtSQL->redo(); break;
    case Execute: ExecuteQuery(); break;
    default: break;  // the check buttons keep their own state
    }
    txtSQL->setFocus();
}

void frmSQLQueryBuilder::ExecuteQuery() {
    // fetch() lets events through, so F5 or the toolbar can ask for a second run inside the first.
    // The rollback below clears the flag on every way out.
    if (m_running)
        return;
    const QScopedValueRollback running(m_running, true);
    const QString sql = MemoText(txtSQL);
    auto records = fetch(sql);
    // Checked before the result, so that nothing is shown or changed in a closed window.
    if (isClosed())
        return;
    if (!records) {
        grdResults->markStale();
        ShowWarning("An error occurred while executing the SQL statement:\r\n\r\n" + records.reason());
        return;
    }
    // Read before the records are moved into the grid.
    const qsizetype count = records->RecordCount();
    grdResults->setRecordset(std::move(*records));
    // Comparing the texts, instead of just setting true, catches typing during the run: if "SELECT
    // 1" was sent and the memo now holds "SELECT 12", the query still counts as not executed.
    m_bExecuted = MemoText(txtSQL) == sql;  // the user can type while the rows arrive

    QLocale grouping;
    // Brings back the group separators where the default locale leaves them out: 12345 reads
    // "12,345" in an English locale.
    grouping.setNumberOptions(QLocale::DefaultNumberOptions);
    m_recordCount->setText(grouping.toString(count) + " records");
    if (count == 0)
        ShowInformation("The query returned no results.");
}

Result<Ado::Recordset> frmSQLQueryBuilder::fetch(const QString& sql) {
    // F5 gets here even while the Execute button is disabled.
    if (!m_Connection)
        return m_Connection.failure();
    // Text made up only of blanks and "--" comments is refused. Otherwise the statement is sent as
    // typed, comments included.
    if (SqlOnOneLine(sql).isEmpty())
        return Failure{"There is no statement to execute."};
    const Hourglass hourglass;
    DoEvents();
    // The pending events may have closed the window. The failure needs no text, because
    // ExecuteQuery() returns before showing it.
    if (isClosed())
        return Failure{};
    return m_Connection->Execute(sql, [this] { return keepWorking(); });
}

void frmSQLQueryBuilder::save() {
    // The toolbar still answers during a run, and saving then could close the window under it.
    if (m_running)
        return;
    // Delivered before the window closes, so that the query is not lost when the host refuses it.
    if (const auto text = OutputText(); text && Succeeded(Host().put_Plugin_CurrentDocumentSelText(*text)))
        accept();
}

// Plain SQL needs no run. For code, a No or a run that leaves m_bExecuted false gives nothing, and
// save() then keeps the window open.
std::optional<QString> frmSQLQueryBuilder::OutputText() {
    if (tbrMain->isDown(QueryCommand::OutputSQL))
        return MemoText(txtSQL);
    if (!m_bExecuted &&
        AskYesNo("Please execute this SQL query first to make sure it works before generating "
                 "the related ASP code.  Would you like to execute it now?",
                 Question::Warning))
        ExecuteQuery();
    if (!m_bExecuted)
        return std::nullopt;
    if (tbrMain->isDown(QueryCommand::OutputVBScript))
        return queryCode(CodeKind::VBScript);
    // CFML is what remains when none of the other three output buttons is down.
    return queryCode(tbrMain->isDown(QueryCommand::OutputJScript) ? CodeKind::JScript : CodeKind::CFML);
}

// The column names come from the grid, which is why OutputText() insists on an executed query
// first.
QString frmSQLQueryBuilder::queryCode(CodeKind kind) const {
    QueryCodeInput input{.kind = kind,
                         .codeTemplate = Host().Plugin_LoadResString(TemplateResource(kind)),
                         .sql = MemoText(txtSQL),
                         .columns = grdResults->captions(),
                         .tableAttributes =
                             ReadHostEditorSetting(TableSection, "QuickTableTableAttributes", "BORDER=1")};
    // CFML refers to a data source by name, so the user is asked for one; the script kinds take
    // the connection string itself.
    if (kind == CodeKind::CFML) {
        input.dataSource =
            InputBox("Please enter the CFML data source name to use:", {}, Host().Plugin_CurrentDataName());
        // The number runs from 0 to 9999, which makes it unlikely that two queries on one page
        // share a name.
        input.queryName = "Query" + QString::number(QRandomGenerator::global()->bounded(QueryNumbers));
    } else {
        input.connectionString = Host().Plugin_CurrentDataConnectionString();
        input.inServerScript = Host().Plugin_CurrentDocumentToken() != 0;
    }
    return BuildQueryCode(input);
}
