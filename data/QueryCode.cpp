#include "data/QueryCode.h"

#include "data/SqlText.h"
#include "platform/utility/Markup.h"
#include "platform/utility/Text.h"

#include <QRegularExpression>

namespace {

struct AspLanguage {
    QStringView headerLine;
    QStringView dataLine;
    QStringView stringBreak;  // ends a string, and joins the next one to it
    QString (*escape)(QStringView text);
};

// A value from the database is data, so that markup in it shows as text. Joined to an empty text first, for
// HTMLEncode refuses a Null, which written raw gave an empty cell.
constexpr AspLanguage VBScript{
    uR"vb(Response.Write("<TH>{column}</TH>" & Chr(13) & Chr(10)))vb",
    uR"vb(Response.Write("<TD>" & Server.HTMLEncode(oRS("{column}") & "") & "</TD>" & Chr(13) & Chr(10)))vb",
    uR"(" & ")",
    [](QStringView text) {
        return FillTemplate(text,
                            {{u"\"", R"("")"}, {u"\r", R"(" & Chr(13) & ")"}, {u"\n", R"(" & Chr(10) & ")"}});
    },
};

// In JScript a Null joined to a text gives "null", so it is tested for first.
constexpr AspLanguage JScript{
    uR"js(Response.Write("<TH>{column}</TH>\n");)js",
    uR"js(Response.Write("<TD>" + Server.HTMLEncode(oRS("{column}").Value == null ? "" : oRS("{column}").Value + "") + "</TD>\n");)js",
    uR"(" + ")",
    // Not EscapeJavaScript, which lets a server block through.
    [](QStringView text) {
        return FillTemplate(text, {{u"\\", R"(\\)"},
                                   {u"\"", R"(\")"},
                                   {u"\r", R"(\r)"},
                                   {u"\n", R"(\n)"},
                                   {u"\u2028", R"(\u2028)"},
                                   {u"\u2029", R"(\u2029)"}});
    },
};

/// The inside of a string that holds exactly the text. The server looks for "%>", "<%" and "</SCRIPT>"
/// without regard to strings, so those are broken in two.
QString InString(const AspLanguage& language, QStringView text) {
    static const QRegularExpression insideDelimiter("(?<=%)(?=>)|(?<=<)(?=[%/])");
    return language.escape(text).replace(insideDelimiter, language.stringBreak.toString());
}

/// In this order, so that "\/\/" gives two slashes.
QString Unescaped(QString codeTemplate) {
    return codeTemplate.replace(">>", "\t").replace("//", CrLf).replace("''", "\"").replace("\\/", "/");
}

QString AttributesWithSpace(const QueryCodeInput& input) {
    return IsBlank(input.tableAttributes) ? QString() : u' ' + Trim(input.tableAttributes);
}

QString BuildAsp(const QueryCodeInput& input, const AspLanguage& language) {
    const auto line = [&](QStringView pattern, const QString& column) {
        return FillTemplate(pattern, {{u"{column}", InString(language, column)}}) + CrLf;
    };
    QString headerLines;
    QString dataLines;
    for (const QString& column : input.columns) {
        headerLines += "\t" + line(language.headerLine, EscapeHtml(column));
        dataLines += "\t\t" + line(language.dataLine, column);
    }
    // The tag's ">" follows, and after "WIDTH=100%" would end the server block.
    const QString attributes = InString(language, AttributesWithSpace(input) + u'>').chopped(1);

    const QString code = FillTemplate(Unescaped(input.codeTemplate),
                                      {{u"%1", InString(language, input.connectionString)},
                                       {u"%2", attributes},
                                       {u"%3", u'"' + InString(language, SqlOnOneLine(input.sql)) + u'"'},
                                       {u"%4", headerLines},
                                       {u"%5", dataLines}});
    return CrLf + (input.inServerScript ? code : "<%" + CrLf + code + CrLf + "%>") + CrLf;
}

QString InCfmlString(QStringView text) { return FillTemplate(text, {{u"\"", "\"\""}, {u"#", "##"}}); }

/// Inside CFQUERY, "#" starts an expression, and tags and comments are the server's.
QString InCfmlQuery(QString sql) {
    static const QRegularExpression tagStart("<(?=/?cf|!---)", QRegularExpression::CaseInsensitiveOption);
    return sql.replace("#", "##").replace(tagStart, "#Chr(60)#");
}

QString CfmlValue(const QString& query, const QString& column) {
    static const QRegularExpression variableName(R"(\A[A-Za-z_]\w*\z)");
    if (variableName.match(column).hasMatch())
        return column;
    return query + "[\"" + InCfmlString(column) + "\"][" + query + ".CurrentRow]";
}

QString BuildCfml(const QueryCodeInput& input) {
    QString headerLines;
    QString dataLines;
    for (const QString& column : input.columns) {
        headerLines += "\t<TH>" + EscapeHtml(column) + "</TH>" + CrLf;
        dataLines += "\t\t<TD>#HTMLEditFormat(" + CfmlValue(input.queryName, column) + ")#</TD>" + CrLf;
    }
    return FillTemplate(Unescaped(input.codeTemplate), {{u"%7", InCfmlString(input.dataSource)},
                                                        {u"%1", input.queryName},
                                                        {u"%2", AttributesWithSpace(input)},
                                                        {u"%3", InCfmlQuery(SqlOnOneLine(input.sql))},
                                                        {u"%4", headerLines},
                                                        {u"%5", dataLines}});
}

}  // namespace

int TemplateResource(CodeKind kind) {
    enum { VBScriptTemplate = 8, JScriptTemplate = 13, CfmlTemplate = 15 };
    return kind == CodeKind::VBScript  ? VBScriptTemplate
           : kind == CodeKind::JScript ? JScriptTemplate
                                       : CfmlTemplate;
}

QString BuildQueryCode(const QueryCodeInput& input) {
    if (input.kind == CodeKind::CFML)
        return BuildCfml(input);
    return BuildAsp(input, input.kind == CodeKind::VBScript ? VBScript : JScript);
}
