#pragma once

#include <QListWidget>

#include <vector>

/// A list box with an item for each of its rows, in their order. It keeps the rows that it shows, so that an
/// item and what it stands for cannot fall out of step.
template <class Row>
class RowList : public QListWidget {
public:
    /// `text` is what an item shows of its row.
    explicit RowList(QString Row::*text, QWidget* parent = nullptr) : QListWidget(parent), m_text(text) {
        setUniformItemSizes(true);
    }

    void setRows(std::vector<Row> rows) {
        clear();
        m_rows = std::move(rows);
        for (const Row& row : m_rows)
            addItem(row.*m_text);
    }
    bool isEmpty() const { return m_rows.empty(); }

    /// Null while none is selected.
    const Row* selectedRow() const {
        const QModelIndex item = selectionModel()->selectedIndexes().value(0);
        return item.isValid() ? &m_rows.at(item.row()) : nullptr;
    }

private:
    QString Row::*m_text;
    std::vector<Row> m_rows;
};
