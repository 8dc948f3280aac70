#include "wizards/media/ListEditor.h"

#include "core/Messages.h"
#include "platform/utility/Text.h"

ListEditor::ListEditor(QTreeWidget* list, std::vector<Entry> entries, Blanks blanks)
    : m_list(list), m_entries(std::move(entries)), m_blanks(blanks) {}

bool ListEditor::addRow() const {
    QStringList texts;
    for (const auto& [box, whenBlank] : m_entries) {
        if (IsBlank(box->text())) {
            ShowWarning(whenBlank);
            return false;
        }
        texts << (m_blanks == Blanks::Trimmed ? Trim(box->text()) : box->text());
    }
    m_list->addTopLevelItem(new QTreeWidgetItem(texts));
    m_list->scrollToBottom();
    for (const Entry& entry : m_entries)
        entry.box->clear();
    return true;
}

void ListEditor::removeSelectedRow() const { qDeleteAll(m_list->selectedItems()); }

QList<QStringList> ListEditor::rows() const {
    QList<QStringList> rows(m_list->topLevelItemCount());
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < m_list->columnCount(); ++column)
            rows[row] << m_list->topLevelItem(row)->text(column);
    return rows;
}

QStringList ListEditor::firstColumn() const {
    QStringList texts;
    for (const QStringList& row : rows())
        texts << row.first();
    return texts;
}
