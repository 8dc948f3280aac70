#pragma once

// The enumerations of the type library: values that pass between the host and its plug-ins. The type
// library's source declares them again; a test holds it to TypeLibraryConstants.

#include <string_view>

enum CALLING_TYPES : int { CT_NORMAL = 0, CT_NEWDOCUMENTDIALOG = 1 };

enum DATA_PROVIDERS : int {
    DP_ODBC_DSN = 0,
    DP_ODBC_FILEDSN = 1,
    DP_ODBC = 2,
    DP_JET = 3,
    DP_SQL_SERVER = 4,
    DP_SQL_SERVER_SQLDMO = 5,
    DP_ORACLE = 6,
};

enum ODBC_DRIVERS : int {
    OD_NONE = 0,
    OD_ACCESS = 1,
    OD_SQL_SERVER = 2,
    OD_ORACLE = 3,
    OD_EXCEL = 4,
    OD_EXCEL_97 = 5,
    OD_PARADOX = 6,
    OD_TEXT = 7,
    OD_VISUAL_FOXPRO = 8,
    OD_VISUAL_FOXPRO_NODBC = 9,
};

enum PARSER_TYPES : int {
    PARSER_ASP_VBS = 0,
    PARSER_PLAINTEXT = 1,
    PARSER_PERL = 2,
    PARSER_ASP_JS = 3,
    PARSER_CSS = 4,
    PARSER_VBS = 5,
    PARSER_JS = 6,
    PARSER_SQL = 7,
    PARSER_XML = 8,
    PARSER_PHP = 9,
};

/// A constant of the enumerations above, as the type library names it.
struct TypeLibraryConstant {
    std::string_view enumeration;
    std::string_view name;
    int value;
};

/// Every constant, enumeration by enumeration, each in the order of its values.
inline constexpr TypeLibraryConstant TypeLibraryConstants[] = {
    {"CALLING_TYPES", "CT_NORMAL", CT_NORMAL},
    {"CALLING_TYPES", "CT_NEWDOCUMENTDIALOG", CT_NEWDOCUMENTDIALOG},

    {"DATA_PROVIDERS", "DP_ODBC_DSN", DP_ODBC_DSN},
    {"DATA_PROVIDERS", "DP_ODBC_FILEDSN", DP_ODBC_FILEDSN},
    {"DATA_PROVIDERS", "DP_ODBC", DP_ODBC},
    {"DATA_PROVIDERS", "DP_JET", DP_JET},
    {"DATA_PROVIDERS", "DP_SQL_SERVER", DP_SQL_SERVER},
    {"DATA_PROVIDERS", "DP_SQL_SERVER_SQLDMO", DP_SQL_SERVER_SQLDMO},
    {"DATA_PROVIDERS", "DP_ORACLE", DP_ORACLE},

    {"ODBC_DRIVERS", "OD_NONE", OD_NONE},
    {"ODBC_DRIVERS", "OD_ACCESS", OD_ACCESS},
    {"ODBC_DRIVERS", "OD_SQL_SERVER", OD_SQL_SERVER},
    {"ODBC_DRIVERS", "OD_ORACLE", OD_ORACLE},
    {"ODBC_DRIVERS", "OD_EXCEL", OD_EXCEL},
    {"ODBC_DRIVERS", "OD_EXCEL_97", OD_EXCEL_97},
    {"ODBC_DRIVERS", "OD_PARADOX", OD_PARADOX},
    {"ODBC_DRIVERS", "OD_TEXT", OD_TEXT},
    {"ODBC_DRIVERS", "OD_VISUAL_FOXPRO", OD_VISUAL_FOXPRO},
    {"ODBC_DRIVERS", "OD_VISUAL_FOXPRO_NODBC", OD_VISUAL_FOXPRO_NODBC},

    {"PARSER_TYPES", "PARSER_ASP_VBS", PARSER_ASP_VBS},
    {"PARSER_TYPES", "PARSER_PLAINTEXT", PARSER_PLAINTEXT},
    {"PARSER_TYPES", "PARSER_PERL", PARSER_PERL},
    {"PARSER_TYPES", "PARSER_ASP_JS", PARSER_ASP_JS},
    {"PARSER_TYPES", "PARSER_CSS", PARSER_CSS},
    {"PARSER_TYPES", "PARSER_VBS", PARSER_VBS},
    {"PARSER_TYPES", "PARSER_JS", PARSER_JS},
    {"PARSER_TYPES", "PARSER_SQL", PARSER_SQL},
    {"PARSER_TYPES", "PARSER_XML", PARSER_XML},
    {"PARSER_TYPES", "PARSER_PHP", PARSER_PHP},
};

/// The constants of an enumeration count from 0 in the table's order, and `last` is the last of them. So a
/// row cannot give a constant the value of another, nor miss one before the last.
consteval bool CountsUpTo(std::string_view enumeration, int last) {
    int next = 0;
    for (const TypeLibraryConstant& constant : TypeLibraryConstants)
        if (constant.enumeration == enumeration && constant.value != next++)
            return false;
    return next == last + 1;
}
static_assert(CountsUpTo("CALLING_TYPES", CT_NEWDOCUMENTDIALOG));
static_assert(CountsUpTo("DATA_PROVIDERS", DP_ORACLE));
static_assert(CountsUpTo("ODBC_DRIVERS", OD_VISUAL_FOXPRO_NODBC));
static_assert(CountsUpTo("PARSER_TYPES", PARSER_PHP));

inline constexpr char PluginProgramId[] = "HXWizardPlugin.IPlugin";
