#pragma once

// Server-page code that runs a query and writes its rows as a table.

#include <QStringList>

enum class CodeKind { VBScript, JScript, CFML };

struct QueryCodeInput {
    CodeKind kind = CodeKind::VBScript;
    QString codeTemplate;  // the host's, with its escapes and the placeholders "%1" to "%7"
    QString sql;
    QStringList columns;
    QString tableAttributes;

    // ASP
    QString connectionString;
    bool inServerScript = false;  // the code goes where "<%" is already open

    // CFML
    QString dataSource;
    QString queryName;
};

/// The number of the host's string resource that holds the template.
int TemplateResource(CodeKind kind);

QString BuildQueryCode(const QueryCodeInput& input);
