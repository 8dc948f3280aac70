/*
 * Shows the items to be published as a flat list with four columns that can be sorted and selected
 * from. The model keeps the items in the order of the rows, so a row number is also an index into
 * them, and sorting rearranges the items themselves. Each new order resets the model, which loses
 * the selection, so the view saves it before and restores it after. Long names and dates are
 * painted in a second pass over the finished rows, so that they can run on into empty space beside
 * them.
 */
#include "site/PublishFileView.h"

#include "core/ThreadState.h"
#include "platform/controls/ListSelection.h"
#include "platform/utility/Numbers.h"

#include <QApplication>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <numeric>

namespace {

// The values serve as the model's column numbers and as indexes into Columns.
enum ColumnNumber { Name, Size, Type, Modified };

// widthSetting is the key under which the host stores the width, and width is used when the stored
// one is of no use.
constexpr struct {
    const char* title;
    Qt::AlignmentFlag alignment;
    const char* widthSetting;
    int width;
} Columns[] = {
    {"Name", Qt::AlignLeft, "FilesColWidth1", 125},
    {"Size", Qt::AlignRight, "FilesColWidth2", 60},
    {"Type", Qt::AlignLeft, "FilesColWidth3", 125},
    {"Modified", Qt::AlignLeft, "FilesColWidth4", 125},
};
static_assert(std::size(Columns) == Modified + 1);  // a row for each ColumnNumber, in its order

constexpr QSize IconSize(16, 16);

/// Their texts may be wider than the column, and go on where nothing stands beside them.
constexpr ColumnNumber SpillingColumns[] = {Name, Modified};

bool Spills(int column) { return std::ranges::find(SpillingColumns, column) != std::end(SpillingColumns); }

// paintText passes this on to drawText by way of displayAlignment, so the vertical part is what
// centres the spilling texts in their rows.
int AlignmentOf(int column) { return (Columns[column].alignment | Qt::AlignVCenter).toInt(); }

struct FileType {
    QString name;
    QIcon icon;
};

}  // namespace

class PublishFileView::Model : public QAbstractTableModel {
public:
    Model(QObject* owner, NVImageList hostPictures)
        : QAbstractTableModel(owner), m_hostPictures(std::move(hostPictures)) {}

    const PublishItems& items() const { return m_items; }

    // The reset makes attached views forget their selection and current row; whoever calls this
    // has to restore what should stay.
    void setItems(PublishItems items) {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
    }

    // Sizes and dates are compared by value, not by their texts, so 900 bytes come before 10000.
    // Equal values give false both ways, as the sort requires.
    bool isBefore(const PublishItem& one, const PublishItem& other, int column) const {
        switch (column) {
        case Size: return one.file.size < other.file.size;
        case Type: return typeOf(one).name.compare(typeOf(other).name, Qt::CaseInsensitive) < 0;
        case Modified: return one.file.modified < other.file.modified;
        default: return one.name.compare(other.name, Qt::CaseInsensitive) < 0;
        }
    }

    int rowCount(const QModelIndex& parent) const override {
        // An item has no children, which keeps the tree view a plain list.
        return parent.isValid() ? 0 : static_cast<int>(m_items.size());
    }

    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : std::size(Columns);
    }

    QVariant headerData(int column, Qt::Orientation, int role) const override {
        if (role == Qt::TextAlignmentRole)
            return AlignmentOf(column);
        return role == Qt::DisplayRole ? Columns[column].title : QVariant();
    }

    QVariant data(const QModelIndex& cell, int role) const override {
        // The row is not checked, so the index must be a valid one of this model.
        const PublishItem& item = m_items[cell.row()];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole: return textOf(item, cell.column());
        case Qt::DecorationRole: return cell.column() == Name ? typeOf(item).icon : QVariant();
        case Qt::TextAlignmentRole: return AlignmentOf(cell.column());
        default: return {};
        }
    }

private:
    QString textOf(const PublishItem& item, int column) const {
        switch (column) {
        case Size: return item.sizeText;
        case Type: return typeOf(item).name;
        case Modified: return item.dateText;
        default: return item.name;
        }
    }

    /// Looked up once for each extension, and only when it is first needed.
    FileType typeOf(const PublishItem& item) const {
        // In lower case, so that "A.HTM" and "b.htm" share one entry.
        const QString extension = Host().Plugin_GetFileExtension(item.name).toLower();
        if (!m_types.contains(extension)) {
            // Matching by extension goes by the made-up name alone, so no file is opened and none
            // has to exist.
            const QMimeType type =
                QMimeDatabase().mimeTypeForFile("file." + extension, QMimeDatabase::MatchExtension);
            // Stands in when the icon theme has no icon for the type.
            const QIcon ownIcon =
                m_hostPictures.icon(type.name().startsWith("image/") ? "image" : "document");
            m_types[extension] = {type.comment(), QIcon::fromTheme(type.iconName(), ownIcon)};
        }
        return m_types[extension];
    }

    PublishItems m_items;
    NVImageList m_hostPictures;
    // Changed from const methods as a mere cache. It outlives setItems, since an entry depends on
    // the extension and not on the item.
    mutable QHash<QString, FileType> m_types;
};

/// Paints the cells of the spilling columns without their text, which the view paints over the row at last,
/// so that the cells to the right do not paint over it.
class PublishFileView::Spilling : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!Spills(index.column())) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        // Background, selection and icon are still drawn by the style; the text alone is left to
        // paintText.
        cell.text.clear();
        StyleOf(cell)->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    }

    /// `option` is that of the cell; `room` is how much further the text may go, and `rowEnd` where the
    /// row's own cells end: a selected row is shown so under its text beyond them too.
    void paintText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, int room,
                   int rowEnd) const {
        QStyleOptionViewItem text = option;
        initStyleOption(&text, index);
        // Widened before the style is asked for the text area, so that the text is shortened only
        // where the free room ends too.
        text.rect.setRight(text.rect.right() + room);
        const QStyle* style = StyleOf(text);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, text.widget) + 1;
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &text, text.widget)
                               .adjusted(margin, 0, -margin, 0);
        const QString shown = text.fontMetrics.elidedText(text.text, Qt::ElideRight, area.width());
        const QPalette::ColorGroup group = !text.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                           : text.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                                       : QPalette::Inactive;
        const bool selected = text.state.testFlag(QStyle::State_Selected);
        // With a text area from 313, a text 140 wide, a margin of 3 and a row end of 435, the text
        // ends at 456 and the 21 pixels past the row are filled. Otherwise the highlighted text
        // colour would stand on the plain background.
        if (const int textEnd = area.left() + text.fontMetrics.horizontalAdvance(shown) + margin;
            selected && textEnd > rowEnd)
            painter->fillRect(QRect(rowEnd, text.rect.top(), textEnd - rowEnd, text.rect.height()),
                              text.palette.brush(group, QPalette::Highlight));
        // One painter serves all cells, so font and pen are put back after each.
        painter->save();
        painter->setFont(text.font);
        painter->setPen(text.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(area, static_cast<int>(text.displayAlignment), shown);
        painter->restore();
    }

private:
    static QStyle* StyleOf(const QStyleOptionViewItem& option) {
        // An option may come without a widget, and then the application's style is used.
        return option.widget ? option.widget->style() : QApplication::style();
    }
};

// The view owns the model and the delegate as their parent; setModel and setItemDelegate do not
// take ownership.
PublishFileView::PublishFileView(const NVImageList& hostPictures)
    : m_model(new Model(this, hostPictures)), m_spilling(new Spilling(this)) {
    setModel(m_model);
    setItemDelegate(m_spilling);
    MakeMultiSelectList(this);
    setIconSize(IconSize);
    // Lets a column be closed completely, and lets a stored width of 0 take effect.
    header()->setMinimumSectionSize(0);
    // Keeps the space after the last column free for its long texts, and its width the one that
    // was set.
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(true);
    // The header has already turned its sort indicator when it sends this signal, so the order
    // read here is the new one.
    connect(header(), &QHeaderView::sectionClicked, this,
            [this](int column) { ListViewSortByColumn(column, header()->sortIndicatorOrder()); });
}

void PublishFileView::setItems(PublishItems items) {
    m_model->setItems(std::move(items));
    // Setting the indicator does not send sectionClicked, so the sort is called explicitly.
    // selectAll comes last, after the resets that would undo it.
    header()->setSortIndicator(Name, Qt::AscendingOrder);
    ListViewSortByColumn(Name, Qt::AscendingOrder);
    selectAll();
}

PublishItems PublishFileView::selectedItems() const { return SelectedOf(m_model->items(), this); }

// Sorts row numbers first, then builds items and selection from them. Sizes 30, 10, 20 in
// ascending order give the rows 1, 2, 0, and a selection of the first row alone moves to the last.
void PublishFileView::ListViewSortByColumn(int column, Qt::SortOrder order) {
    const PublishItems& items = m_model->items();
    std::vector<size_t> rows(items.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::ranges::stable_sort(rows, [&](size_t one, size_t other) {
        // Swapping the two keeps the comparison strict, which negating its result would not; equal
        // items keep their present order in both directions.
        if (order == Qt::DescendingOrder)
            std::swap(one, other);
        return m_model->isBefore(items[one], items[other], column);
    });

    // Must be read before the model is reset below.
    const std::vector<bool> wasSelected = SelectedRows(this);
    PublishItems sorted;
    std::vector<bool> selected;
    for (const size_t row : rows) {
        sorted.push_back(items[row]);
        selected.push_back(wasSelected[row]);
    }
    // The model's own setItems, as that of the view would sort by name again and select
    // everything.
    m_model->setItems(std::move(sorted));
    SetSelectedRows(this, selected);
}

void PublishFileView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    // Over everything of the rows, which paint the room beyond their last column too.
    QPainter painter(viewport());
    // Text drawn again over pixels that were not cleared would get heavier edges.
    painter.setClipRegion(event->region());
    // In viewport coordinates: columns of 435 in all, scrolled by 40, end at 395.
    const int rowEnd = header()->length() - header()->offset();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // Starts at the topmost visible row and stops at the first one below the viewport; an empty
    // list gives an invalid index and no pass.
    for (QModelIndex row = indexAt({0, 0}); row.isValid() && visualRect(row).top() < viewport()->height();
         row = indexBelow(row))
        for (const ColumnNumber column : SpillingColumns) {
            const QModelIndex cell = row.siblingAtColumn(column);
            // A closed column must not spill its text over its neighbours.
            if (isColumnHidden(column) || columnWidth(column) == 0)
                continue;
            option.rect = visualRect(cell);
            // The option is reused for every cell, so the flag is cleared as well as set.
            option.state.setFlag(QStyle::State_Selected, selectionModel()->isSelected(cell));
            m_spilling->paintText(&painter, option, cell, roomRightOf(cell), rowEnd);
        }
}

// Adds up empty cells to the right until one has text. For a name beside a Size column 60 wide,
// whose text takes 35 with a margin of 6, the room is 19. If the size is empty, its whole 60
// counts and the search goes on to the next column.
int PublishFileView::roomRightOf(const QModelIndex& cell) const {
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    int room = 0;
    // Follows the order on screen, which differs from the column numbers once columns have been
    // moved.
    for (int visual = header()->visualIndex(cell.column()) + 1; visual < header()->count(); ++visual) {
        const int column = header()->logicalIndex(visual);
        if (header()->isSectionHidden(column))
            continue;
        const QString text = m_model->data(cell.siblingAtColumn(column), Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            // Only a text at the cell's right leaves room at its left.
            if (Columns[column].alignment == Qt::AlignRight)
                room += std::max(0, columnWidth(column) - fontMetrics().horizontalAdvance(text) - margin);
            return room;
        }
        room += columnWidth(column);
    }
    // Beyond the last column.
    return room + std::max(0, viewport()->width() - (header()->length() - header()->offset()));
}

void PublishFileView::loadColumnWidths(const HostObject& host) {
    for (int column = 0; column < std::ssize(Columns); ++column) {
        const int usual = Columns[column].width;
        const QString stored = host.Plugin_GetRegEntry(Columns[column].widthSetting, QString::number(usual));
        const int width = RoundHalfEven(LeadingNumber(stored));
        // A negative width, or one above the header's maximum, is replaced by the usual one; 0 is
        // accepted and keeps the column closed.
        setColumnWidth(column, width >= 0 && width <= header()->maximumSectionSize() ? width : usual);
    }
}

// Writes under the same keys that loadColumnWidths reads, so the widths return the next time they
// are loaded.
void PublishFileView::saveColumnWidths(const HostObject& host) const {
    for (int column = 0; column < std::ssize(Columns); ++column)
        host.Plugin_SaveRegEntry(Columns[column].widthSetting, QString::number(columnWidth(column)));
}
