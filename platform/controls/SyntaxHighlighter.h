#pragma once

#include <QRegularExpression>
#include <QSyntaxHighlighter>

/// Colours a document by the text of a ".par" file. The host's Parsers/SQL.par describes the format.
class SyntaxHighlighter : public QSyntaxHighlighter {
public:
    SyntaxHighlighter(QTextDocument* document, const QString& definition, bool onDarkBackground);

protected:
    void highlightBlock(const QString& line) override;

private:
    struct Rule {
        QStringList patterns;
        QString end;  // of a stretch that may run over several lines
        QTextCharFormat format;
    };

    static void readEntry(Rule& rule, const QString& key, const QString& value, bool onDarkBackground);
    qsizetype formatStretch(const QString& line, int rule, qsizetype start, qsizetype opened);

    QList<Rule> m_rules;
    QRegularExpression m_anyRule;  // its group "rN" is a match of rule N
};
