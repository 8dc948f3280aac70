/*
 * Plays a user at the SQL query builder and checks what comes of it: the text put back into the
 * host's document, the stored settings, the messages and the rows in the grid. The fixture selects
 * a connection, then build() opens a document whose « » mark the selection and runs the member
 * with a script that works the form by widget name. The state of the form is checked inside the
 * script, the document after the run has returned. Messages are collected until takeMessages()
 * fetches them.
 */
#include "host/HostSettings.h"
#include "tests/support/Databases.h"
#include "tests/support/MemberRig.h"

#include <QAbstractItemModel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBlock>
#include <QTimer>
#include <QTreeWidget>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The values serve as row numbers of the top-level nodes of tvwTables, 0 for Tables and 1 for
// Views, so their order matters.
enum Root { Tables, Views };
constexpr char ExecuteFirst[] = "Please execute this SQL query first";

class QueryBuilder : public MemberTest {
protected:
    QueryBuilder() { EXPECT_TRUE(workspace().connections.select("Sample")); }

    // Names the connection after the number of those that exist, so a second call in one test gets
    // a new name. Nothing here selects it: the tests count on add() leaving it as the current one.
    // A failed ASSERT leaves this function, not the test.
    void connectTo(const QString& connectionString, DATA_PROVIDERS provider = DP_ODBC,
                   ODBC_DRIVERS driver = OD_NONE) {
        const QString name = QString::number(workspace().connections.all().size());
        ASSERT_TRUE(workspace().connections.add({name, provider, driver, connectionString}));
    }
    bool build(const QString& document, const Script& script) {
        openDocument(document);
        return run("SQLQueryBuilder", script);
    }
};

// Runs the query with F5 because, unlike a click on Execute, the key also gets through while that
// button is disabled, which the test without a connection relies on.
void Execute(FormDriver& form, const QString& sql) {
    form.enter("txtSQL", sql);
    form.press(Qt::Key_F5);
}

/// Opens the root anew, and gives the texts of its children.
QStringList Reopen(FormDriver& form, Root root) {
    QTreeWidgetItem* node = form.find<QTreeWidget>("tvwTables")->topLevelItem(root);
    // Expanding a node that is already open does nothing in Qt, so it is closed first; the
    // expansion makes the form read the names from the database again.
    node->setExpanded(false);
    node->setExpanded(true);
    QStringList texts;
    for (int child = 0; child < node->childCount(); ++child)
        texts << node->child(child)->text(0);
    return texts;
}

// Searches column 0 from the first root down through the levels for an exact match and stops at
// the first hit, so of two nodes with the same text the upper one is taken. Without a hit,
// value(0) yields an invalid index.
QModelIndex Node(FormDriver& form, const QString& list, const QString& text) {
    const QAbstractItemModel* model = form.find<QTreeWidget>(list)->model();
    return model->match(model->index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchRecursive).value(0);
}

void Click(FormDriver& form, const QString& text) {
    form.clickItem("tvwTables", Node(form, "tvwTables", text));
}

void DoubleClick(FormDriver& form, const QString& list, const QString& text) {
    form.doubleClickItem(list, Node(form, list, text));
}

TEST_F(QueryBuilder, BuildsAQueryFromTheSampleDatabaseAndSavesItAsTyped) {
    EXPECT_TRUE(build("a«SELECT »z", [&](FormDriver& form) {
        EXPECT_EQ(form.text("sbStatusBar(1)"), "Connection: Sample");
        EXPECT_EQ(form.focus(), "txtSQL");
        form.press(Qt::Key_End);
        EXPECT_THAT(Reopen(form, Views), ElementsAre("Order Totals"));
        Click(form, "Order Totals");
        EXPECT_THAT(form.items("lvwColumns"), ElementsAre("* (All Columns)| | | "));
        DoubleClick(form, "lvwColumns", "* (All Columns)");
        Click(form, "Views");
        EXPECT_THAT(form.items("lvwColumns"), IsEmpty());

        EXPECT_THAT(Reopen(form, Tables), ElementsAre("Customers", "Products", "Orders", "Order Details"));
        Click(form, "Customers");
        form.press(Qt::Key_Down);
        EXPECT_THAT(form.items("lvwColumns"), testing::Contains("Name|VarChar|40| "));
        form.click("ColumnsOnly");
        auto* memo = form.find<QPlainTextEdit>("txtSQL");
        memo->insertPlainText(", ");
        DoubleClick(form, "lvwColumns", "Unit Price");
        memo->insertPlainText("\nFROM Products, ");
        DoubleClick(form, "tvwTables", "Order Details");
        EXPECT_EQ(form.focus(), "txtSQL");
        memo->insertPlainText(" -- all of them\nWHERE Name <> 'Assam' LIMIT 20");

        form.click("Execute");
        EXPECT_EQ(form.text("sbStatusBar(2)"), "20 records");
        form.click("Save");
    }));
    // The text around the selection, a and z, stays in place, and the memo's \n line ends come out
    // as \r\n. Plain SQL keeps its comment and its lines.
    EXPECT_EQ(document(),
              "aSELECT *, Products.[Unit Price]\r\nFROM Products, [Order Details] -- all of them\r\n"
              "WHERE Name <> 'Assam' LIMIT 20z");
    EXPECT_EQ(setting("ColumnsOnly"), "0");
}

TEST_F(QueryBuilder, RunsAStatementOnceAndKeepsTheRowsOfTheLastGoodRun) {
    connectTo(
        MakeSqliteDatabase(folder.path("a.db"), {"CREATE TABLE t (a TEXT, b BLOB, c TEXT, d BLOB, e TEXT)"}));
    build("«»", [&](FormDriver& form) {
        // A timer of zero fires when events are next processed, which happens while the statement
        // runs. The second F5 must be dropped: otherwise there would be two messages here and two
        // rows in the SELECT below.
        QTimer::singleShot(0, form.window(), [&] { form.press(Qt::Key_F5); });  // arrives during the run
        Execute(form, "INSERT INTO t VALUES (NULL, x'00ff', hex(zeroblob(100000)), "
                      "CAST(replace(hex(zeroblob(2000)), '00', 'ab') AS BLOB), '\uFEFFmarked')");
        EXPECT_THAT(user.takeMessages(), ElementsAre("The query returned no results."));
        EXPECT_EQ(form.text("sbStatusBar(2)"), "0 records");

        const auto textColor = [&] { return form.find("grdResults")->palette().color(QPalette::Text); };
        const QColor normal = textColor();
        // The long text comes back as 997 characters and a mark, the long blob as 999 bytes: 499
        // times 6162 and one more 61. The cut may part the letters a and b, but not the two digits
        // of a byte.
        Execute(form, "SELECT * FROM t");
        // Cut at a whole byte or character; a mark of byte order at the start is the value's own.
        const QStringList rows{"(null)|0x00FF|" + QString(997, u'0') + "…|0x" +
                               QString("6162").repeated(499) + "61…|" + QChar(0xFEFF) + "marked"};
        EXPECT_EQ(form.items("grdResults"), rows);

        // Neither a failing statement nor one that holds just a comment may clear the grid. The
        // rows and count of the last good run stay, and the changed text color sets them apart
        // from a fresh result.
        Execute(form, "SELECT * FROM nö");
        Execute(form, " -- nothing");
        EXPECT_THAT(
            user.takeMessages(),
            ElementsAre(
                Has("An error occurred while executing the SQL statement:\n\n[SQLite]no such table: nö"),
                Has("no statement")));
        EXPECT_EQ(form.items("grdResults"), rows);
        EXPECT_EQ(form.text("sbStatusBar(2)"), "1 records");
        EXPECT_NE(textColor(), normal);

        Execute(form,
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 1234) SELECT i FROM n");
        // The group separator depends on the locale and may take several bytes in UTF-8, hence the
        // + in the pattern: 1,234 matches, 1234 does not.
        EXPECT_THAT(form.text("sbStatusBar(2)").toStdString(), testing::MatchesRegex("1[^0-9]+234 records"));
        EXPECT_EQ(textColor(), normal);
        EXPECT_THAT(form.items("grdResults").mid(1023, 3), ElementsAre("1024", "1025", "1026"));

        QTimer::singleShot(0, form.window(), [&] { form.click("Close"); });
        Execute(form, "SELECT nothing");  // closed before it could fail
    });
    EXPECT_EQ(document(), "");
}

TEST_F(QueryBuilder, CutsALongValueBetweenTwoCharacters) {
    // Runs of "a" that bring each kind of character across the place of the cut.
    QStringList values;
    // Eight run lengths for characters of two, three and four bytes in UTF-8 give 24 rows. With
    // 996 letters and é, the next character would end at byte 998, past the limit of 997, so 996
    // bytes are kept. With 990 letters and 😀, one fits and ends at 994.
    for (const QString character : {"é", "€", "😀"})
        for (int run = 990; run <= 997; ++run)
            values << QString("SELECT replace(hex(zeroblob(%1)), '00', 'a') || replace(hex(zeroblob(400)), "
                              "'00', '%2')")
                          .arg(run)
                          .arg(character);
    build("", [&](FormDriver& form) {
        Execute(form, values.join(" UNION ALL "));
        const QStringList cells = form.items("grdResults");
        ASSERT_EQ(cells.size(), values.size());
        for (const QString& cell : cells) {
            const QString kept = cell.chopped(1);
            EXPECT_TRUE(cell.endsWith(u'…')) << cell;
            EXPECT_TRUE(kept.isValidUtf16()) << cell;
            EXPECT_THAT(kept.toUtf8().size(), testing::AllOf(testing::Ge(994), testing::Le(997))) << cell;
            EXPECT_EQ(kept.count(u'\uFFFD'), 0) << cell;
            EXPECT_TRUE(kept.startsWith(QString(990, u'a'))) << cell;
        }
    });
}

TEST_F(QueryBuilder, ListsTheRightColumnsAfterAQueryHasDroppedATable) {
    connectTo(
        MakeSqliteDatabase(folder.path("a.db"), {"CREATE TABLE a (x)", "CREATE TABLE b (y)",
                                                 "CREATE TABLE c (z)", R"(CREATE TABLE "trail  " (t))"}));
    build("", [&](FormDriver& form) {
        Reopen(form, Tables);
        Execute(form, "DROP TABLE a");
        user.takeMessages();
        // The tree still shows a, b and c, but a is gone from the database. A lookup by position
        // would now take c as the second table and list z, so the columns have to be found by
        // name.
        Click(form, "b");
        EXPECT_THAT(form.items("lvwColumns"), ElementsAre(Has("*"), Has("y|")));
        EXPECT_THAT(Reopen(form, Tables), ElementsAre("b", "c", "trail  "));
        Click(form, "trail  ");
        EXPECT_THAT(form.items("lvwColumns"), ElementsAre(Has("*"), Has("t|")));
    });
}

TEST_F(QueryBuilder, WritesCodeOnlyForTextThatHasRun) {
    build("«SELECT nothing»", [&](FormDriver& form) {
        form.click("OutputVBScript");
        form.click("OutputVBScript");
        EXPECT_FALSE(form.isChecked("OutputSQL"));
        EXPECT_TRUE(form.isChecked("ColumnsOnly"));
        // Yes runs the query first. It fails, so nothing is saved and the form stays open for the
        // steps below.
        user.willAnswer(QMessageBox::Yes);
        form.click("Save");
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has(ExecuteFirst), Has("An error occurred")));

        Execute(form, "SELECT 1");
        form.enter("txtSQL", "SELECT Name\nFROM Products");
        user.willAnswer(QMessageBox::No);
        form.click("Save");
        user.willAnswer(QMessageBox::Yes);
        form.click("Save");
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has(ExecuteFirst), Has(ExecuteFirst)));
    });
    EXPECT_TRUE(document().startsWith("\r\n<%\r\nSet oConn") && document().endsWith("\r\n%>\r\n"))
        << document();
    for (const QString& part :
         QStringList{"oConn.Open \"" + workspace().connections.current().connectionString,
                     "Execute(\"SELECT Name FROM Products\")", "<TABLE BORDER=1>",
                     "Server.HTMLEncode(oRS(\"Name\") & \"\")"})
        EXPECT_THAT(document(), Has(part));
}

TEST_F(QueryBuilder, TheColumnsOnlyButtonStartsDownOnlyForExactlyOne) {
    // The stored text is read as a number and compared with 1 without rounding: 0.6 and 1.4 leave
    // the button up although both would round to 1. &H marks hexadecimal and &o octal, so &H11 is
    // 17. Text that is no number counts as up.
    const struct {
        const char* stored;
        bool down;
    } cases[] = {{"1", true},  {"1.0", true}, {"0.6", false}, {"1.4", false}, {"0", false},
                 {"x", false}, {"&H1", true}, {"&o1", true},  {"&H11", false}};
    for (const auto& c : cases) {
        setSetting("ColumnsOnly", c.stored);
        build("", [&](FormDriver& form) { EXPECT_EQ(form.isChecked("ColumnsOnly"), c.down) << c.stored; });
        EXPECT_EQ(setting("ColumnsOnly"), c.down ? "1" : "0") << c.stored;
    }
}

TEST_F(QueryBuilder, WritesJScriptIntoAnOpenServerBlockAndCfmlForTheNamedSource) {
    ASSERT_TRUE(HostSettings::write("Tables", "QuickTableTableAttributes", " "));
    // Captures output by value, since the returned script runs after this call has ended and its
    // parameter is gone.
    const auto saveAs = [](const char* output) {
        return [output](FormDriver& form) {
            Execute(form, "SELECT City FROM Customers");
            form.click(output);
            form.click("Save");
        };
    };
    build("<%«»%>", saveAs("OutputJScript"));
    EXPECT_TRUE(document().startsWith("<%\r\nvar oConn") && document().endsWith(";\r\n%>")) << document();

    build("", [&](FormDriver& form) {
        user.willType("Shop");
        saveAs("OutputCFML")(form);
    });
    // The number in the query name is not fixed, so the name is replaced by Q before the
    // comparison. Without a match the name would be empty and the comparison would fail.
    const QString name = QRegularExpression(R"(Query\d{1,4})").match(document()).captured();
    EXPECT_EQ(document().replace(name, "Q"),
              "<CFQUERY NAME=\"Q\" DATASOURCE=\"Shop\">\r\n\tSELECT City FROM Customers\r\n</CFQUERY>\r\n"
              "<TABLE>\r\n<TR>\r\n\t<TH>City</TH>\r\n</TR>\r\n"
              "<CFOUTPUT QUERY=\"Q\">\r\n\t<TR>\r\n\t\t<TD>#HTMLEditFormat(City)#</TD>\r\n\t</TR>\r\n"
              "</CFOUTPUT>\r\n</TABLE>\r\n");
}

TEST_F(QueryBuilder, TheEditingButtonsWorkOnTheMemo) {
    build("«ab»", [&](FormDriver& form) {
        form.clickRow("tvwTables", Tables);
        form.press(Qt::Key_A, Qt::ControlModifier);
        // Each step works on what the one before it left: Delete removes the selection that Copy
        // kept, Paste brings ab back from the clipboard, and Undo and Redo take that paste away
        // and restore it.
        const struct {
            const char* button;
            const char* text;
        } steps[] = {{"Copy", "ab"}, {"Delete", ""}, {"Paste", "ab"}, {"Undo", ""}, {"Redo", "ab"}};
        for (const auto& step : steps) {
            form.click(step.button);
            EXPECT_EQ(form.text("txtSQL"), step.text) << step.button;
            EXPECT_EQ(form.focus(), "txtSQL");
        }
        form.press(Qt::Key_A, Qt::ControlModifier);
        form.click("Cut");
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.text("txtSQL"), "\t");
        form.press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(form.focus(), "lvwColumns");
    });
    EXPECT_EQ(document(), "ab");
}

TEST_F(QueryBuilder, EscapeKeepsTheQueryAndTheCloseBoxDropsIt) {
    build("«old»", [&](FormDriver& form) {
        form.enter("txtSQL", "new");
        form.press(Qt::Key_Escape);
        EXPECT_TRUE(form.isOpen());
        form.window()->close();
        EXPECT_FALSE(form.isOpen());
    });
    EXPECT_EQ(document(), "old");
}

TEST_F(QueryBuilder, TheMemoLooksLikeTheHostsEditorAndColorsTheSql) {
    for (const auto& [name, value] : {std::pair{"GutterWidth", "50"}, {"FontSize", "14"}, {"BGColor", "64"}})
        ASSERT_TRUE(HostSettings::write("Editor", name, value));
    // Each piece tests a limit of the coloring: selected merely begins with a keyword, [from] is a
    // name in brackets, the -- inside the quotes starts no comment, and the quote after the last
    // -- opens no string.
    build("«select selected, [from] /* one\nfrom */ 'a--b' from -- 'x»", [&](FormDriver& form) {
        const auto* memo = form.find<QPlainTextEdit>("txtSQL");
        EXPECT_EQ(form.find("gutter")->width(), 50);
        EXPECT_EQ(form.find("gutter")->font().family(), "Small Fonts");
        EXPECT_EQ(form.find("gutter")->font().pointSize(), 6);
        EXPECT_EQ(memo->font().pointSize(), 14);
        // The stored number holds red in its lowest byte, so 64 is a dark red and not a blue.
        EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(64, 0, 0));
        QStringList colored;
        // Formats belong to a block, which is one line, so the comment that crosses a line end is
        // expected as two entries.
        for (QTextBlock line = memo->document()->begin(); line.isValid(); line = line.next())
            for (const auto& range : line.layout()->formats())
                colored << line.text().mid(range.start, range.length);
        EXPECT_THAT(colored, ElementsAre("select", "/* one", "from */", "'a--b'", "from", "-- 'x"));
    });
}

TEST_F(QueryBuilder, RemembersItsLayoutUnlessItIsMaximized) {
    const auto sizes = [](FormDriver& form) {
        QList<int> sizes{form.window()->width(), form.window()->height()};
        for (const char* splitter : {"m_cSplit1", "m_cSplit2", "m_cSplit3"})
            sizes << form.find<QSplitter>(splitter)->sizes().first();
        return sizes;
    };
    // Width and Height are stored at 15 units to the pixel: 11700 gives 780 and 8400 gives 560.
    // Split1 and Split2 are pixels, but Split3 is a percentage: 45 percent of 780 is 351, and the
    // range allows for slightly less.
    const QList<std::pair<QString, QString>> stored{
        {"Width", "11700"}, {"Height", "8400"}, {"Split1", "120"}, {"Split2", "200"}, {"Split3", "45"}};
    for (const auto& [key, value] : stored)
        setSetting(key, value);
    build("", [&](FormDriver& form) {
        EXPECT_THAT(sizes(form),
                    ElementsAre(780, 560, 120, 200, testing::AllOf(testing::Gt(345), testing::Lt(352))));
        form.find<QSplitter>("m_cSplit3")->setSizes({1000, 1000});
        form.window()->resize(780, 580);
    });
    // A maximized run must not store its size, so the checks below still find the values that the
    // run before it left.
    build("", [&](FormDriver& form) { form.window()->showMaximized(); });
    for (const auto& [key, value] : stored)
        EXPECT_EQ(setting(key), key == "Height" ? "8700" : key == "Split3" ? "50" : value) << key;
}

TEST_F(QueryBuilder, RunsTheParameterAtOnceExceptForANewDocument) {
    workspace().parameter = "SELECT * FROM Customers";
    build("«selected»", [&](FormDriver& form) {
        EXPECT_TRUE(WaitUntil([&] { return form.text("sbStatusBar(2)") == "5 records"; }));
        EXPECT_EQ(form.text("txtSQL"), "SELECT * FROM Customers");
    });

    workspace().callingType = CT_NEWDOCUMENTDIALOG;
    run("SQLQueryBuilder", [&](FormDriver& form) {
        // Gives a pending run the chance to start; without this the memo could be empty merely
        // because the check came too early.
        QCoreApplication::processEvents();
        EXPECT_EQ(form.text("txtSQL"), "");
    });
    EXPECT_THAT(workspace().current()->name(), Has(".sql"));
}

TEST_F(QueryBuilder, NeedsItsOwnDocumentAndStaysOpenWhenThatTakesNoText) {
    EXPECT_FALSE(run("SQLQueryBuilder"));
    EXPECT_THAT(user.takeMessages(), ElementsAre("Please open a document first."));
    EXPECT_THAT(hostCalls, Not(testing::Contains("Plugin_SetColorChooserParams")));

    // A calling type that the type library does not name asks for no document and runs no parameter.
    workspace().callingType = CALLING_TYPES{2};
    workspace().parameter = "SELECT * FROM Customers";
    EXPECT_TRUE(run("SQLQueryBuilder", [&](FormDriver& form) {
        QCoreApplication::processEvents();
        EXPECT_EQ(form.text("txtSQL"), "");
    }));
    EXPECT_THAT(user.takeMessages(), IsEmpty());
    EXPECT_TRUE(workspace().documents().empty());
    workspace().callingType = CT_NORMAL;
    workspace().parameter.clear();

    build("«mine»", [&](FormDriver& form) {
        workspace().closeDocument(workspace().current());
        form.click("Save");
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("No document is open.")));
        EXPECT_TRUE(form.isOpen());
    });

    workspace().callingType = CT_NEWDOCUMENTDIALOG;
    breakHostMember("Plugin_NewDocument");
    // A document is open, but this calling type asks the host for a new one, and the refusal makes
    // the run return false.
    EXPECT_FALSE(build("«another»", {}));
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("The host refused.")));
}

TEST_F(QueryBuilder, OpensWithoutItsConnectionAndHasNoViewsForSqlServer) {
    // The driver counts for ODBC alone: Jet with the SQL Server driver still has Views, while the
    // SQL Server provider lacks them with no driver named.
    const struct {
        DATA_PROVIDERS provider;
        ODBC_DRIVERS driver;
        bool views;
    } cases[] = {
        {DP_SQL_SERVER, OD_NONE, false}, {DP_ODBC, OD_SQL_SERVER, false}, {DP_JET, OD_SQL_SERVER, true}};
    for (const auto& c : cases) {
        connectTo("DSN=Gone", c.provider, c.driver);
        build("", [&](FormDriver& form) {
            EXPECT_EQ(form.items("tvwTables").contains("Views"), c.views);
            EXPECT_FALSE(form.isEnabled("Execute"));
            Execute(form, "SELECT 1");
            EXPECT_THAT(Reopen(form, Tables), IsEmpty());
        });
        // One message for each attempt, in order: opening the form, pressing F5 and expanding
        // Tables. The form opens in spite of the first.
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre(Has("An error occurred while opening the connection:\n\n"),
                                Has("while executing"), Has("attempting to connect")));
    }
}

TEST_F(QueryBuilder, ShowsViewColumnsThroughSqlDmoAndOutlivesTheServer) {
    const OdbcDrivers drivers(PostgresAsSqlServer);
    PostgresServer server;
    ExecuteAll(server.connectionString(),
               {"CREATE VIEW \"My View\" AS SELECT 7 AS \"A Number\"", "CREATE USER guest PASSWORD 'pw'"});
    const QString login =
        "Provider=SQLOLEDB;Initial Catalog=postgres;User Id=guest;Password=pw;Data Source=" +
        server.dataSource();
    connectTo(login, DP_SQL_SERVER_SQLDMO);
    setSetting("ColumnsOnly", "0");
    build("", [&](FormDriver& form) {
        Reopen(form, Views);
        Click(form, "public.My View");
        DoubleClick(form, "lvwColumns", "A Number");
        EXPECT_EQ(form.text("txtSQL"), "public.[My View].[A Number]");
    });

    // Takes from guest the right to read the catalog of tables, so that listing them fails while a
    // plain SELECT 7 on the same connection still works.
    ExecuteAll(server.connectionString(), {"REVOKE SELECT ON pg_catalog.pg_class FROM PUBLIC"});
    connectTo(login, DP_SQL_SERVER);
    build("", [&](FormDriver& form) {
        const QString error = "Error: Not supported with this provider";
        EXPECT_THAT(Reopen(form, Tables), ElementsAre(error));
        DoubleClick(form, "tvwTables", error);
        EXPECT_EQ(form.text("txtSQL"), "");

        Execute(form, "SELECT 7");
        server.stop();
        form.press(Qt::Key_F5);
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("while executing")));
        EXPECT_THAT(form.items("grdResults"), ElementsAre("7"));
    });
}

}  // namespace
