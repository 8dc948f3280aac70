#include "data/SqlText.h"

#include "platform/utility/Text.h"

#include <QRegularExpression>

namespace {

QString Bracketed(QStringView name) { return u'[' + name.toString().replace("]", "]]") + u']'; }

QString Joined(QString code) {
    static const QRegularExpression lineBreak("(?<! ) *+[\r\n][ \r\n]*+");
    return code.replace(u'\t', u' ').replace(lineBreak, " ");
}

}  // namespace

QString SqlTableName(QStringView name) {
    name = TrimView(name);
    if (!name.contains(u' '))
        return name.toString();
    const qsizetype afterOwner = name.indexOf(u'.') + 1;
    return name.first(afterOwner).toString() + Bracketed(name.sliced(afterOwner));
}

QString SqlColumnName(QStringView name) {
    name = TrimView(name);
    if (name.startsWith(u'*'))
        return "*";
    return name.contains(u' ') ? Bracketed(name) : name.toString();
}

QString SqlOnOneLine(const QString& sql) {
    // Everything in which "--" starts no comment, and the comment itself.
    static const QRegularExpression token(
        R"( (?<quoted> '[^']*+' | \b[Ee]'(?:[^'\\]++|\\.|'')*+' | "[^"]*+" | `[^`]*+`
                     | \[(?:[^\]\[\r\n]|\]\])*\] | (\$\w*\$).*?\2 )
          | /\*.*?\*/
          | (?<comment> --[^\r\n]*+ ) )",
        QRegularExpression::ExtendedPatternSyntaxOption | QRegularExpression::DotMatchesEverythingOption);

    QString line;
    QString code;  // since the last quoted text
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(sql)) {
        code += QStringView(sql).sliced(done, match.capturedStart() - done);
        done = match.capturedEnd();
        if (match.hasCaptured(u"quoted"))
            line += Joined(std::exchange(code, {})) + match.captured();
        else if (!match.hasCaptured(u"comment"))
            code += match.captured();
    }
    return Trim(line + Joined(code + sql.sliced(done)));
}
