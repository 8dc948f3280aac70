#pragma once

#include "platform/utility/Result.h"
#include "wizards/structure/TableModel.h"

#include <array>

/// There is no quoting: a delimiter inside a value always splits.
struct DataFormat {
    const char* name;
    QStringView rowDelimiter;
    QStringView cellDelimiter;
    int sampleColumns;
    int sampleRows;
};

inline constexpr std::array DataFormats{
    DataFormat{"Comma delimited", u"\r\n", u",", 3, 5},
    DataFormat{"Line feed delimited", u"\r\n\r\n", u"\r\n", 2, 2},
    DataFormat{"Tab delimited", u"\r\n", u"\t", 3, 5},
};

/// A few rows that show what data in the format looks like.
QString SampleData(const DataFormat& format);

/// The text of a data file, its lines ending with CR LF.
Result<QString> ReadDataFile(const QString& path);

/// A grid of the size of the data, each cell holding its value. Blank rows are skipped.
Result<TableModel> ParseTableData(QStringView data, const DataFormat& format);
