#include "data/ConnectionValues.h"

#include "platform/utility/Text.h"

#include <algorithm>

namespace {

constexpr bool Numeric = true;

constexpr struct AdoType {
    int code;
    const char* name;
    bool numeric = false;
} AdoTypes[] = {
    {0, "Empty"},
    {2, "SmallInt", Numeric},
    {3, "Integer", Numeric},
    {4, "Single", Numeric},
    {5, "Double", Numeric},
    {6, "Currency"},
    {7, "Date"},
    {8, "BSTR"},
    {9, "IDispatch"},
    {10, "Error"},
    {11, "Boolean"},
    {12, "Variant"},
    {13, "IUnknown"},
    {14, "Decimal", Numeric},
    {16, "TinyInt", Numeric},
    {17, "UnsignedTinyInt", Numeric},
    {18, "UnsignedSmallInt", Numeric},
    {19, "UnsignedInt", Numeric},
    {20, "BigInt", Numeric},
    {21, "UnsignedBigInt", Numeric},
    {64, "FileTime"},
    {72, "GUID"},
    {128, "Binary"},
    {129, "Char"},
    {130, "WChar"},
    {131, "Numeric", Numeric},
    {132, "UserDefined"},
    {133, "DBDate"},
    {134, "DBTime"},
    {135, "DBTimeStamp"},
    {136, "Chapter"},
    {138, "PropVariant"},
    {139, "VarNumeric"},
    {200, "VarChar"},
    {201, "LongVarChar"},
    {202, "VarWChar"},
    {203, "LongVarWChar"},
    {204, "VarBinary"},
    {205, "LongVarBinary"},
};

AdoType FindType(int code) {
    const auto* type = std::ranges::find(AdoTypes, code, &AdoType::code);
    return type != std::end(AdoTypes) ? *type : AdoType{code, "Unknown"};
}

}  // namespace

QString GetConnectionValue(QStringView ConnString, QStringView KeyName) {
    const QString start = KeyName.toString() + u'=';
    while (!ConnString.isEmpty())
        if (const QStringView pair = PopToken(ConnString, u";"); pair.startsWith(start, Qt::CaseInsensitive))
            return pair.sliced(start.size()).toString();
    return {};
}

QString AdoTypeName(int TypeCode) { return FindType(TypeCode).name; }

bool IsNumericAdoType(int TypeCode) { return FindType(TypeCode).numeric; }
