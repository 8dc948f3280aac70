#include "data/ConnectionParameters.h"

#include "platform/utility/Text.h"

#include <algorithm>

namespace {

using Parameters = QList<ConnectionParameter>;

ConnectionParameter Item(const QString& name, const QString& value = {}) {
    ConnectionParameter item;
    item.name = name;
    item.value = value;
    return item;
}
ConnectionParameter File(const QString& name) {
    ConnectionParameter item = Item(name);
    item.kind = ConnectionParameter::File;
    return item;
}
ConnectionParameter Specific(const QString& name, const QStringList& offeredValues = {}) {
    ConnectionParameter item = Item(name);
    item.offeredValues = offeredValues;
    item.category = "Provider-Specific Parameters";
    return item;
}

Parameters OdbcSet(const Parameters& own) {
    return Parameters{Item("Provider", "MSDASQL"), Item("UID"), Item("PWD"), Item("DATABASE")} + own;
}

Parameters DriverSet(ODBC_DRIVERS id) {
    const Ado::OdbcDriver* driver = Ado::FindOdbcDriver(id);
    if (!driver)
        return OdbcSet({Item("DRIVER")});
    Parameters own;
    for (const Ado::ConnectionKeyword& keyword : driver->keywords)
        own << ConnectionParameter{keyword};
    return OdbcSet(own << Item("DRIVER", driver->braced()));
}

Parameters SqlServerSet() {
    return {Item("Provider", "SQLOLEDB"),
            Item("Data Source"),
            Item("Initial Catalog"),
            Item("User Id", "sa"),
            Item("Password"),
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

const QList<ProviderChoice>& ProviderChoices() {
    static const QStringList listed{"Tables: Enumeration", "Table Columns: Enumeration",
                                    "Stored Procedures: Enumeration"};
    static const QStringList throughOdbc = listed + QStringList{"Views: Enumeration (if not SQL Server)"};
    static const QStringList withViews = listed + QStringList{"Views: Enumeration"};
    static const QList<ProviderChoice> choices{
        {DP_ODBC_DSN, "ODBC Database (Use DSN)", true, throughOdbc},
        {DP_ODBC_FILEDSN, "ODBC Database (Use FileDSN)", true, throughOdbc},
        {DP_ODBC, "ODBC Database (No DSN)", true, throughOdbc},
        {DP_JET, "Microsoft Jet Database", false, withViews},
        {DP_SQL_SERVER, "Microsoft SQL Server", false, listed},
        {DP_SQL_SERVER_SQLDMO, "Microsoft SQL Server 7.0 or Higher", false,
         listed + QStringList{"Stored Procedure Parameters: Enumeration", "Views: Enumeration",
                              "View Columns: Enumeration"}},
        {DP_ORACLE, "Oracle Database", false, withViews},
    };
    return choices;
}

namespace {

const ProviderChoice* FindProvider(DATA_PROVIDERS provider) {
    const auto found = std::ranges::find(ProviderChoices(), provider, &ProviderChoice::provider);
    return found == ProviderChoices().end() ? nullptr : &*found;
}

}  // namespace

bool GoesThroughOdbc(DATA_PROVIDERS provider) {
    const ProviderChoice* choice = FindProvider(provider);
    return choice && choice->odbc;
}

QString ProviderFeatures(DATA_PROVIDERS provider) {
    const ProviderChoice* choice = FindProvider(provider);
    return choice ? choice->features.join(CrLf) : QString();
}

QList<ConnectionParameter> ParameterSet(DATA_PROVIDERS provider, ODBC_DRIVERS driver) {
    switch (provider) {
    case DP_ODBC_DSN: return OdbcSet({Item("DSN")});
    case DP_ODBC_FILEDSN: return OdbcSet({File("FileDSN")});
    case DP_ODBC: return DriverSet(driver);
    case DP_JET:
        return {Item("Provider", "Microsoft.Jet.OLEDB.4.0"), File("Data Source"), Item("User Id", "admin"),
                Item("Password")};
    case DP_SQL_SERVER:
    case DP_SQL_SERVER_SQLDMO: return SqlServerSet();
    case DP_ORACLE:
        return {Item("Provider", "MSDAORA"), Item("Data Source"), Item("User Id"), Item("Password")};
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
