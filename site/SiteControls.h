#pragma once

// Controls that several of the site wizards' forms have.

#include "platform/controls/Controls.h"
#include "platform/controls/Layout.h"

/// The widths of the record fields, which are the limits of their boxes.
namespace Limit {
enum : int { Login = 30, Name = 50, Path = 250, Description = 300 };
}

/// A box that takes no more than so many characters.
QLineEdit* LimitedBox(const QString& name, int limit, const QString& text = {});
/// The same, but what would pass the limit is refused whole, with a message, rather than cut.
QLineEdit* RefusingBox(const QString& name, int limit, const QString& text = {});
/// A box for a path, which is never cut: what would pass the limit is refused whole, with a message.
QLineEdit* PathBox(const QString& name);
/// The same for a password, shown as "*".
QLineEdit* StoredPasswordBox(const QString& name);
/// A multi-line box for a description.
QPlainTextEdit* DescriptionBox(const QString& name);

/// Read-only, on the colour of the form.
void Lock(QWidget* box);
/// A wizard's first page: a tall picture from the host's images folder, and the text to its right.
Item BesideIntroPicture(const QString& fileName, const Item& text);
/// The bar with a label of its own in place of the percentage on it.
Item BarWithCaption(QProgressBar* bar, QLabel* caption, int captionCharacters = 10);
/// The box for the file types, under its explanation.
Item ExtensionsField(QLineEdit* box);

/// The check box that goes with a root URL. It cannot be ticked while there is none.
QCheckBox* UseRootUrlBox(const QComboBox* url);
/// The URL as it is stored: trimmed, with its closing "/".
QString RootUrl(const QComboBox* url);
/// The check on leaving the URL's box, which never fails.
bool TidyRootUrl(QComboBox* url, QCheckBox* useRootUrl);
