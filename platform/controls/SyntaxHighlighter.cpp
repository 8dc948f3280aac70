/*
 * Reads colouring rules from a definition text and applies them to a document line by line. The
 * constructor joins the rules into one expression with a named group for each, and highlightBlock
 * finds the next match, learns the rule from the group and has formatStretch colour it. A stretch
 * that is still open at the end of a line is carried to the next one as the block state, which is
 * the rule's index.
 */
#include "platform/controls/SyntaxHighlighter.h"

namespace {

constexpr int NoOpenRule = -1;  // otherwise a line's state is the rule whose stretch runs on into the next

QString GroupName(int rule) { return u'r' + QString::number(rule); }

}  // namespace

SyntaxHighlighter::SyntaxHighlighter(QTextDocument* document, const QString& definition,
                                     bool onDarkBackground)
    : QSyntaxHighlighter(document) {
    // A line that starts with "[" opens a new rule, and the lines after it fill that rule.
    // Anything before the first one is skipped.
    for (const QString& line : definition.split(u'\n')) {
        if (line.startsWith(u'['))
            m_rules.emplaceBack();
        else if (!m_rules.isEmpty())
            readEntry(m_rules.last(), line.section(u'=', 0, 0), line.section(u'=', 1).trimmed(),
                      onDarkBackground);
    }
    // One invalid pattern would make the joined expression invalid and so stop all colouring. This
    // has to come before the groups are named, because names and block states are indexes into the
    // remaining rules.
    m_rules.removeIf([](const Rule& rule) {
        return rule.patterns.isEmpty() || !QRegularExpression(rule.patterns.join(u'|')).isValid();
    });

    QStringList groups;
    for (int rule = 0; rule < m_rules.size(); ++rule)
        groups << "(?<" + GroupName(rule) + ">" + m_rules[rule].patterns.join(u'|') + ")";
    m_anyRule = QRegularExpression(groups.join(u'|'), QRegularExpression::CaseInsensitiveOption |
                                                          QRegularExpression::UseUnicodePropertiesOption);
    rehighlight();
}

void SyntaxHighlighter::readEntry(Rule& rule, const QString& key, const QString& value,
                                  bool onDarkBackground) {
    // "Words=if  else" becomes \b(?:if|else)\b, as simplified() first reduces the gap to one
    // space. Several entries of this kind add up to alternatives within one rule.
    if (key == "Words")
        rule.patterns << R"(\b(?:)" + value.simplified().replace(u' ', u'|') + R"()\b)";
    else if (key == "Pattern")
        rule.patterns << value;
    else if (key == "Begin")
        rule.patterns << QRegularExpression::escape(value);
    else if (key == "End")
        rule.end = value;
    else if (key == (onDarkBackground ? "DarkColor" : "Color"))
        rule.format.setForeground(QColor(value));
    else if (key == "Style" && value == "Bold")
        rule.format.setFontWeight(QFont::Bold);
    else if (key == "Style" && value == "Italic")
        rule.format.setFontItalic(true);
}

void SyntaxHighlighter::highlightBlock(const QString& line) {
    setCurrentBlockState(NoOpenRule);
    // The previous line left a stretch open, so this one starts inside it: colouring and the
    // search for the end both begin at 0.
    qsizetype done = previousBlockState() == NoOpenRule ? 0 : formatStretch(line, previousBlockState(), 0, 0);
    while (done < line.size() && !m_rules.isEmpty()) {
        const QRegularExpressionMatch match = m_anyRule.match(line, done);
        if (!match.hasMatch())
            return;
        // Some group must have captured, so if none of the earlier ones did, it is the last, and
        // the loop can stop there without asking.
        int rule = 0;
        while (rule + 1 < m_rules.size() && !match.hasCaptured(GroupName(rule)))
            ++rule;
        // An empty match would otherwise leave `done` in place and the loop would never end.
        done = std::max(done + 1, formatStretch(line, rule, match.capturedStart(), match.capturedEnd()));
    }
}

/// From `start` up to the rule's end, which is looked for from `opened` on. Gives where the stretch stops.
qsizetype SyntaxHighlighter::formatStretch(const QString& line, int rule, qsizetype start, qsizetype opened) {
    const QString& end = m_rules[rule].end;
    const qsizetype closing = line.indexOf(end, opened);
    if (closing < 0)
        setCurrentBlockState(rule);
    const qsizetype stop = closing < 0 ? line.size() : closing + end.size();
    setFormat(static_cast<int>(start), static_cast<int>(stop - start), m_rules[rule].format);
    return stop;
}
