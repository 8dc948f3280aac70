#pragma once

// The enumerations of the type library: values that pass between the host and its plug-ins.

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

inline constexpr char PluginProgramId[] = "HXWizardPlugin.IPlugin";
