#include "data/ResultGrid.h"

#include "platform/controls/Controls.h"

#include <QHeaderView>

namespace {

constexpr qsizetype MostBytesShown = 1000;
constexpr int WidestColumnCharacters = 50;
constexpr int RowsMeasured = 50;
constexpr int RowPadding = 6;

constexpr qsizetype EllipsisBytes = 3;  // in UTF-8
constexpr qsizetype LongestCharacterBytes = 4;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

QString ShownText(QByteArrayView value, bool binary) {
    if (binary) {
        // A cut value ends on a whole byte, its two digits, with the ellipsis in the place of the last one.
        const bool isCut = value.size() > MostBytesShown;
        const QByteArrayView start = value.first(isCut ? MostBytesShown - 1 : value.size());
        const QString digits = "0x" + QString::fromLatin1(start.toByteArray().toHex().toUpper());
        return isCut ? digits + u'…' : digits;
    }
    const bool isCut = value.size() > MostBytesShown;
    // The cut leaves room for the ellipsis and falls between two characters, never inside one.
    qsizetype end = isCut ? MostBytesShown - EllipsisBytes : value.size();
    for (qsizetype back = 1; isCut && back < LongestCharacterBytes && IsContinuationByte(value[end]); ++back)
        --end;
    const QString text = Ado::FromDriverText(value.first(end)).replace("\r\n", " ").replace(u'\n', u' ');
    return isCut ? text + u'…' : text;
}

}  // namespace

class ResultGrid::Model : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRecordset(Ado::Recordset records) {
        beginResetModel();
        m_Recordset = std::move(records);
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_Recordset.RecordCount());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_Recordset.Fields().size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_Recordset.Fields().value(section).Name;
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        const bool isNull = m_Recordset.isNull(index.row(), index.column());
        if (role == Qt::DisplayRole)
            return isNull ? "(null)"
                          : ShownText(m_Recordset.bytes(index.row(), index.column()),
                                      m_Recordset.Fields()[index.column()].isBinary());
        if (role == Qt::FontRole && isNull) {
            QFont italic;
            italic.setItalic(true);
            return italic;
        }
        return {};
    }

private:
    Ado::Recordset m_Recordset;
};

ResultGrid::ResultGrid() : m_model(new Model(this)) {
    QTableView::setModel(m_model);
    setWordWrap(false);
    setTabKeyNavigation(false);
    setHorizontalScrollMode(ScrollPerPixel);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setResizeContentsPrecision(RowsMeasured);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(LinesHigh(this, 1) + RowPadding);
}

void ResultGrid::setRecordset(Ado::Recordset records) {
    m_model->setRecordset(std::move(records));
    setPalette({});
    scrollToTop();
    for (int column = 0; column < m_model->columnCount({}); ++column) {
        resizeColumnToContents(column);
        setColumnWidth(column, std::min(columnWidth(column) + CharactersWide(this, 2),
                                        CharactersWide(this, WidestColumnCharacters)));
    }
}

void ResultGrid::markStale() {
    QPalette greyed;
    greyed.setColor(QPalette::Text, palette().color(QPalette::Disabled, QPalette::Text));
    setPalette(greyed);
}

QStringList ResultGrid::captions() const {
    QStringList captions;
    for (int column = 0; column < m_model->columnCount({}); ++column)
        captions << m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    return captions;
}
