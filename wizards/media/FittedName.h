#pragma once

#include <QFont>
#include <QString>

/// `pattern` with `name` in place of its %1, the name cut short with "…" as far as needed for all of the
/// text to show in `lines` lines of `width` pixels, wrapped at blanks as a label wraps it when there are
/// more lines than one.
QString WithFittedName(const QString& pattern, const QString& name, const QFont& font, int width, int lines);
