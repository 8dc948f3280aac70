/*
 * Walks the connection wizard from the component check through provider, driver and parameters to
 * the finished connection string, and checks what the host receives. The helpers Choose() and
 * ChooseDriver() each fill one page and move on, so they must be called while that page is
 * showing. Several tests open real SQLite or PostgreSQL databases, so a successful connection test
 * means that the string works. Setting ShowMDACCheck to "0" skips the first page, and the last
 * test checks the parameter tables without a form.
 */
#include "BuildSettings.h"
#include "data/ConnectionParameters.h"
#include "tests/support/Databases.h"
#include "tests/support/MemberRig.h"

#include <QLineEdit>
#include <QUrl>
#include <QWheelEvent>

namespace {

using testing::ElementsAre;
using ConnectionWizard = MemberTest;

constexpr char NotTested[] = "The connection has not yet been tested.  Would you like to test it now?";

/// From the provider page on to the next.
void Choose(FormDriver& form, DATA_PROVIDERS provider) {
    // The spaces are deliberate: the host must receive the name as "Shop".
    form.enter("txtName", " Shop ");
    // Uses the provider's value as the row number, so the list must show the providers in the
    // order of their values. Drivers are instead looked up by caption in ChooseDriver().
    form.clickRow("lstProvider", provider);
    form.next();
}

/// From the driver page on to the parameters.
void ChooseDriver(FormDriver& form, ODBC_DRIVERS driver) {
    form.doubleClickRow("lstDriver", form.items("lstDriver").indexOf(Ado::FindOdbcDriver(driver)->caption));
}

TEST_F(ConnectionWizard, MakesATestedConnectionThatTheHostKeeps) {
    // The semicolon would end the value in a connection string, so the path has to be quoted when
    // the string is built.
    const QString file = folder.path("a;b.db");
    EXPECT_TRUE(run("ConnectionWizard", [&](FormDriver& form) {
        EXPECT_EQ(form.text("lblMDACStatus"), "MDAC appears to be installed on this computer");
        EXPECT_EQ(form.text("lblLink"), BuildSettings::DataAccessUrl);
        // A page that the user can reach, not one of the names kept for examples.
        EXPECT_FALSE(QUrl(form.text("lblLink")).host().endsWith("example.com")) << form.text("lblLink");
        form.click("chkShowMDACCheck");
        form.next();
        EXPECT_TRUE(form.isEnabled("cmdPrevious"));
        form.enter("txtName", "  ");
        form.doubleClickRow("lstProvider", DP_ODBC);
        EXPECT_THAT(user.takeMessages(), ElementsAre("Please enter a name for the connection."));
        EXPECT_EQ(form.focus(), "txtName");
        EXPECT_THAT(form.text("txtFeatures"), Has("\r\nViews: Enumeration (if not SQL Server)"));

        Choose(form, DP_ODBC);
        EXPECT_EQ(form.title(), "ODBC Database (No DSN) Connection Driver");
        ChooseDriver(form, OD_ORACLE);
        EXPECT_THAT(form.text("Label1(1)"), Has("\nDriver: Oracle"));
        // Swaps in a driver the test can really open. The connection still counts as an Oracle
        // one, because the driver kept with it is the one chosen on the driver page.
        form.enter("psParams(DRIVER)", "{SQLite3}");
        form.enter("psParams(DATABASE)", file);
        form.next();

        // Answers the question about testing now with Yes. The database does not exist yet, so the
        // test fails, the form stays open, and the attempt must not have created the file.
        user.willAnswer(QMessageBox::Yes);
        form.finish();
        EXPECT_THAT(user.takeMessages(), ElementsAre(NotTested, Has("Connection test failed.\n[SQLite]")));
        EXPECT_THAT(form.text("lblStatus"), Has("Test Status: Failed\n[SQLite]"));
        EXPECT_FALSE(QFile::exists(file));

        MakeSqliteDatabase(file, {});
        // Going back and forth resets the status to untested, so an old result is not shown for
        // parameters that may have changed.
        form.previous();
        form.next();
        EXPECT_EQ(form.text("lblStatus"), "Test Status: Untested");
        form.click("cmdTestConnection");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Connection test successful."));
        form.finish();
    }));
    const QList<DataConnection> kept = Connections().all();
    // Two, because the host held one connection before this run; the new one comes second.
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[1].name, "Shop");
    EXPECT_EQ(kept[1].provider, DP_ODBC);
    EXPECT_EQ(kept[1].driver, OD_ORACLE);
    EXPECT_EQ(kept[1].connectionString, "Provider=MSDASQL;DATABASE=\"" + file + "\";DRIVER={SQLite3}");

    run("ConnectionWizard", [&](FormDriver& form) {
        // The check page was switched off in the first run, so this one begins on the provider
        // page with nothing before it.
        EXPECT_FALSE(form.isEnabled("cmdPrevious"));
        Choose(form, DP_ORACLE);
        form.next();
        user.willAnswer(QMessageBox::No);
        form.finish();
        // Declining the test does not prevent finishing, but the name "Shop" is taken by now, so
        // the form reports that and stays open.
        EXPECT_THAT(user.takeMessages(), ElementsAre(NotTested, Has("There already is a data connection")));
        EXPECT_TRUE(form.isOpen());
    });
}

TEST_F(ConnectionWizard, NamesEachDriverOfItsListAndGivesItToTheHost) {
    setSetting("ShowMDACCheck", "0");
    QList<ODBC_DRIVERS> chosen;
    QList<ODBC_DRIVERS> given;
    for (const Ado::OdbcDriver& driver : Ado::OdbcDrivers()) {
        run("ConnectionWizard", [&](FormDriver& form) {
            form.enter("txtName", driver.caption);  // a name of its own for each
            form.doubleClickRow("lstProvider", DP_ODBC);
            ChooseDriver(form, driver.id);
            EXPECT_THAT(form.text("Label1(1)"), Has("\nDriver: " + driver.caption));
            EXPECT_EQ(form.text("psParams(DRIVER)"), u'{' + driver.name + u'}');
            form.next();
            EXPECT_THAT(form.text("txtConnectionString"), Has(";DRIVER={" + driver.name + u'}'));
            // Declines the test, so each driver can be finished without a server to connect to.
            user.willAnswer(QMessageBox::No);
            form.finish();
            EXPECT_THAT(user.takeMessages(), ElementsAre(NotTested));
        });
        chosen << driver.id;
        given << workspace().connections.current().driver;
    }
    // Compared as whole lists, so a driver that is stored as another one shows up together with
    // its position.
    EXPECT_EQ(given, chosen);
}

TEST_F(ConnectionWizard, NeverShowsThePasswordButTestsAndKeepsTheRealOne) {
    const OdbcDrivers drivers(PostgresAsSqlServer);
    const PostgresServer server;
    setSetting("ShowMDACCheck", "0");
    const QString start =
        "Provider=SQLOLEDB;Data Source=" + server.dataSource() + ";User Id=postgres;Password=";
    run("ConnectionWizard", [&](FormDriver& form) {
        Choose(form, DP_SQL_SERVER_SQLDMO);
        form.enter("psParams(Data Source)", server.dataSource());
        form.enter("psParams(User Id)", PostgresServer::User);
        form.enter("psParams(Password)", PostgresServer::Password);
        EXPECT_NE(form.find<QLineEdit>("psParams(Password)")->displayText(), PostgresServer::Password);
        form.next();
        // The box shows eight asterisks instead of the password, whatever its length.
        EXPECT_EQ(form.text("txtConnectionString"), start + "********");

        // Other text in place of the asterisks counts as a new password, so the server rejects it.
        // With the asterisks back, the real password is used again, and the keyword added after
        // them is kept.
        form.enter("txtConnectionString", start + "typed over");
        form.click("cmdTestConnection");
        form.enter("txtConnectionString", start + "********;Workstation ID=1");
        form.click("cmdTestConnection");
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("authentication failed"), Has("successful")));
        form.finish();
    });
    EXPECT_EQ(workspace().connections.current().driver, OD_NONE);
    // The kept string has the real password in quotes where the box showed asterisks.
    EXPECT_EQ(workspace().connections.current().connectionString,
              start + u'"' + PostgresServer::Password + "\";Workstation ID=1");
}

TEST_F(ConnectionWizard, TestsAFileDataSourceThatIsMissingWithoutMakingIt) {
    setSetting("ShowMDACCheck", "0");
    const QString database = folder.path("shop.db");
    MakeSqliteDatabase(database, {});
    const QString dsn = folder.path("shop.dsn");
    run("ConnectionWizard", [&](FormDriver& form) {
        Choose(form, DP_ODBC_FILEDSN);
        form.enter("psParams(FileDSN)", dsn);
        form.next();
        form.click("cmdTestConnection");
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre(testing::AllOf(Has("Connection test failed.\n"),
                                               Has("The file \"" + dsn + "\" does not exist."))));
        // The failed test must not leave an empty data source file behind.
        EXPECT_FALSE(QFile::exists(dsn));

        // Written while the page stays open: the next test reads the file anew, without going back
        // to the parameters.
        folder.write("shop.dsn", "[ODBC]\nDRIVER=SQLite3\nDatabase=" + database.toUtf8());
        form.click("cmdTestConnection");
        EXPECT_THAT(user.takeMessages(), ElementsAre("Connection test successful."));
    });
}

TEST_F(ConnectionWizard, TheSheetExplainsItsRowsTakesCustomOnesAndIsRebuilt) {
    setSetting("ShowMDACCheck", "0");
    const QString file = folder.write("shop.mdb", "");
    run("ConnectionWizard", [&](FormDriver& form) {
        const auto help = [&] { return form.text("lblParamName") + ": " + form.text("lblParamDesc"); };
        Choose(form, DP_JET);
        EXPECT_THAT(help(), Has("General Parameters: This category includes all typical"));
        // The sheet starts on a category heading; two steps down lead to Data Source.
        form.press(Qt::Key_Down);
        form.press(Qt::Key_Down);
        EXPECT_EQ(form.focus(), "psParams(Data Source)");
        user.willChooseFile(file);
        form.click("psParams(Data Source)Browse");
        form.press(Qt::Key_Tab);
        EXPECT_EQ(help(), "User Id: Specifies the user name.  If this keyword is not specified, the string, "
                          "\"admin\", is used by default.");

        // A blank name, one that exists and a new one with spaces around it. The third becomes a
        // row called "uid", and one step up from it is the category heading, so the other two put
        // no row above it.
        for (const char* name : {"  ", "User Id", " uid "}) {
            user.willType(name);
            form.click("cmdAddParam");
        }
        EXPECT_EQ(help(), "uid: (User-defined)");
        form.enter(form.focus(), "me");
        form.press(Qt::Key_Up);
        EXPECT_EQ(help(), "Unknown: This category contains all user-defined parameters.");
        form.press(Qt::Key_Return);
        EXPECT_EQ(form.text("txtConnectionString"),
                  "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + file + ";uid=me");

        // Two steps back reach the provider page, and coming forward builds the sheet again. The
        // chosen file and the custom uid are gone, and User Id has its default "admin" once more.
        form.previous();
        form.previous();
        form.next(2);
        EXPECT_EQ(form.text("txtConnectionString"), "Provider=Microsoft.Jet.OLEDB.4.0;User Id=admin");
        form.previous();
        form.previous();
        Choose(form, DP_SQL_SERVER);
        EXPECT_THAT(form.items("psParams(Trusted_Connection)"), ElementsAre("Yes", "No"));
    });
}

TEST_F(ConnectionWizard, MovingThroughTheSheetChangesNoValue) {
    setSetting("ShowMDACCheck", "0");
    run("ConnectionWizard", [&](FormDriver& form) {
        Choose(form, DP_SQL_SERVER);
        // One step more than there are parameters ends on the last row, from which Tab leaves the
        // sheet. Passing over a drop-down with the arrow key must not change its choice.
        for (qsizetype rows = ParameterSet(DP_SQL_SERVER, OD_NONE).size() + 1; rows > 0; --rows)
            form.press(Qt::Key_Down);
        EXPECT_EQ(form.focus(), "psParams(Workstation ID)");
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.focus(), "cmdAddParam");

        // One notch of the wheel, which would move a plain combo box to its next item. The string
        // below holds just the defaults, so neither keys nor wheel changed a value.
        QWheelEvent down({}, {}, {}, {0, -QWheelEvent::DefaultDeltasPerStep}, {}, {}, Qt::NoScrollPhase,
                         false);
        QCoreApplication::sendEvent(form.find("psParams(Auto Translate)"), &down);
        form.next();
        EXPECT_EQ(form.text("txtConnectionString"), "Provider=SQLOLEDB;User Id=sa");
    });
}

TEST_F(ConnectionWizard, GoesNoFurtherWithoutAnyDriver) {
    // With no driver registered the check fails, and its page appears although the setting says to
    // skip it. Next is disabled there, and the setting itself must stay as the user left it.
    const OdbcDrivers drivers("");
    setSetting("ShowMDACCheck", "0");
    run("ConnectionWizard", [&](FormDriver& form) {
        EXPECT_EQ(form.title(), "Microsoft Data Access Components Check");
        EXPECT_THAT(form.text("lblMDACStatus"), Has("MDAC objects were not created successfully."));
        EXPECT_FALSE(form.isEnabled("cmdNext"));
    });
    EXPECT_EQ(setting("ShowMDACCheck"), "0");
}

TEST_F(ConnectionWizard, RefusesOnlySqlDmoWithoutTheSqlServerDriver) {
    // SQLite is the one driver registered, so the component check passes but the SQL Server driver
    // is absent. The SQLDMO provider is refused and the form stays on the provider page, which is
    // why Choose() can be called again at once.
    const OdbcDrivers drivers("[SQLite3]\nDriver=libsqlite3odbc.so\n");
    run("ConnectionWizard", [&](FormDriver& form) {
        form.next();
        Choose(form, DP_SQL_SERVER_SQLDMO);
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has("SQLDMO objects could not be loaded.")));
        Choose(form, DP_SQL_SERVER);
        EXPECT_EQ(form.title(), "Microsoft SQL Server Connection Parameters");
    });
}

TEST(ConnectionParameters, EachDriverHasItsOwnAndEveryParameterItsHelp) {
    // Joins a parameter set into one comparable string and checks on the way that each name and
    // category has a help text of its own, not the one given to unknown names.
    const auto namesAndValues = [](DATA_PROVIDERS provider, ODBC_DRIVERS driver) {
        QStringList texts;
        for (const ConnectionParameter& parameter : ParameterSet(provider, driver)) {
            EXPECT_NE(ParameterHelp(parameter.name, provider), "(User-defined)") << parameter.name;
            EXPECT_NE(ParameterHelp(parameter.category, provider), "(User-defined)") << parameter.category;
            texts << parameter.name + u'=' + parameter.value;
        }
        return texts.join(u' ');
    };
    QSet<QString> ofDrivers;
    for (const Ado::OdbcDriver& driver : Ado::OdbcDrivers())
        ofDrivers << namesAndValues(DP_ODBC, driver.id);
    // A set drops duplicates, so equal sizes mean that no two drivers have the same parameters.
    EXPECT_EQ(ofDrivers.size(), Ado::OdbcDrivers().size());
    QMap<QString, QList<DATA_PROVIDERS>> byProvider;
    for (const ProviderChoice& choice : ProviderChoices()) {
        if (choice.provider == DP_ODBC)
            continue;
        QSet<QString> whateverTheDriver;
        for (const Ado::OdbcDriver& driver : Ado::OdbcDrivers())
            whateverTheDriver << namesAndValues(choice.provider, driver.id);
        // The driver is varied here too, but for providers other than ODBC it must make no
        // difference, so one string remains.
        EXPECT_EQ(whateverTheDriver.size(), 1) << choice.caption;
        byProvider[*whateverTheDriver.begin()] << choice.provider;
    }
    // One is missing because ODBC was skipped above, the other because two providers have the same
    // set.
    EXPECT_EQ(byProvider.size(), ProviderChoices().size() - 2);  // the two SQL Server providers share one
    EXPECT_THAT(byProvider[namesAndValues(DP_SQL_SERVER, OD_NONE)],
                ElementsAre(DP_SQL_SERVER, DP_SQL_SERVER_SQLDMO));
    EXPECT_EQ(
        namesAndValues(DP_ODBC, OD_PARADOX),
        "Provider=MSDASQL UID= PWD= DATABASE= DriverID=26 DBQ= DRIVER={Microsoft Paradox Driver (*.db)}");
    EXPECT_EQ(ParameterHelp("User Id", DP_ORACLE), "Specifies the user name.");
    EXPECT_EQ(ParameterHelp("Password", DP_SQL_SERVER),
              "Specifies the user password.  (for SQL Server Authentication)");
}

}  // namespace
