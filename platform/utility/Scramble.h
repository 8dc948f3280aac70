#pragma once

#include <QString>

#include <optional>

// Keeps a stored password from a casual look; it is not encryption.

/// As long as the text, within Windows-1252 and without spaces, so that it can stand in a padded field.
/// Nothing when the text holds a control character or one outside that code page.
std::optional<QString> ScrambleText(QStringView text, int key);
/// The inverse. Spaces that pad the scrambled text are ignored.
QString UnscrambleText(QStringView scrambled, int key);
