/*
 * Feeds connection strings through the composer, the parser, the password mask and the translation
 * from ADO to ODBC, and compares the results with literal strings. Composing and parsing are
 * checked as inverses of each other, and masking and unmasking likewise, so a change to one side
 * of a pair has to be matched on the other.
 */
#include "platform/ado/ConnectionString.h"
#include "platform/ado/Providers.h"
#include "tests/support/Printers.h"

namespace {

using namespace Ado;

TEST(ConnectionString, AnyValueReadsBackWholeAndAddsNoParameter) {
    for (const QString value :
         {"plain", "a;DSN=other", "a=b", "\"a\"", "'a", "{a}", " a ", "a\";\"b", "é;漢"}) {
        const Parameters parameters{{"PWD", value}, {"UID", "me"}};
        EXPECT_EQ(ParseConnectionString(ComposeConnectionString(parameters)), parameters) << value;
    }
    // The empty UID is dropped, a;b gets quotes because of its semicolon, and the braced driver
    // name keeps the braces that it came with.
    EXPECT_EQ(ComposeConnectionString({{"DRIVER", "{Text (*.txt;*.csv)}"}, {"UID", ""}, {"PWD", "a;b"}}),
              "DRIVER={Text (*.txt;*.csv)};PWD=\"a;b\"");
    // Parsing is lenient: the piece without an equals sign is skipped, a doubled closing mark
    // stands for one, and a quote that is not closed counts as plain text up to the next
    // semicolon, so E is still found.
    EXPECT_EQ(ParseConnectionString(" A = 1 ;;junk;\r\nB='x''y' ;C={p}};q};D=\"open;E="),
              (Parameters{{"A", "1"}, {"B", "x'y"}, {"C", "p};q"}, {"D", "\"open"}, {"E", ""}}));
}

TEST(ConnectionString, MasksEveryPasswordAndRestoresThoseNotTypedOver) {
    const QString real = "pwd=\"a;b\";UID=me;Jet OLEDB:Database Password=second;Password=";
    const QString masked = "pwd=********;UID=me;Jet OLEDB:Database Password=********;Password=";
    EXPECT_EQ(MaskPasswords(real), masked);
    EXPECT_EQ(UnmaskPasswords(masked, real), real);
    EXPECT_EQ(UnmaskPasswords("UID=********;pwd=new", real), "UID=********;pwd=new");
    // The mask under Password gets a;b, which the real string holds under pwd, and not the empty
    // value of its own Password.
    EXPECT_EQ(UnmaskPasswords("Password=********;Port=1", real), "Password=\"a;b\";Port=1");
}

TEST(ConnectionString, EachProviderGoesToItsDriver) {
    const struct {
        const char* ado;
        const char* odbc;
    } cases[] = {
        {"Provider=MSDASQL;DSN=Shop;PWD=a}b;NoCreat=0", "DSN=Shop;PWD={a}}b};"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=/a.mdb;User Id=admin",
         "DBQ=/a.mdb;DRIVER={MDBTools};UID=admin;"},
        {"dbq=/a.mdb;Driver={Microsoft Access Driver (*.mdb)}", "DBQ=/a.mdb;DRIVER={MDBTools};"},
        {"Provider=SQLOLEDB;Data Source=db,1444;Initial Catalog=\"a;b\";Application Name=Web",
         "TDS_Version=7.4;ClientCharset=UTF-8;SERVER=db;PORT=1444;DRIVER={FreeTDS};DATABASE={a;b};APP=Web;"},
        {"SERVER=(Local);DRIVER={SQL Server};TDS_Version=7.0",
         "ClientCharset=UTF-8;SERVER=localhost;DRIVER={FreeTDS};TDS_Version=7.0;"},
        {"Provider=MSDAORA;Data Source=orcl", "DRIVER={Microsoft ODBC for Oracle};SERVER=orcl;"},
        {"DRIVER=SQLite3;Database=/a.db", "Timeout=15000;DRIVER={SQLite3};Database=/a.db;"},
    };
    // A failed translation yields an empty string, which matches no case. The expected NoCreat=1
    // also replaces the NoCreat=0 of the first case.
    for (const auto& c : cases)
        EXPECT_EQ(ToOdbcSource(c.ado, std::chrono::seconds(15)).valueOr({}).connectionString,
                  QString("NoCreat=1;") + c.odbc);
}

}  // namespace
