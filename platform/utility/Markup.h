#pragma once

#include <QString>

// Text that the user typed goes into generated code as typed, but for these two places.
// In both a <% ... %> or <? ... ?> block stays as it is.

/// The text in double quotes, as an attribute's value.
QString QuoteAttribute(QStringView typed);
/// The inside of a JavaScript string, in either kind of quotes, that holds exactly the text.
QString EscapeJavaScript(QStringView typed);

/// Text from anywhere else (a file name, a database), made safe for content or a double-quoted value.
QString EscapeHtml(QStringView data);

/// The page with every non-ASCII character written as a character reference.
QString WithCharacterReferences(QStringView page);
