#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/Layout.h"

/// A list whose rows the user adds from entry boxes, one box for each column, and removes again.
class ListEditor {
public:
    /// A column of the list, with the box that fills it.
    struct Entry {
        QString column;  // its title
        QLineEdit* box;
        QString whenBlank;  // the message
    };
    enum class Blanks { Kept, Trimmed };

    /// Gives the list its columns.
    ListEditor(QTreeWidget* list, std::vector<Entry> entries, Blanks blanks = Blanks::Kept);

    /// The buttons cmdAdd`noun` and cmdRemove`noun`, side by side. Enter in a box that holds text presses
    /// Add, so that it does not leave the page without that text.
    Item buttons(
        const QString& noun, const std::function<void()>& afterAdding = [] {}) const;

    QList<QStringList> rows() const;
    QStringList firstColumn() const;

private:
    /// Appends the boxes' texts and empties the boxes. False, after the message, when one is blank.
    bool addRow() const;

    QTreeWidget* m_list;
    std::vector<Entry> m_entries;
    Blanks m_blanks;
};
