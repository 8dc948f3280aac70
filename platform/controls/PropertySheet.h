#pragma once

#include <QTreeWidget>

#include <functional>

class QLineEdit;

/// Named values under categories, each with a box to edit it in. The box of "UID" is named "sheet(UID)".
class NVPropertySheet : public QTreeWidget {
public:
    enum class ItemType { Text, File, Folder };

    /// The name by which ItemSelected reports the category of the items that setValue has added.
    static constexpr char UnknownCategory[] = "Unknown";

    /// `unknownCategoryName` is what that category is shown as.
    explicit NVPropertySheet(QString unknownCategoryName);

    void Clear();
    void AddItem(const QString& name, const QString& category, ItemType type,
                 const QStringList& offeredValues = {});
    /// Adds the item, if the sheet has none of that name.
    void setValue(const QString& name, const QString& value);
    /// Names and values, in the order in which they were added.
    QList<std::pair<QString, QString>> values() const;

    /// Selects the row of that item, and gives its box the focus.
    void select(const QString& name);

    /// Runs with the name of the item or category whose row has been selected.
    std::function<void(const QString& name)> ItemSelected = [](const QString&) {};
    /// Whether the value of an item is to be masked.
    std::function<bool(const QString& name)> isSecret = [](const QString&) { return false; };

protected:
    bool eventFilter(QObject* target, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Entry {
        QString name;
        QTreeWidgetItem* row;
        QWidget* editor;
        QLineEdit* box;
    };

    const Entry* find(const QString& name) const;
    QTreeWidgetItem* categoryRow(const QString& category);
    QWidget* withBrowseButton(QLineEdit* box, ItemType type);
    void appendToTabOrder(QWidget* control);
    void focusCurrentRow();

    QString m_unknownCategoryName;
    std::vector<Entry> m_entries;
    QWidget* m_lastInTabOrder = this;
};
