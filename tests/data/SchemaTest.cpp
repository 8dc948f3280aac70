/*
 * Checks schema listings against real databases: a SQLite file through ODBC, and a Postgres server
 * through the SQL-DMO path. Rows and Nodes both open a listing for a SchemaRequest and walk it
 * with ForEachSchemaItem; one gathers joined cells and failure reasons, the other the tree texts,
 * so a test can compare what a row shows with what the tree keeps. The last test feeds
 * ForEachSchemaItem a made-up listing and clock to see when it asks whether to go on.
 */
#include "data/ConnectionValues.h"
#include "data/SchemaLoader.h"
#include "platform/ado/ConnectionString.h"
#include "tests/support/Databases.h"
#include "tests/support/FormDriver.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum SchemaKind;

/// A mark of byte order, which starts some names; the names of a database are kept exactly as they stand.
const QString Bom(QChar(0xFEFF));

/// The rows, their cells joined by "|"; or the message of a failure.
QStringList Rows(const SchemaRequest& request) {
    const auto listing = OpenSchemaListing(request);
    if (!listing)
        return {listing.reason()};
    QStringList rows;
    // A failure in mid-listing is added after the rows already gathered, so a listing that breaks
    // on its first item gives just the message.
    const Status listed = ForEachSchemaItem(*listing, request.kind,
                                            [&](const SchemaItem& item) { rows << item.cells.join(u'|'); });
    if (!listed)
        rows << listed.reason();
    return rows;
}

/// The texts of the items as nodes of a tree.
QStringList Nodes(const SchemaRequest& request) {
    // Failures are dropped here, so an empty result can mean a failed listing as well as an empty
    // one; Rows tells the two apart.
    const auto listing = OpenSchemaListing(request);
    QStringList nodes;
    if (listing)
        std::ignore =
            ForEachSchemaItem(*listing, request.kind, [&](const SchemaItem& item) { nodes << item.node; });
    return nodes;
}

TEST(Schema, GetConnectionValueTakesTheFirstExactKeyAndKnowsNoQuotes) {
    // Keys match in any letter case, a value runs from the first "=" to the next ";", and the
    // first match wins even when it is empty. A blank before or after a key makes it another key,
    // so the third text has no match at all. Quotes protect nothing: "a;b" in quotes is cut at its
    // semicolon.
    const struct {
        const char* text;
        const char* value;
    } cases[] = {{"", ""},
                 {"A=1;user id=a=b;User Id=second", "a=b"},
                 {"A=1; User Id=a;User Id =b", ""},
                 {"User Id=;User Id=second", ""},
                 {"User Id=\"a;b\"", "\"a"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetConnectionValue(QString(c.text), u"User Id"), c.value) << c.text;
    EXPECT_EQ(AdoTypeName(0), "Empty");
    EXPECT_EQ(AdoTypeName(137), "Unknown");
}

TEST(Schema, AdoxListsUserTablesViewsAndTheColumnsOfExactlyOneTable) {
    const TempFolder folder;
    // The names are picked to trip a listing. In an SQL pattern the underscore of a_b also matches
    // axb, so a column query that took the name as a pattern would add the column Other.
    // AUTOINCREMENT makes SQLite create its own table sqlite_sequence, which must not show up, and
    // neither does the table whose name is all blanks: six tables are created here and five are
    // expected.
    const QString database = MakeSqliteDatabase(
        folder.path("a.db"),
        {("CREATE TABLE a_b (ID INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, Name VARCHAR(50) NOT NULL, "
          "Notes TEXT, Born DATE)"),
         "CREATE TABLE axb (Other INT)", R"(CREATE TABLE "it's ""é"" [1]\%" ("ü x" BLOB))",
         R"(CREATE TABLE "trail  " (kept INT))", R"(CREATE TABLE "  " (x INT))",
         "CREATE TABLE \"" + Bom + "t\" (\"" + Bom + "c\" INT)", "CREATE VIEW Names AS SELECT Name FROM a_b",
         R"(CREATE VIEW " v  " AS SELECT 1 AS one)"});
    // A table's row trims its name, and its node keeps the name as it stands; a view's row keeps it too.
    EXPECT_THAT(Rows({DP_ODBC, database, Tables}),
                ElementsAre("a_b|Table|4", "axb|Table|1", R"(it's "é" [1]\%|Table|1)", "trail|Table|1",
                            Bom + "t|Table|1"));
    EXPECT_THAT(Nodes({DP_ODBC, database, Tables}),
                ElementsAre("a_b", "axb", R"(it's "é" [1]\%)", "trail  ", Bom + "t"));
    // The pair in the request is the owner and the table. SQLite has no owners, so the first is
    // empty.
    EXPECT_THAT(Rows({DP_ODBC, database, TableColumns, {"", Bom + "t"}}),
                ElementsAre(Bom + "c|Integer|10|Fixed, Allow Nulls"));
    EXPECT_THAT(Rows({DP_ODBC, database, Views}), ElementsAre("Names|View|(Unknown)", " v  |View|(Unknown)"));
    EXPECT_THAT(Nodes({DP_ODBC, database, Views}), ElementsAre("Names", " v  "));
    EXPECT_THAT(Rows({DP_ODBC, database, TableColumns, {"", "trail  "}}), ElementsAre(Has("kept|")));
    // The cells are name, type, size and attributes. A single blank fills a cell that has nothing
    // to show, as for the size of a text column or the attributes of a NOT NULL VARCHAR.
    EXPECT_THAT(Rows({DP_ODBC, database, TableColumns, {"", "a_b"}}),
                ElementsAre("ID|Integer|10|Fixed", "Name|VarChar|50| ", "Notes|LongVarChar| |Allow Nulls",
                            "Born|DBDate| |Fixed, Allow Nulls"));
    EXPECT_THAT(Rows({DP_ODBC, database, TableColumns, {"", R"(it's "é" [1]\%)"}}),
                ElementsAre(Has("ü x|Binary")));
    // This path gives no columns for a view: an empty list and no failure, in line with the
    // "(Unknown)" count in the view's row.
    EXPECT_THAT(Rows({DP_ODBC, database, ViewColumns, {"", "Names"}}), IsEmpty());
    EXPECT_THAT(Rows({DP_ODBC, "DSN=None", Tables}),
                ElementsAre(Has("An error occurred while attempting to connect to the database.\r\n\r\n[")));
}

TEST(Schema, SqlDmoLogsInWithThePasswordAndListsOwnersAndViewColumns) {
    const TempFolder folder;
    const OdbcDrivers drivers(PostgresAsSqlServer);
    const PostgresServer server;
    ExecuteAll(server.connectionString(), {"CREATE DATABASE \"Tea's Shop\""});
    // The database and password vary by test while server and user stay the same, so each refusal
    // below comes from the one value that was changed.
    const auto login = [&](const QString& database, const QString& password = PostgresServer::Password) {
        return Ado::ComposeConnectionString({{"Provider", "SQLOLEDB"},
                                             {"Data Source", server.dataSource()},
                                             {"Initial Catalog", database},
                                             {"User Id", PostgresServer::User},
                                             {"Password", password}});
    };
    const QString shop = login("Tea's Shop");
    // Two owners hold a table named Order Details, with one column in public and four in dbo, so a
    // lookup that ignored the owner would give the wrong columns. The owner and the names with
    // trailing blanks show where a listing trims.
    ExecuteAll(shop, {"CREATE SCHEMA dbo", "CREATE TABLE public.\"Order Details\" (other INT)",
                      ("CREATE TABLE dbo.\"Order Details\" (id SERIAL, price DECIMAL(18, 2), "
                       "name VARCHAR(50) NOT NULL, notes TEXT)"),
                      "CREATE VIEW dbo.prices AS SELECT id, price FROM dbo.\"Order Details\"",
                      "CREATE SCHEMA \"s  \"", "CREATE TABLE \"s  \".\"trail  \" (kept INT)",
                      "CREATE VIEW \"s  \".\"v  \" AS SELECT 1 AS one",
                      "CREATE TABLE dbo.\"" + Bom + "t\" (\"" + Bom + "c\" INT)"});

    // A table's node trims only its owner; a view's node, and every row, trim both.
    constexpr auto Dmo = DP_SQL_SERVER_SQLDMO;
    EXPECT_THAT(Rows({Dmo, shop, Tables}),
                ElementsAre("dbo.Order Details|Table|4", "dbo." + Bom + "t|Table|1",
                            "public.Order Details|Table|1", "s.trail|Table|1"));
    EXPECT_THAT(Nodes({Dmo, shop, Tables}),
                ElementsAre("dbo.Order Details", "dbo." + Bom + "t", "public.Order Details", "s.trail  "));
    EXPECT_THAT(Rows({Dmo, shop, TableColumns, {"dbo", Bom + "t"}}),
                ElementsAre(Bom + "c|int4|4|Allow Nulls"));
    EXPECT_THAT(Rows({Dmo, shop, Views}), ElementsAre("dbo.prices|View|2", "s.v|View|1"));
    EXPECT_THAT(Nodes({Dmo, shop, Views}), ElementsAre("dbo.prices", "s.v"));
    // The request has to carry the names with their blanks, though the row above shows "s.trail".
    EXPECT_THAT(Rows({Dmo, shop, TableColumns, {"s  ", "trail  "}}), ElementsAre(Has("kept|int4")));
    // The SERIAL column is reported as an identity. For the DECIMAL(18, 2) column the size is the
    // precision, 18, and the scale is not shown.
    EXPECT_THAT(Rows({Dmo, shop, TableColumns, {"dbo", "Order Details"}}),
                ElementsAre("id|int4|4|Identity", "price|numeric|18|Allow Nulls", "name|varchar|50| ",
                            "notes|text| |Allow Nulls"));
    // Seen through the view, the same id is a plain nullable column, because a Postgres view
    // passes on neither the default nor the NOT NULL of its table.
    EXPECT_THAT(Rows({Dmo, shop, ViewColumns, {"dbo", "prices"}}),
                ElementsAre("id|int4|4|Allow Nulls", "price|numeric|18|Allow Nulls"));

    // TRUNCATE inside an open transaction holds an exclusive lock that blocks even a SELECT on the
    // table. The columns therefore have to come from the catalog; a query on the table itself
    // would wait without end. The transaction is never committed, and the lock lasts as long as
    // this connection.
    const auto builder = Ado::Connection::Open(shop);
    ASSERT_TRUE(builder && builder->Execute("BEGIN") &&
                builder->Execute("TRUNCATE public.\"Order Details\""));
    EXPECT_THAT(Rows({Dmo, shop, TableColumns, {"public", "Order Details"}}), ElementsAre(Has("other|int4")))
        << "of a table that is locked";

    const auto aboutTheDatabase = Has("An error occurred while attempting to connect to the database.");
    EXPECT_THAT(Rows({Dmo, login(""), Tables}), ElementsAre(aboutTheDatabase));
    EXPECT_THAT(Rows({Dmo, login("Other"), Tables}), ElementsAre(AllOf(aboutTheDatabase, Has("\"Other\""))));
    // The login takes each value as GetConnectionValue reads it: a blank beside a key makes it none, and a
    // value keeps its blanks and quotes.
    const auto refusedAsSomeoneElse = AllOf(Has("password authentication failed"), Not(Has("\"postgres\"")));
    const struct {
        const char* from;
        const char* to;
        testing::Matcher<const QString&> reason;
    } misread[] = {
        {"Data Source=", "Data Source =", Has("connection to server at \"localhost\"")},
        {"Initial Catalog=Tea's Shop", "Initial Catalog=\"Tea's Shop\"",
         AllOf(aboutTheDatabase, Has("\"\"Tea's Shop\"\" does not exist"))},
        {"User Id=", " User Id=", refusedAsSomeoneElse},
        {"User Id=", "User Id= ", refusedAsSomeoneElse},
    };
    // The replacement works on a copy, so each case starts from the good connection string with
    // one thing changed.
    for (const auto& c : misread)
        EXPECT_THAT(Rows({Dmo, QString(shop).replace(c.from, c.to), Tables}), ElementsAre(c.reason)) << c.to;

    // A user who may list the tables but not their columns: the count of the first one ends the listing.
    ExecuteAll(shop,
               {"CREATE USER guest PASSWORD '" + QString(PostgresServer::Password).replace("'", "''") + "'",
                "REVOKE SELECT ON pg_catalog.pg_attrdef FROM PUBLIC"});
    // The new user has the server's own password, so exchanging the name is enough to log in.
    const QString guest = QString(shop).replace("User Id=postgres", "User Id=guest");
    EXPECT_THAT(Rows({Dmo, guest, Tables}), ElementsAre("Error while executing the query"));
    // With the last field of the request false, the same user gets all four tables, so the column
    // count that failed above is not needed then. Had the listing failed, Nodes would have dropped
    // the reason and the size would be wrong.
    EXPECT_THAT(Nodes({Dmo, guest, Tables, {}, false}), testing::SizeIs(4));
    // A refused password is reported without the sentence about connecting to the database, unlike
    // a database that does not exist.
    EXPECT_THAT(Rows({Dmo, login("Tea's Shop", "wrong"), Tables}),
                ElementsAre(AllOf(Not(aboutTheDatabase), Has("password authentication failed"))));
}

/// How many of `count` items get added, when each takes so many seconds.
int ItemsAdded(int count, SchemaKind kind, int secondsEach = 0) {
    // The counter also drives the clock, which starts at 50 seconds and moves on by secondsEach
    // for each item added. With the default of 0 it stands still, so only the question about the
    // item count can come up.
    int added = 0;
    std::ignore = ForEachSchemaItem(
        {.count = count, .item = [](qsizetype) { return SchemaItem{}; }}, kind,
        [&](const SchemaItem&) { ++added; }, [&] { return 50 + added * secondsEach; });
    return added;
}

TEST(Schema, AsksBeforeMoreThanAHundredItemsAndInMinutesTwoFiveAndSoOn) {
    User user;
    EXPECT_EQ(ItemsAdded(100, Tables), 100);
    user.willAnswer(QMessageBox::No);
    EXPECT_EQ(ItemsAdded(101, TableColumns), 0);
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("This database contains 101 columns.  Loading this amount of data may take some "
                            "time.  Would you like to continue?"));

    user.willAnswer(QMessageBox::Yes);
    user.willAnswer(QMessageBox::No);
    // The clock reads 120 once 7 items are added and 300 after 25, so the questions come with the
    // 8th and the 26th item. Only 70 and 250 seconds have passed since the start at 50, so minutes
    // are counted by the clock's minute marks and not in full spans of 60 seconds. The item in
    // hand is added after Yes and dropped after No, which leaves 25.
    EXPECT_EQ(ItemsAdded(90, Views, 10), 25);
    EXPECT_THAT(user.takeMessages(),
                ElementsAre("This query is taking a long time.  It has produced 8 of 90 results in 2 minutes "
                            "thus far.  Would you still like to continue?",
                            Has("26 of 90 results in 5 minutes")));
}

}  // namespace
