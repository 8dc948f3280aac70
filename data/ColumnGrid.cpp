#include "data/ColumnGrid.h"

#include "platform/controls/Controls.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

enum GridColumn { ColumnName = 0, TableName = 2, Output = 3 };
constexpr int LongestText = 100;

QStringList OfferedValues(int column) {
    switch (column) {
    case ColumnName: return {"Field1", "Field2"};
    case TableName: return {"Table1", "Table2"};
    default: return {};
    }
}

class DropDownDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& cell) const override {
        QComboBox* cboDropDown = ComboBox("cboDropDown", OfferedValues(cell.column()));
        cboDropDown->setParent(parent);
        cboDropDown->lineEdit()->setMaxLength(LongestText);
        auto* self = const_cast<DropDownDelegate*>(this);  // signals are not const
        connect(cboDropDown, &QComboBox::activated, self, [=] { emit self->commitData(cboDropDown); });
        return cboDropDown;
    }
};

}  // namespace

ColumnGrid::ColumnGrid() {
    const QStringList fields{"Column", "Alias", "Table", "Output", "Sort Type", "Sort Order"};
    setColumnCount(static_cast<int>(fields.size()));
    setHorizontalHeaderLabels(fields);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    setTabKeyNavigation(false);
    setItemDelegate(new DropDownDelegate(this));
    AddNew();

    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column != Output)
            editItem(item(row, column));
    });
    connect(this, &QTableWidget::itemChanged, this, [this](const QTableWidgetItem* cell) {
        if (cell->row() == rowCount() - 1 && (!cell->text().isEmpty() || cell->checkState() == Qt::Checked))
            AddNew();
    });
}

void ColumnGrid::AddNew() {
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < columnCount(); ++column) {
        auto* cell = new QTableWidgetItem;
        if (column == Output) {
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            cell->setCheckState(Qt::Unchecked);
        }
        setItem(row, column, cell);
    }
}
