#pragma once

#include <QString>

/// What follows "KeyName=" in the first pair that begins so, in any letter case, up to the next ";".
/// Blanks are not skipped and quotes mean nothing; Ado::ParseConnectionString reads a quoted value whole.
QString GetConnectionValue(QStringView ConnString, QStringView KeyName);

/// The display name of an ADO data type.
QString AdoTypeName(int TypeCode);
/// Whether the size of the type is a number of digits.
bool IsNumericAdoType(int TypeCode);
