#pragma once

#include <QString>

// A name is bracketed only when it holds a space.

/// What stands before the first "." is the owner, and stays outside the brackets.
QString SqlTableName(QStringView name);
/// A name that begins with "*" stands for all columns.
QString SqlColumnName(QStringView name);

/// The lines trimmed and joined by single spaces, without their "--" comments. Quoted text stays as it is.
QString SqlOnOneLine(const QString& sql);
