#include "host/StringResources.h"

namespace {

// In a template ">>" stands for a TAB and "''" for a double quote.
const struct {
    int number;
    const char* text;
} Resources[] = {
    // A new web page
    {7, "<!DOCTYPE HTML PUBLIC ''-//W3C//DTD HTML 4.01 Transitional//EN''>\r\n"
        "<HTML>\r\n<HEAD>\r\n>><TITLE>Untitled</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n"},

    // The SQL Query Builder's code, in which "//" stands for a line end and "\/" for a slash. %1 is the
    // connection string or the query's name, %2 the table's attributes, %3 the SQL, %4 the header cells,
    // %5 the data cells and %7 the data source.
    {8, "Set oConn = Server.CreateObject(''ADODB.Connection'')//"
        "oConn.Open ''%1''//"
        "Set oRS = oConn.Execute(%3)//"
        "Response.Write(''<TABLE%2>'' & Chr(13) & Chr(10))//"
        "Response.Write(''<TR>'' & Chr(13) & Chr(10))//"
        "%4"
        "Response.Write(''</TR>'' & Chr(13) & Chr(10))//"
        "Do While Not oRS.EOF//"
        ">>Response.Write(''<TR>'' & Chr(13) & Chr(10))//"
        "%5"
        ">>Response.Write(''</TR>'' & Chr(13) & Chr(10))//"
        ">>oRS.MoveNext//"
        "Loop//"
        "Response.Write(''</TABLE>'' & Chr(13) & Chr(10))//"
        "oRS.Close//"
        "oConn.Close"},
    {13, "var oConn = Server.CreateObject(''ADODB.Connection'');//"
         "oConn.Open(''%1'');//"
         "var oRS = oConn.Execute(%3);//"
         "Response.Write(''<TABLE%2>\\n'');//"
         "Response.Write(''<TR>\\n'');//"
         "%4"
         "Response.Write(''</TR>\\n'');//"
         "while (!oRS.EOF) {//"
         ">>Response.Write(''<TR>\\n'');//"
         "%5"
         ">>Response.Write(''</TR>\\n'');//"
         ">>oRS.MoveNext();//"
         "}//"
         "Response.Write(''</TABLE>\\n'');//"
         "oRS.Close();//"
         "oConn.Close();"},
    {15, "<CFQUERY NAME=''%1'' DATASOURCE=''%7''>//"
         ">>%3//"
         "</CFQUERY>//"
         "<TABLE%2>//"
         "<TR>//"
         "%4"
         "</TR>//"
         "<CFOUTPUT QUERY=''%1''>//"
         ">><TR>//"
         "%5"
         ">></TR>//"
         "</CFOUTPUT>//"
         "</TABLE>//"},

    // Sub-keys of the host's registry branch
    {2002, "Tables"},
    {2003, "Editor"},

    // The extensions of web documents
    {2500, "*.htm;*.html;*.shtml;*.asp;*.cfm;*.php;*.css;*.js;*.xml;*.cdf;*.txt;"},
};

}  // namespace

Result<QString> StringResource(int number) {
    for (const auto& resource : Resources)
        if (resource.number == number)
            return resource.text;
    return Failure{QString("There is no string resource %1.").arg(number)};
}
