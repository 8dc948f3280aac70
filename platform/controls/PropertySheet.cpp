/*
 * Shows named values in a two-column tree, with category rows on top and an editor in each item's
 * second column. `m_entries` ties each name to its row, its editor and the line edit with its
 * text, and lookups, values and focus go through it. The current row and the keyboard focus follow
 * each other: moving to a row focuses its box, and focusing a box makes its row current.
 */
#include "platform/controls/PropertySheet.h"

#include "platform/controls/Controls.h"
#include "platform/controls/FileDialogs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>

namespace {
enum SheetColumn { NameColumn, ValueColumn, ColumnCount };
constexpr int NameRole = Qt::UserRole;
constexpr int NameCharacters = 34;

// The wheel counts whatever keys are held. A key press counts only without Alt, which leaves
// Alt+Down to the box.
bool MovesThroughRows(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return event->type() == QEvent::Wheel;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return !key->modifiers().testFlag(Qt::AltModifier) &&
           QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}.contains(key->key());
}

}  // namespace

NVPropertySheet::NVPropertySheet(QString unknownCategoryName)
    : m_unknownCategoryName(std::move(unknownCategoryName)) {
    setColumnCount(ColumnCount);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setVerticalScrollMode(ScrollPerPixel);
    setColumnWidth(NameColumn, CharactersWide(this, NameCharacters));

    // There is no current row once the tree is emptied, hence the check for null.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](const QTreeWidgetItem* row) {
        if (row)
            ItemSelected(row->data(NameColumn, NameRole).toString());
    });
    connect(this, &QTreeWidget::itemClicked, this, [this] { focusCurrentRow(); });
}

void NVPropertySheet::Clear() {
    // The entries are taken out before the rows are deleted, so that a lookup made in the meantime
    // cannot find an entry whose row is gone.
    const std::vector<Entry> entries = std::exchange(m_entries, {});
    clear();
    for (const Entry& entry : entries)
        delete entry.editor;  // now rather than later, when the next ones have taken their names
    // The last control in the tab order has just been deleted, so the next chain starts at the
    // sheet again.
    m_lastInTabOrder = this;
}

void NVPropertySheet::AddItem(const QString& name, const QString& category, ItemType type,
                              const QStringList& offeredValues) {
    const QString boxName = objectName() + u'(' + name + u')';
    QComboBox* list = offeredValues.isEmpty() ? nullptr : ComboBox(boxName, offeredValues);
    // With or without offered values, `box` is the line edit that holds the text, so setValue,
    // values and the focus code need not know about the list.
    QLineEdit* box = list ? list->lineEdit() : TextBox(boxName);
    // This is asked once, as the item is added, so `isSecret` has to be set before that; changing
    // it later leaves existing boxes as they are.
    if (isSecret(name))
        box->setEchoMode(QLineEdit::Password);
    QWidget* control = list ? static_cast<QWidget*>(list) : box;
    control->setAccessibleName(name);
    control->installEventFilter(this);
    QWidget* editor = type == ItemType::Text ? control : withBrowseButton(box, type);

    auto* row = new QTreeWidgetItem(categoryRow(category), {name});
    row->setData(NameColumn, NameRole, name);
    row->setSizeHint(ValueColumn, editor->sizeHint() + QSize(0, 2));
    setItemWidget(row, ValueColumn, editor);
    // The control comes first and its browse button, if it has one, second, so Tab goes through
    // them from left to right.
    appendToTabOrder(control);
    if (auto* button = editor->findChild<QPushButton*>())
        appendToTabOrder(button);
    // This catches focus that comes by Tab or by a click into the box, which the tree does not see
    // as a change of row. With the editor as context, the connection ends when the editor is
    // deleted.
    connect(qApp, &QApplication::focusChanged, editor, [this, row, editor](QWidget*, const QWidget* focus) {
        if (editor->isAncestorOf(focus) && currentItem() != row)
            setCurrentItem(row);
    });
    // Adding at the end keeps the order that values() reports, but can move the entries in memory,
    // so a pointer from find() does not outlive this.
    m_entries.push_back({name, row, editor, box});
}

// Gives the category's row, which is made when its first item is added. The comparison uses the
// stored name and not the shown text, as the two differ for UnknownCategory.
QTreeWidgetItem* NVPropertySheet::categoryRow(const QString& category) {
    for (int index = 0; index < topLevelItemCount(); ++index)
        if (topLevelItem(index)->data(NameColumn, NameRole) == category)
            return topLevelItem(index);
    auto* row = new QTreeWidgetItem(this, {category == UnknownCategory ? m_unknownCategoryName : category});
    QFont bold;
    bold.setBold(true);
    row->setFont(NameColumn, bold);
    row->setBackground(NameColumn, palette().window());
    row->setSizeHint(NameColumn, {0, LinesHigh(this, 3) / 2});
    row->setData(NameColumn, NameRole, category);
    // Spanning and expanding work only on an item that is already in a tree, as this one is from
    // its construction. It has to be expanded here because the sheet does not let the user do it.
    row->setFirstColumnSpanned(true);
    row->setExpanded(true);
    return row;
}

QWidget* NVPropertySheet::withBrowseButton(QLineEdit* box, ItemType type) {
    QPushButton* button = BrowseButton(box->objectName() + "Browse");
    // In a dialog, an auto-default button could take the Enter that is pressed in a box.
    button->setAutoDefault(false);
    OnClick(button, [this, box, type] {
        const auto path = type == ItemType::Folder
                              ? ShowFolderDialog(this)
                              : ShowOpenDialog(this, {.title = "Select File",
                                                      .fileName = box->text(),
                                                      .filterSet = FileFilter::AllFiles});
        // A dialog that gives no path leaves the text as it was.
        box->setText(path.value_or(box->text()));
    });
    auto* editor = new QWidget;
    auto* layout = new QHBoxLayout(editor);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(box);
    layout->addWidget(button);
    return editor;
}

void NVPropertySheet::appendToTabOrder(QWidget* control) {
    // Links the control behind the previous one and remembers it for the next call. The first
    // control after construction or Clear is linked behind the sheet itself.
    setTabOrder(std::exchange(m_lastInTabOrder, control), control);
}

const NVPropertySheet::Entry* NVPropertySheet::find(const QString& name) const {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    return entry == m_entries.end() ? nullptr : &*entry;
}

void NVPropertySheet::setValue(const QString& name, const QString& value) {
    if (!find(name))
        AddItem(name, UnknownCategory, ItemType::Text);
    // Looked up afresh, since AddItem may just have created the entry.
    find(name)->box->setText(value);
}

QList<std::pair<QString, QString>> NVPropertySheet::values() const {
    QList<std::pair<QString, QString>> values;
    for (const Entry& entry : m_entries)
        values.append({entry.name, entry.box->text()});
    return values;
}

void NVPropertySheet::select(const QString& name) {
    if (const Entry* entry = find(name)) {
        setCurrentItem(entry->row);
        scrollToItem(entry->row);
        focusCurrentRow();
    }
}

// A category row has no entry, so the sheet itself takes the focus and the arrow keys go on
// working. The Tab reason makes a line edit select its whole text, ready to be typed over.
void NVPropertySheet::focusCurrentRow() {
    const auto entry = std::ranges::find(m_entries, currentItem(), &Entry::row);
    (entry == m_entries.end() ? static_cast<QWidget*>(this) : entry->box)->setFocus(Qt::TabFocusReason);
}

/// A box that offers values would step through them while the user only passes by. Alt+Down opens its list.
bool NVPropertySheet::eventFilter(QObject* target, QEvent* event) {
    // Only combo boxes are held back here; the filter is also installed on plain line edits, whose
    // events pass through.
    if (!qobject_cast<QComboBox*>(target) || !MovesThroughRows(event))
        return QTreeWidget::eventFilter(target, event);
    event->ignore();  // so that it goes on to the sheet
    return true;
}

void NVPropertySheet::keyPressEvent(QKeyEvent* event) {
    // The focus moves only if the key changed the row. At the last row, Down leaves the focus
    // where it is.
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != before)
        focusCurrentRow();
}
