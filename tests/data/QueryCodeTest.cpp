#include "data/QueryCode.h"
#include "data/SqlText.h"
#include "host/ServerScript.h"
#include "host/StringResources.h"
#include "tests/support/Printers.h"

#include <QJSEngine>

namespace {

TEST(SqlText, BracketsOnlyNamesWithASpace) {
    EXPECT_EQ(SqlTableName(u" dbo.Orders "), "dbo.Orders");
    EXPECT_EQ(SqlTableName(u"My Table"), "[My Table]");
    // The first dot ends the schema; later dots belong to the name, which gets brackets for its
    // space and a doubled ] inside them. Column names are not split at dots.
    EXPECT_EQ(SqlTableName(u"dbo.Order v1.0 [old]"), "dbo.[Order v1.0 [old]]]");
    EXPECT_EQ(SqlColumnName(u"* (All Columns)"), "*");
    EXPECT_EQ(SqlColumnName(u"No. [a]"), "[No. [a]]]");
}

TEST(SqlText, JoinsLinesWithoutChangingWhatTheyMean) {
    // Backslash escapes a quote in a string with the prefix E, but the E that ends LIKE is no such
    // prefix, so '\' there is complete and the comment after it goes. A line end inside quotes
    // stays, -- between $x$ marks is text, and in a[b[1]] the ]] closes two brackets instead of
    // standing for one ].
    const struct {
        const char* sql;
        const char* line;
    } cases[] = {
        {"SELECT *\r\n\r\n   FROM\tOrders  \r\n", "SELECT * FROM Orders"},
        {"-- it's new\r\nDELETE FROM t -- not all\r\nWHERE  a = 1--", "DELETE FROM t WHERE  a = 1"},
        {"SELECT 'it''s -- kept', \"a--b\", [c]]--d], `e--f` -- gone",
         "SELECT 'it''s -- kept', \"a--b\", [c]]--d], `e--f`"},
        {R"(SELECT E'it\'s -- kept' LIKE'\' -- isn't)", R"(SELECT E'it\'s -- kept' LIKE'\')"},
        {"SELECT /* don't --\r\n  x */ 1 -- gone", "SELECT /* don't -- x */ 1"},
        {"SELECT 'a\t\r\n b', $x$ -- $x$\r\n, a[b[1]] -- gone", "SELECT 'a\t\r\n b', $x$ -- $x$ , a[b[1]]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SqlOnOneLine(c.sql), c.line);
}

// The %1 and %3 inside the values look like the template's own marks and must come out unchanged.
QueryCodeInput AwkwardInput(CodeKind kind, const QString& codeTemplate) {
    return {.kind = kind,
            .codeTemplate = codeTemplate,
            .sql = "SELECT \"a\\b\" FROM t\r\nWHERE x LIKE '%5%>' OR y = '<%\n</cfquery></script>#'",
            .columns = {"ID", "<b> \"#\\ %>"},
            .tableAttributes = " CLASS=\"x\" WIDTH=100% ",
            .connectionString = "DBQ=C:\\new;PWD=\"%3;\"",
            .inServerScript = true,
            .dataSource = "a\"#%1",
            .queryName = "Query7"};
}

TEST(QueryCode, TheJScriptRunsAndHoldsEveryTextExactly) {
    QueryCodeInput input =
        AwkwardInput(CodeKind::JScript, *StringResource(TemplateResource(CodeKind::JScript)));
    const QString code = BuildQueryCode(input);
    for (const char* delimiter : {"%>", "<%", "</script"})
        EXPECT_THAT(code, testing::Not(Has(delimiter)));

    QJSEngine engine;
    // row starts at 1 and MoveNext sets EOF once it passes 2, so the page gets two rows, the
    // second with an empty cell for the Null.
    engine.evaluate(R"js(
        var page = "", opened, executed, row = 1;
        var Response = { Write: function (text) { page += text; } };
        // A field, whose default property is its value; the ID of the second row is Null.
        var records = function (name) {
            return { Value: row == 2 && name == "ID" ? null : row + ":" + name,
                     valueOf: function () { return this.Value; } };
        };
        records.MoveNext = function () { records.EOF = ++row > 2; };
        records.Close = function () {};
        var Server = { CreateObject: function () { return {
            Open: function (text) { opened = text; },
            Execute: function (sql) { executed = sql; return records; },
            Close: function () {} }; },
            HTMLEncode: function (text) {
                return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                           .replace(/"/g, "&quot;"); } };
    )js");
    const QJSValue result = engine.evaluate(code);
    ASSERT_FALSE(result.isError()) << result.toString() << code;
    EXPECT_EQ(engine.evaluate("opened").toString(), input.connectionString);
    // The \r\n between the clauses becomes a space, but the \n inside the quoted text must
    // survive.
    EXPECT_EQ(engine.evaluate("executed").toString(), input.sql.replace("\r\n", " "));
    EXPECT_EQ(engine.evaluate("page").toString(),
              "<TABLE CLASS=\"x\" WIDTH=100%>\n"
              "<TR>\n<TH>ID</TH>\n<TH>&lt;b&gt; &quot;#\\ %&gt;</TH>\n</TR>\n"
              "<TR>\n<TD>1:ID</TD>\n<TD>1:&lt;b&gt; &quot;#\\ %&gt;</TD>\n</TR>\n"
              "<TR>\n<TD></TD>\n<TD>2:&lt;b&gt; &quot;#\\ %&gt;</TD>\n</TR>\n"
              "</TABLE>\n");
}

TEST(QueryCode, EscapesForVBScriptAndForCfml) {
    // In the template '' becomes a quote, >> a tab, // a line end and \/ a slash. In VBScript the
    // % that ends the attributes meets the > of the template, so the delimiter has to be split
    // across that seam too.
    const QString codeTemplate = "''%1''>>''%7''\\/\\/;//<T%2>//%3//%4%5";
    EXPECT_EQ(BuildQueryCode(AwkwardInput(CodeKind::VBScript, codeTemplate)).remove(u'\r'), R"vb(
"DBQ=C:\new;PWD=""%3;"""	"%7"//;
<T CLASS=""x"" WIDTH=100%" & ">
"SELECT ""a\b"" FROM t WHERE x LIKE '%5%" & ">' OR y = '<" & "%" & Chr(10) & "<" & "/cfquery><" & "/script>#'"
	Response.Write("<TH>ID</TH>" & Chr(13) & Chr(10))
	Response.Write("<TH>&lt;b&gt; &quot;#\ %&gt;</TH>" & Chr(13) & Chr(10))
		Response.Write("<TD>" & Server.HTMLEncode(oRS("ID") & "") & "</TD>" & Chr(13) & Chr(10))
		Response.Write("<TD>" & Server.HTMLEncode(oRS("<b> ""#\ %" & ">") & "") & "</TD>" & Chr(13) & Chr(10))

)vb");
    EXPECT_EQ(BuildQueryCode(AwkwardInput(CodeKind::CFML, codeTemplate)).remove(u'\r'),
              R"cf("Query7"	"a""##%1"//;
<T CLASS="x" WIDTH=100%>
SELECT "a\b" FROM t WHERE x LIKE '%5%>' OR y = '<%
#Chr(60)#/cfquery></script>##'
	<TH>ID</TH>
	<TH>&lt;b&gt; &quot;#\ %&gt;</TH>
		<TD>#HTMLEditFormat(ID)#</TD>
		<TD>#HTMLEditFormat(Query7["<b> ""##\ %>"][Query7.CurrentRow])#</TD>
)cf");
}

TEST(QueryCode, TheHostKnowsWhereAServerScriptIsOpen) {
    // A %> inside a server script element does not close it, just as the <% in the last case below
    // opens no block.
    for (const char* inside : {"<%", "<% a %><P><%= b", "<Script Language=JScript RUNAT=\"Server\"> '%>'"})
        EXPECT_TRUE(EndsInServerScript(inside)) << inside;
    for (const char* outside : {"", "<% a %>", "<SCRIPT>", "<script runat=server> '<%' </SCRIPT>"})
        EXPECT_FALSE(EndsInServerScript(outside)) << outside;
}

}  // namespace
