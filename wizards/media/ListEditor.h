#pragma once

#include "platform/controls/Controls.h"

/// A list whose rows the user adds from entry boxes, one box for each column, and removes again.
class ListEditor {
public:
    struct Entry {
        QLineEdit* box;
        QString whenBlank;  // the message
    };
    enum class Blanks { Kept, Trimmed };

    ListEditor(QTreeWidget* list, std::vector<Entry> entries, Blanks blanks = Blanks::Kept);

    /// Appends the boxes' texts and empties the boxes. False, after the message, when one is blank.
    bool addRow() const;
    void removeSelectedRow() const;
    QList<QStringList> rows() const;
    QStringList firstColumn() const;

private:
    QTreeWidget* m_list;
    std::vector<Entry> m_entries;
    Blanks m_blanks;
};
