#include "data/ColumnGrid.h"

#include "platform/controls/Controls.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

constexpr int LongestText = 100;

/// The grid's columns, in order: a column with a check box, or one whose box offers values.
constexpr struct {
    const char* caption;
    std::initializer_list<const char*> offered;
    bool isCheck = false;
} Fields[] = {
    {"Column", {"Field1", "Field2"}},
    {"Alias", {}},
    {"Table", {"Table1", "Table2"}},
    {"Output", {}, true},
    {"Sort Type", {}},
    {"Sort Order", {}},
};

QStringList OfferedValues(int column) {
    QStringList values;
    for (const char* value : Fields[column].offered)
        values << value;
    return values;
}

bool IsCheck(int column) { return Fields[column].isCheck; }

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
    QStringList captions;
    for (const auto& field : Fields)
        captions << field.caption;
    setColumnCount(static_cast<int>(captions.size()));
    setHorizontalHeaderLabels(captions);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    setTabKeyNavigation(false);
    setItemDelegate(new DropDownDelegate(this));
    AddNew();

    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (!IsCheck(column))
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
        if (IsCheck(column)) {
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            cell->setCheckState(Qt::Unchecked);
        }
        setItem(row, column, cell);
    }
}
