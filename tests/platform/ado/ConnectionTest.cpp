/*
 * Opens real connections to SQLite files, to a PostgreSQL server and to a port where nobody
 * answers, and checks the values read, the reasons given for failures and the limits on waiting.
 * ExpectExactValues is shared by the SQLite and PostgreSQL tests, which each prepare a table t and
 * pass SQL expressions in their own dialect. Tests that change the drivers or the environment do
 * it through scoped objects, so the order of tests does not matter.
 */
#include "platform/ado/Connection.h"
#include "tests/support/Databases.h"
#include "tests/support/Printers.h"

#include <QLibrary>
#include <QTcpServer>

namespace {

using Ado::Connection;
using namespace Qt::StringLiterals;

// Limits the waits in the tests that are meant to run into a timeout, so each of those attempts
// costs about this long.
constexpr std::chrono::seconds ShortTimeout{2};

// Needs a table t with exactly one row. longText must yield 50,000 times é and longBinary 40,000
// zero bytes, in whatever SQL the database understands.
void ExpectExactValues(const Connection& connection, const QString& longText, const QString& longBinary) {
    // A mark of byte order at the start of a value or a name is a character like any other.
    const auto records = connection.Execute("SELECT NULL, '', 'é漢😀' AS \"ü \"\"x\"\"\", " + longText + ", " +
                                            longBinary + ", '\uFEFFa' AS \"\uFEFFb\" FROM t");
    ASSERT_TRUE(records) << records.reason();
    ASSERT_EQ(records->RecordCount(), 1);
    EXPECT_TRUE(records->isNull(0, 0));
    // An empty string and NULL have to stay distinguishable.
    EXPECT_FALSE(records->isNull(0, 1));
    EXPECT_EQ(records->Fields()[2].Name, "ü \"x\"");
    EXPECT_EQ(records->text(0, 2), "é漢😀");
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both long values on a failure. The
    // same goes for the bytes below.
    EXPECT_TRUE(records->text(0, 3) == QString("é").repeated(50'000));
    EXPECT_TRUE(records->bytes(0, 4).toByteArray() == QByteArray(40'000, '\0'));
    EXPECT_EQ(records->Fields()[5].Name, u"\uFEFFb"_s);
    EXPECT_EQ(records->text(0, 5), u"\uFEFFa"_s);
}

TEST(AdoConnection, ReadsEveryKindOfValueFromSqliteWhateverThePath) {
    const TempFolder folder;
    const auto connection = Connection::Open(
        MakeSqliteDatabase(folder.path("a;b {é} 100%.db"),
                           {"CREATE TABLE t (b BLOB)", "INSERT INTO t VALUES (zeroblob(40000))"}));
    ASSERT_TRUE(connection) << connection.reason();
    // Each zero byte becomes two hex digits, so 25,000 of them give 50,000 zeros, and each zero is
    // then replaced by é.
    ExpectExactValues(*connection, "replace(hex(zeroblob(25000)), '0', 'é')", "b");
    // Longer than the room that a name first gets, which would end inside a character.
    const QString longName = QString("é").repeated(750);
    const auto named = connection->Execute("SELECT 1 AS \"" + longName + "\"");
    ASSERT_TRUE(named) << named.reason();
    EXPECT_TRUE(named->Fields().value(0).Name == longName);
    // Had the path been cut at its semicolon or otherwise altered, a second file would lie in the
    // folder or the only one would have another name than the one just read.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    // A statement without a result set succeeds with no records. It matches nothing either, since
    // the one row holds a blob.
    const auto noRow = connection->Execute("DELETE FROM t WHERE b IS NULL");
    ASSERT_TRUE(noRow) << noRow.reason();
    EXPECT_EQ(noRow->RecordCount(), 0);
}

TEST(AdoConnection, SaysWhatIsMissingAndCreatesNoDatabase) {
    // Kept loaded: its cache of odbc.ini would count as a leak each time that a driver unloads it.
    ASSERT_TRUE(QLibrary("odbcinst", 2).load());
    const TempFolder folder;
    const QString missing = folder.path("missing.db");
    const QString missingDsn = folder.path("missing.dsn");
    // 10,000 bytes of plain text, enough to be read as a database page and be found to be none.
    const QString letter = folder.write("letter.txt", QByteArray("Dear Sir, ").repeated(1000));
    const QString fileDsn = folder.write("file.dsn", "[ODBC]\nDRIVER=SQLite3\nDatabase=" + missing.toUtf8());
    // Points the driver manager to this odbc.ini until the test ends, so DSN=Shop below means the
    // SQLite source with the missing file.
    const ScopedVariable userSources(
        "ODBCINI", folder.write("odbc.ini", "[Shop]\nDriver=SQLite3\nDatabase=" + missing.toUtf8()).toUtf8());
    const struct {
        QString connectionString;
        QString named;
    } cases[] = {
        {"DRIVER={SQLite3};Database=" + missing, missing},
        {"DSN=Shop", "connect failed"},
        {"FileDSN=" + fileDsn, "connect failed"},
        {"FileDSN=" + missingDsn, "The file \"" + missingDsn + "\" does not exist."},
        {"Provider=MSDASQL;filedsn=" + folder.path("missing"), "The file \"" + missingDsn + "\""},
        {"DRIVER={SQLite3};Database=" + letter, "not a database"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + missing, missing},
        {"DRIVER={Microsoft Paradox Driver (*.db)}", "Microsoft Paradox Driver"},
        {"Provider=MSDAORA;Data Source=orcl", "Microsoft ODBC for Oracle"},
        {"Provider=Other.1", "Other.1"},
        {"", "not found"},
    };
    // SQLite by default creates a database that it does not find, so the absence of the file is
    // checked after each attempt and not just once at the end.
    for (const auto& c : cases) {
        EXPECT_THAT(Connection::Open(c.connectionString).reason(), Has(c.named)) << c.connectionString;
        EXPECT_FALSE(QFile::exists(missing)) << c.connectionString;
        EXPECT_FALSE(QFile::exists(missingDsn)) << c.connectionString;
    }

    // Without a data source the reason names the missing DBQ, and it must not quote the connection
    // string with its password.
    EXPECT_THAT(Connection::Open("Provider=Microsoft.Jet.OLEDB.4.0;Password=secret").reason(),
                testing::AllOf(Has("DBQ"), testing::Not(Has("secret"))));

    // With the file in place the same two sources open, which shows that they failed before for
    // want of the database and not because they were badly written.
    MakeSqliteDatabase(missing, {});
    EXPECT_TRUE(Connection::Open("DSN=Shop"));
    EXPECT_TRUE(Connection::Open("FileDSN=" + fileDsn));
}

// Tests run in one process, in any order: each puts back the drivers and the environment that it changed.
TEST(AdoConnection, SeesTheDriversOfATestOnlyWhileItRuns) {
    const QStringList before = Ado::InstalledDrivers();
    ASSERT_THAT(before, testing::Contains("SQLite3"));
    // The second round registers no driver at all, and the list has to be empty then instead of
    // falling back to the drivers of the machine.
    for (const QByteArray& drivers : {QByteArray("[One]\nDriver=one.so\n"), QByteArray()}) {
        const OdbcDrivers only(drivers);
        EXPECT_EQ(Ado::InstalledDrivers().join(u' '), drivers.isEmpty() ? "" : "One");
    }
    EXPECT_EQ(Ado::InstalledDrivers(), before);
    {
        // The two are destroyed in reverse order: the second puts back "first", and the first then
        // removes the variable. This relies on ODBCINI not being set when the test starts.
        const ScopedVariable set("ODBCINI", "first");
        const ScopedVariable again("ODBCINI", "second");
    }
    EXPECT_FALSE(qEnvironmentVariableIsSet("ODBCINI"));
}

TEST(AdoConnection, GivesUpOnAServerThatNeverAnswers) {
    // It listens but accepts nothing. The system still completes the TCP handshake, so the drivers
    // get a connection and then wait for an answer that does not come.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    for (const QString source : {"DRIVER={PostgreSQL Unicode};Server=127.0.0.1;UID=me;Port=%1",
                                 "Provider=SQLOLEDB;User Id=me;Data Source=127.0.0.1,%1"})
        EXPECT_THAT(Connection::Open(source.arg(silent.serverPort()), ShortTimeout).reason().toLower(),
                    Has("timeout"));
}

TEST(AdoConnection, GivesUpOnAFileThatStaysLocked) {
    const TempFolder folder;
    const QString database = MakeSqliteDatabase(folder.path("a.db"), {"CREATE TABLE t (i INT)"});
    // Has to outlive the second Open: the exclusive transaction lasts as long as this connection,
    // and the lock with it.
    const auto holder = Connection::Open(database);
    ASSERT_TRUE(holder && holder->Execute("BEGIN EXCLUSIVE"));
    EXPECT_THAT(Connection::Open(database, ShortTimeout).reason(), Has("locked"));
}

TEST(AdoConnection, WorksWithAServerUntilItGoesAway) {
    PostgresServer server;
    const auto refused = Connection::Open(server.connectionString("wrong guess"));
    // The message is the server's own. The password that was tried must not turn up in it.
    EXPECT_THAT(refused.reason(), Has("password authentication failed"));
    EXPECT_THAT(refused.reason(), testing::Not(Has("wrong guess")));

    const auto connection = Connection::Open(server.connectionString());
    ASSERT_TRUE(connection) << connection.reason();
    // One call runs three statements, and the records are those of the last one. The table with
    // its single row stays for ExpectExactValues below.
    const auto batch =
        connection->Execute("CREATE TABLE t (i INT); INSERT INTO t VALUES (7); SELECT i FROM t");
    ASSERT_EQ(batch.valueOr({}).RecordCount(), 1) << batch.reason();
    EXPECT_EQ(batch->text(0, 0), "7");
    // An error in a later statement must not be hidden by the success of the first.
    EXPECT_THAT(connection->Execute("SELECT 1; SELECT nö").reason(), Has("\"nö\" does not exist"));
    ExpectExactValues(*connection, "repeat('é', 50000)", "decode(repeat('00', 40000), 'hex')");
    // The callback asks to stop, and the call then reports failure instead of handing over part of
    // the 1,000 rows.
    EXPECT_FALSE(connection->Execute("SELECT generate_series(1, 1000)", [] { return false; }));

    // Neither the failed statement nor the abandoned one has cost the connection. Only after the
    // server stops does it count as dead.
    EXPECT_TRUE(connection->isAlive());
    server.stop();
    EXPECT_FALSE(connection->Execute("SELECT 1"));
    EXPECT_FALSE(connection->isAlive());
}

}  // namespace
