#include "data/ColumnList.h"

#include "data/SqlText.h"
#include "platform/controls/Controls.h"

namespace {

/// The columns of the list, each as wide as so many characters; the last takes the rest.
constexpr struct {
    const char* caption;
    int characters;
} Columns[] = {{"Name", 24}, {"Type", 16}, {"Size", 8}, {"Attributes", 0}};

}  // namespace

ColumnList::ColumnList(NVImageList images) : m_ImageList(std::move(images)) {
    QStringList captions;
    for (const auto& column : Columns)
        captions << column.caption;
    setHeaderLabels(captions);
    ListViewInit(this);
    for (int column = 0; column < std::ssize(Columns) - 1; ++column)
        setColumnWidth(column, CharactersWide(this, Columns[column].characters));
}

void ColumnList::listColumns(const QTreeWidgetItem* node, bool isView, DATA_PROVIDERS provider) {
    clear();
    const auto table = TableOfNode(node);
    if (!table)
        return;
    m_listedTable = SqlTableName(node->text(0));
    auto* allColumns = new QTreeWidgetItem(this, {"* (All Columns)", " ", " ", " "});
    allColumns->setIcon(0, m_ImageList.icon("dbfield"));
    if (!isView)
        LoadSchemaItems(this, SchemaKind::TableColumns, m_ImageList, *table);
    else if (provider == DP_SQL_SERVER_SQLDMO)
        LoadSchemaItems(this, SchemaKind::ViewColumns, m_ImageList, *table);
}

QString ColumnList::insertion(const QTreeWidgetItem* row, bool alone) const {
    const QString column = SqlColumnName(row->text(0));
    return alone ? column : m_listedTable + u'.' + column;
}
