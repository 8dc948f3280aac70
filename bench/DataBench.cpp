/*
 * Times a million-row query on its way into the grid, takes the peak memory of doing so, and
 * checks how listing tables grows with their number. RunOn opens a form on a SQLite database over
 * ODBC and hands it to a script, which holds the timed loop. Databases are made before that loop
 * starts, so their making is not counted. Wrong row or table counts make a measurement fail
 * instead of giving a fast but false time.
 */
#include "bench/Targets.h"
#include "platform/controls/Desktop.h"
#include "tests/support/Databases.h"
#include "tests/support/MemberRig.h"

#include <QAbstractItemView>
#include <QRegularExpression>
#include <QTreeWidget>

#include <malloc.h>
#include <sqlext.h>

namespace {

constexpr int Rows = 1'000'000;
constexpr char Query[] = "SELECT * FROM Orders";

// The database is made on the first call and shared by later ones. LIMIT is what ends the
// recursion; row 3, for example, holds 3, 'Customer number 3' and 0.75.
const QString& LargeTable() {
    static const TempFolder folder;
    static const QString connectionString = MakeSqliteDatabase(
        folder.path("large.db"),
        {"CREATE TABLE Orders (ID INTEGER, Customer VARCHAR(30), Total REAL)",
         QString(
             "INSERT INTO Orders WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT %1) "
             "SELECT i, 'Customer number ' || i, i / 4.0 FROM n")
             .arg(Rows)});
    return connectionString;
}

void RunOn(const QString& connectionString, const QString& member, const Script& script) {
    MemberRig rig;
    std::ignore = rig.workspace().connections.add({"Bench", DP_ODBC, OD_NONE, connectionString});
    rig.openDocument(QString("«%1»").arg(Query));
    SetAnswersYes(true);
    rig.run(member, script);
    SetAnswersYes(false);
}

// Grabbing the grid renders it into a pixmap, so the cost of drawing the visible rows counts as
// well as that of fetching.
bool FillGrid(FormDriver& form) {
    form.click("Execute");
    auto* grid = form.find<QAbstractItemView>("grdResults");
    grid->grab();
    return grid->model()->rowCount() == Rows;
}

void IntoTheGrid(benchmark::State& state) {
    RunOn(LargeTable(), "SQLQueryBuilder", [&](FormDriver& form) {
        for (auto _ : state)
            if (!FillGrid(form))
                state.SkipWithError("rows are missing from the grid");
    });
}

// Environment and connection are set up before the loop, so each iteration pays just for a
// statement, its execution and the fetching. Values are read as text; the longest, "Customer
// number 1000000", has 23 characters and fits the buffer.
void BareFetchLoop(benchmark::State& state) {
    SQLHANDLE environment = nullptr;
    SQLHANDLE connection = nullptr;
    SQLHANDLE statement = nullptr;
    SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment);
    // ODBC wants the version declared before a connection handle can be allocated from the
    // environment.
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    SQLDriverConnect(connection, nullptr, reinterpret_cast<SQLCHAR*>(LargeTable().toUtf8().data()), SQL_NTS,
                     nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    for (auto _ : state) {
        SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);
        SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(QByteArray(Query).data()), SQL_NTS);
        char value[64];
        SQLLEN length = 0;
        int rows = 0;
        // The loop ends on SQL_NO_DATA but on an error too, which is why the rows are counted and
        // compared afterwards.
        for (; SQL_SUCCEEDED(SQLFetch(statement)); ++rows)
            for (int column = 1; column <= 3; ++column)
                SQLGetData(statement, column, SQL_C_CHAR, value, sizeof value, &length);
        SQLFreeHandle(SQL_HANDLE_STMT, statement);
        if (rows != Rows)
            state.SkipWithError("the bare loop missed rows");
    }
    // ODBC demands this order: disconnect, free the connection, then free its environment.
    SQLDisconnect(connection);
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
}

/// Of the whole process, the driver's own copy of the result included.
double PeakMegabytes() {
    // Made before the peak is reset, so that the building of the database does not count.
    const QString& database = LargeTable();
    // Gives freed heap pages back to the system, or they would still be part of the resident size
    // from which the new peak starts.
    malloc_trim(0);
    // Writing 5 to this file makes Linux reset the process's peak resident size, VmHWM, to its
    // current one.
    QFile peakReset("/proc/self/clear_refs");
    if (!peakReset.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || peakReset.write("5") != 1)
        return NAN;
    bool filled = false;
    RunOn(database, "SQLQueryBuilder", [&](FormDriver& form) { filled = FillGrid(form); });
    QFile status("/proc/self/status");
    if (!filled || !status.open(QIODevice::ReadOnly))
        return NAN;
    // The kernel's "kB" are units of 1024 bytes: 200000 becomes 204.8 MB.
    const QString kibibytes = QRegularExpression(R"(VmHWM:\s*(\d+))").match(status.readAll()).captured(1);
    return kibibytes.toDouble() * 1024 / 1e6;
}

using Listing = int (*)(FormDriver&);

// Collapsing comes first because expanding an item that is already open does nothing, and later
// rounds would then time nothing.
int InTheTree(FormDriver& form) {
    QTreeWidgetItem* tables = form.find<QTreeWidget>("tvwTables")->topLevelItem(0);
    tables->setExpanded(false);
    tables->setExpanded(true);
    return tables->childCount();
}

int InTheWizard(FormDriver& form) {
    form.next();
    form.previous();
    return form.find<QTreeWidget>("lvwTables")->topLevelItemCount();
}

// Captures by value, as the returned function runs long after this call has ended. Each run of it
// builds its own database.
Timed ListTables(const QString& member, Listing list, int count) {
    return [=](benchmark::State& state) {
        const TempFolder folder;
        QStringList statements;
        for (int table = 0; table < count; ++table)
            statements << QString("CREATE TABLE Table%1 (ID INTEGER, Name TEXT, Total REAL)").arg(table);
        RunOn(MakeSqliteDatabase(folder.path("many.db"), statements), member, [&](FormDriver& form) {
            for (auto _ : state)
                if (list(form) != count)
                    state.SkipWithError("tables are missing from the list");
        });
    };
}

const Target memory("Data: peak MB with 1,000,000 rows in the grid", 250, PeakMegabytes);
const Ratio fetching("Data: 1,000,000 rows into the grid / a bare ODBC fetch loop", 1.5, IntoTheGrid,
                     BareFetchLoop);
// With ten times the tables, linear growth gives about 10 and quadratic growth about 100, so 13
// leaves a little room above linear.
const Ratio tree("Data: 2,000 tables / 200, in the query builder's tree", 13,
                 ListTables("SQLQueryBuilder", InTheTree, 2000),
                 ListTables("SQLQueryBuilder", InTheTree, 200));
const Ratio list("Data: 2,000 tables / 200, with their column counts in the SQL wizard", 13,
                 ListTables("SQLWizard", InTheWizard, 2000), ListTables("SQLWizard", InTheWizard, 200));

}  // namespace
