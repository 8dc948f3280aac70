/*
 * Moves text from entry boxes into rows of a tree widget and reads the rows back as strings. The
 * widget is the only store of the rows, so rows() and firstColumn() give what is listed at the
 * moment of the call. The order of m_entries is the order of the columns, for the headers as for
 * the texts that addRow() appends.
 */
#include "wizards/media/ListEditor.h"

#include "core/Messages.h"
#include "platform/utility/Text.h"

#include <QShortcut>

namespace {

// While the box is empty the shortcut is off, and Enter goes on to whatever else handles it.
void PressOnEnter(QLineEdit* box, QPushButton* button) {
    auto* enter = new QShortcut(box->focusProxy() ? box->focusProxy() : box);  // the proxy is its combo box
    enter->setKeys({Qt::Key_Return, Qt::Key_Enter});
    enter->setContext(Qt::WidgetShortcut);
    enter->setEnabled(false);
    QObject::connect(box, &QLineEdit::textChanged, enter,
                     [enter](const QString& text) { enter->setEnabled(!text.isEmpty()); });
    QObject::connect(enter, &QShortcut::activated, button, &QPushButton::click);
}

}  // namespace

ListEditor::ListEditor(QTreeWidget* list, std::vector<Entry> entries, Blanks blanks)
    : m_list(list), m_entries(std::move(entries)), m_blanks(blanks) {
    m_list->setHeaderLabels(TextsOf(m_entries, &Entry::column));
}

Item ListEditor::buttons(const QString& noun, const std::function<void()>& afterAdding) const {
    QPushButton* add = Button("cmdAdd" + noun, "&Add");
    QPushButton* remove = Button("cmdRemove" + noun, "&Remove");
    // The handler holds a copy of the editor, so it still works once a temporary ListEditor is
    // gone. The list and the boxes must outlive the buttons.
    OnClick(add, [editor = *this, afterAdding] {
        if (editor.addRow())
            afterAdding();
    });
    // Deleting an item also takes it out of its tree.
    OnClick(remove, [list = m_list] { qDeleteAll(list->selectedItems()); });
    for (const Entry& entry : m_entries)
        PressOnEnter(entry.box, add);
    return Row{add, remove};
}

// The item is made after every box has passed, so a blank second box leaves the list and the first
// box's text untouched.
bool ListEditor::addRow() const {
    QStringList texts;
    for (const Entry& entry : m_entries) {
        if (IsBlank(entry.box->text())) {
            ShowWarning(entry.whenBlank);
            return false;
        }
        texts << (m_blanks == Blanks::Trimmed ? Trim(entry.box->text()) : entry.box->text());
    }
    m_list->addTopLevelItem(new QTreeWidgetItem(texts));
    m_list->scrollToBottom();
    for (const Entry& entry : m_entries)
        entry.box->clear();
    return true;
}

QList<QStringList> ListEditor::rows() const {
    QList<QStringList> rows(m_list->topLevelItemCount());
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < m_list->columnCount(); ++column)
            rows[row] << m_list->topLevelItem(row)->text(column);
    return rows;
}

QStringList ListEditor::firstColumn() const {
    QStringList texts;
    // Needs a list with at least one column, since first() must not be called on an empty row.
    for (const QStringList& row : rows())
        texts << row.first();
    return texts;
}
