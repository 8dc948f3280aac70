#include "data/ConnectionParameters.h"

#include "platform/utility/Text.h"

#include <algorithm>

namespace {

using Parameters = QList<ConnectionParameter>;

ConnectionParameter File(const QString& name) { return {.name = name, .kind = ConnectionParameter::File}; }
ConnectionParameter Folder(const QString& name) {
    return {.name = name, .kind = ConnectionParameter::Folder};
}
ConnectionParameter Specific(const QString& name, const QStringList& offeredValues = {}) {
    return {.name = name, .offeredValues = offeredValues, .category = "Provider-Specific Parameters"};
}

/// The providers, in the order of their list.
constexpr struct {
    DATA_PROVIDERS provider;
    const char* name;
} Providers[] = {
    {DP_ODBC_DSN, "ODBC Database (Use DSN)"}, {DP_ODBC_FILEDSN, "ODBC Database (Use FileDSN)"},
    {DP_ODBC, "ODBC Database (No DSN)"},      {DP_JET, "Microsoft Jet Database"},
    {DP_SQL_SERVER, "Microsoft SQL Server"},  {DP_SQL_SERVER_SQLDMO, "Microsoft SQL Server 7.0 or Higher"},
    {DP_ORACLE, "Oracle Database"},
};

/// The drivers, in the order of their list.
struct Driver {
    ODBC_DRIVERS driver;
    QString name;
    QString odbcName;
    Parameters parameters;
};

QList<Driver> Drivers() {
    return {
        {OD_ACCESS, "Microsoft Access (*.mdb)", "{Microsoft Access Driver (*.mdb)}", {File("DBQ")}},
        {OD_SQL_SERVER, "SQL Server", "{SQL Server}", {{.name = "SERVER", .offeredValues = {"(Local)"}}}},
        {OD_ORACLE, "Oracle", "{Microsoft ODBC for Oracle}", {{.name = "SERVER"}}},
        {OD_EXCEL,
         "Microsoft Excel (*.xls)",
         "{Microsoft Excel Driver (*.xls)}",
         {{"DriverID", "278"}, File("DBQ")}},
        {OD_EXCEL_97,
         "Microsoft Excel 97 (*.xls)",
         "{Microsoft Excel Driver (*.xls)}",
         {{"DriverID", "790"}, File("DBQ")}},
        {OD_PARADOX,
         "Paradox (*.db)",
         "{Microsoft Paradox Driver (*.db)}",
         {{"DriverID", "26"}, Folder("DBQ")}},
        {OD_TEXT, "Text (*.txt;*.csv)", "{Microsoft Text Driver (*.txt;*.csv)}", {Folder("DefaultDir")}},
        {OD_VISUAL_FOXPRO,
         "Microsoft Visual FoxPro (with a database container) (*.dbc)",
         "{Microsoft Visual FoxPro Driver}",
         {{"SourceType", "DBC"}, File("SourceDb")}},
        {OD_VISUAL_FOXPRO_NODBC,
         "Microsoft Visual FoxPro (without a database container) (*.dbf)",
         "{Microsoft Visual FoxPro Driver}",
         {{"SourceType", "DBF"}, Folder("SourceDb")}},
    };
}

Parameters OdbcSet(const Parameters& own) {
    return Parameters{{"Provider", "MSDASQL"}, {"UID"}, {"PWD"}, {"DATABASE"}} + own;
}

Parameters SqlServerSet() {
    return {{"Provider", "SQLOLEDB"},
            {"Data Source"},
            {"Initial Catalog"},
            {"User Id", "sa"},
            {"Password"},
            Specific("Trusted_Connection", {"Yes", "No"}),
            Specific("Current Language"),
            Specific("Network Address"),
            Specific("Use Procedure for Prepare"),
            Specific("Auto Translate", {"True", "False"}),
            Specific("Packet Size"),
            Specific("Application Name"),
            Specific("Workstation ID")};
}

/// The help texts that are the same for every provider. Names that share one are joined by "|".
constexpr struct {
    const char* names;
    const char* text;
} HelpTexts[] = {
    {"Application Name", "Indicates the client application name."},
    {"Auto Translate", "Indicates whether OEM/ANSI characters are converted.  This property can be set to "
                       "True or False.  The default value is True."},
    {"Current Language", "Indicates a SQL Server language name.  Identifies the language used for system "
                         "message selection and formatting.  The language must be installed on the SQL "
                         "Server, otherwise opening the connection will fail."},
    {"DBQ|DefaultDir|SourceDb|FileDSN", "Specifies the physical path to the source data file."},
    {"DRIVER", "Indicates the name of the ODBC driver to use."},
    {"DriverID", "Indicates the driver id."},
    {"DSN", "Indicates the data source name."},
    {"General Parameters", "This category includes all typical parameters for this provider type."},
    {"Initial Catalog|DATABASE", "Specifies the name of a database on the server."},
    {"Network Address",
     "Indicates the network address of the SQL Server specified by the Location property."},
    {"Network Library", "Indicates the name of the network library (DLL) used to communicate with the SQL "
                        "Server. The name should not include the path or the .dll file name extension. The "
                        "default is provided by the SQL Server client configuration."},
    {"Packet Size", "Indicates a network packet size in bytes. The packet size property value must be "
                    "between 512 and 32767. The default SQLOLEDB network packet size is 4096."},
    {"Provider", "Specifies the provider to use for the connection."},
    {"Provider-Specific Parameters", "This category includes optional provider-specific parameters."},
    {"SourceType", "Indicates the type of data source."},
    {"Trusted_Connection", "Indicates the user authentication mode.  This can be set to Yes (Microsoft "
                           "Windows NT Authentication Mode) or No (Mixed Mode).  The default value is No."},
    {"Unknown", "This category contains all user-defined parameters."},
    {"Use Procedure for Prepare", "Determines whether SQL Server creates temporary stored procedures when "
                                  "Commands are prepared (by the Prepared property)."},
    {"Workstation ID", "A string identifying the workstation."},
};

QString DataSourceHelp(DATA_PROVIDERS provider) {
    switch (provider) {
    case DP_JET: return R"(Specifies the database path and file name (for example, c:\Northwind.mdb).)";
    case DP_ORACLE: return "Specifies the name of an Oracle server or service.";
    default: return "Specifies the name of a server.";
    }
}

QString LoginHelp(const QString& text, const QString& jetDefault, DATA_PROVIDERS provider) {
    switch (provider) {
    case DP_JET: return text + "  If this keyword is not specified, " + jetDefault + ", is used by default.";
    case DP_SQL_SERVER:
    case DP_SQL_SERVER_SQLDMO: return text + "  (for SQL Server Authentication)";
    default: return text;
    }
}

}  // namespace

QStringList ProviderNames() {
    QStringList names;
    for (const auto& row : Providers)
        names << row.name;
    return names;
}

DATA_PROVIDERS ProviderAt(int row) {
    return row >= 0 && row < std::ssize(Providers) ? Providers[row].provider : DP_ODBC_DSN;
}

QStringList DriverNames() {
    QStringList names;
    for (const Driver& driver : Drivers())
        names << driver.name;
    return names;
}

ODBC_DRIVERS DriverAt(int row) { return Drivers().value(row, {.driver = OD_NONE}).driver; }

QString ProviderFeatures(DATA_PROVIDERS provider) {
    QStringList lines{"Tables: Enumeration", "Table Columns: Enumeration", "Stored Procedures: Enumeration"};
    if (provider == DP_SQL_SERVER_SQLDMO)
        lines +=
            {"Stored Procedure Parameters: Enumeration", "Views: Enumeration", "View Columns: Enumeration"};
    else if (provider <= DP_ODBC)
        lines += "Views: Enumeration (if not SQL Server)";
    else if (provider != DP_SQL_SERVER)
        lines += "Views: Enumeration";
    return lines.join(CrLf);
}

QList<ConnectionParameter> ParameterSet(DATA_PROVIDERS provider, ODBC_DRIVERS driver) {
    switch (provider) {
    case DP_ODBC_DSN: return OdbcSet({{.name = "DSN"}});
    case DP_ODBC_FILEDSN: return OdbcSet({File("FileDSN")});
    case DP_ODBC: {
        const QList<Driver> drivers = Drivers();
        const auto chosen = std::ranges::find(drivers, driver, &Driver::driver);
        if (chosen == drivers.end())
            return OdbcSet({}) << ConnectionParameter{"DRIVER"};
        return OdbcSet(chosen->parameters) << ConnectionParameter{"DRIVER", chosen->odbcName};
    }
    case DP_JET:
        return {
            {"Provider", "Microsoft.Jet.OLEDB.4.0"}, File("Data Source"), {"User Id", "admin"}, {"Password"}};
    case DP_SQL_SERVER:
    case DP_SQL_SERVER_SQLDMO: return SqlServerSet();
    case DP_ORACLE: return {{"Provider", "MSDAORA"}, {"Data Source"}, {"User Id"}, {"Password"}};
    }
    return {};
}

QString ParameterHelp(const QString& name, DATA_PROVIDERS provider) {
    if (name == "Data Source" || name == "SERVER")
        return DataSourceHelp(provider);
    if (name == "Password" || name == "PWD")
        return LoginHelp("Specifies the user password.", R"(the empty string (""))", provider);
    if (name == "User Id" || name == "UID")
        return LoginHelp("Specifies the user name.", R"(the string, "admin")", provider);
    for (const auto& help : HelpTexts)
        if (QString(help.names).split(u'|').contains(name))
            return help.text;
    return "(User-defined)";
}
