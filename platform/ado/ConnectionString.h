#pragma once

// An ADO connection string is "name=value" pairs separated by ";". A value may be enclosed in double quotes,
// single quotes or braces; inside, the closing character is doubled.

#include <QList>
#include <QString>

namespace Ado {

using Parameter = std::pair<QString, QString>;  // a name, and its value without any quoting
using Parameters = QList<Parameter>;

Parameters ParseConnectionString(const QString& text);
/// Leaves out the parameters that have no value, and quotes only where it must.
QString ComposeConnectionString(const Parameters& parameters);

/// Names are compared without regard to case, and the first one counts.
QString ValueOf(const Parameters& parameters, QStringView name);

bool IsPasswordName(const QString& name);
/// The string as it may be shown.
QString MaskPasswords(const QString& text);
/// `shown`, which the user may have edited, with the passwords of `real` wherever a mask still stands.
QString UnmaskPasswords(const QString& shown, const QString& real);

}  // namespace Ado
