/*
 * Turns delimited text into a table model and makes sample text in the same formats.
 * ParseTableData() runs ForEachValue() twice, first to measure the data and then to fill a table
 * of that size, so both passes see the same positions. ReadDataFile() brings line ends to CR LF,
 * which the row delimiters in DataFormats are made of.
 */
#include "wizards/structure/TableImport.h"

#include "platform/utility/Files.h"
#include "platform/utility/Text.h"

#include <QFileInfo>

#include <algorithm>

namespace {

template <class Visit>
void ForEachValue(QStringView data, const DataFormat& format, Visit visit) {
    int row = 0;
    for (QStringView rest = TrimView(data); !rest.isEmpty();) {
        QStringView line = PopToken(rest, format.rowDelimiter);
        if (!IsBlank(line))
            ++row;
        // A row ends once the rest of it is blank: "a,b," gives two values, while "a,,b" gives
        // three, the middle one empty.
        for (int column = 1; !IsBlank(line); ++column)
            visit(CellPosition{column, row}, PopToken(line, format.cellDelimiter));
    }
}

}  // namespace

QString SampleData(const DataFormat& format) {
    QStringList rows;
    for (int row = 1; row <= format.sampleRows; ++row) {
        QStringList cells;
        for (int column = 1; column <= format.sampleColumns; ++column)
            cells << QString("Row %1 Column %2").arg(row).arg(column);
        rows << cells.join(format.cellDelimiter);
    }
    return rows.join(format.rowDelimiter);
}

Result<QString> ReadDataFile(const QString& path) {
    const QFileInfo file(Trim(path));
    if (!file.isFile() || file.isHidden())
        return Failure{"Please enter a valid data file in the data file text box."};
    // A file that cannot be read counts as empty and gets the message below.
    const QString data = ReadTextFile(file.filePath()).valueOr({});
    if (IsBlank(data))
        return Failure{"The data file was empty.  Please specify another file."};
    return ToCrLf(data);
}

Result<TableModel> ParseTableData(QStringView data, const DataFormat& format) {
    int columns = 0;
    int rows = 0;
    ForEachValue(data, format, [&](CellPosition position, QStringView) {
        // Rows may differ in length, so the longest one sets the width; row numbers only go up, so
        // the last one is the count.
        columns = std::max(columns, position.column);
        rows = position.row;
    });
    if (rows == 0)
        return Failure{"Please enter data into the text box before continuing."};
    // Multiplied in 64 bits, as the product may not fit an int, and checked before the table takes
    // up memory.
    if (qint64{columns} * rows > TableModel::MaxCells)
        return Failure{
            QString(
                "The data has %1 rows of up to %2 columns.  A table cannot have more than a million cells.")
                .arg(rows)
                .arg(columns)};

    TableModel table(columns, rows);
    ForEachValue(data, format, [&](CellPosition position, QStringView value) {
        table.attributes(position).Content = value.toString();
    });
    return table;
}
