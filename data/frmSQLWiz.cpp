#include "data/frmSQLWiz.h"

#include "data/SchemaLoader.h"

namespace {
constexpr char SelectTables[] =
    "Select the table(s) and/or view(s) from the current connection to include in this query.";
constexpr char PressNextToDesign[] = "Press the Next button to begin designing a SQL statement...";
constexpr int NameCharacters = 50;
constexpr int OutputListLines = 7;
}  // namespace

frmSQLWiz::frmSQLWiz() : WizardForm("frmSQLWiz", "SQL Wizard", "server.jpg") {
    addPage(
        StatementType,
        {.title = "SQL Wizard Description and Statement Type Selection",
         .description = "Select the type of SQL statement to create.",
         .buttons = Next,
         .focus = cmdNext},
        Column{
            Note{"The SQL Wizard aids you in quickly designing various types of SQL statements.  Once "
                 "created, these SQL statements can be inserted into your document in a variety of ways."},
            Note{"Select the type of SQL statement that you'd like to create."},
            Label({}, "SQL Statement Type:"), lstType,
            Note{"Press the Next button to select the table(s) and/or view(s) included in this query..."}});
    addPage(Tables,
            {.title = "Table and View Selection",
             .description = "Select the table(s) and/or view(s) to be included in this SQL statement.",
             .buttons = Previous | Next,
             .focus = lvwTables},
            Column{Note{SelectTables}, Label({}, "Tables and Views:"), lvwTables, Note{PressNextToDesign}});
    lvwOutputCols->setFixedHeight(LinesHigh(this, OutputListLines));
    addPage(Columns,
            {.title = "BUGBUG:", .description = "BUGBUG:.", .buttons = Previous | Next, .focus = grdColumns},
            Column{Note{SelectTables}, Label({}, "Columns:"), grdColumns, lvwOutputCols,
                   Note{PressNextToDesign}});

    lstType->setCurrentRow(0);
    connect(lstType, &QListWidget::itemDoubleClicked, cmdNext, &QPushButton::click);
    lvwTables->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvwTables->setColumnWidth(0, CharactersWide(this, NameCharacters));
    ShowPage(StatementType);
}

void frmSQLWiz::next() {
    if (step() == Columns)
        return;
    WizardForm::next();
    if (step() == Tables)
        loadTables();
}

void frmSQLWiz::loadTables() {
    DoEvents();  // the page paints before the load
    lvwTables->clear();
    for (const SchemaKind kind : {SchemaKind::Tables, SchemaKind::Views})
        if (!isClosed())
            LoadSchemaItems(lvwTables, kind, m_ImageList);
}
