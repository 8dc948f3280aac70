#include "platform/ado/Providers.h"

#include "platform/ado/ConnectionString.h"

#include <QDir>
#include <QUrl>

#include <odbcinst.h>

#include <algorithm>

namespace Ado {

namespace {

/// An OLE DB provider, and the ODBC driver that does its work.
const struct Provider {
    const char* name;  // a version may follow it
    ODBC_DRIVERS driver;
    const char* dataSource;  // the driver's keyword for "Data Source"
} Providers[] = {
    {"Microsoft.Jet.OLEDB", OD_ACCESS, "DBQ"},
    {"SQLOLEDB", OD_SQL_SERVER, "SERVER"},
    {"MSDAORA", OD_ORACLE, "SERVER"},
};

const struct {
    const char* provider;
    const char* driver;
} Keywords[] = {
    {"User Id", "UID"},
    {"Password", "PWD"},
    {"Initial Catalog", "DATABASE"},
    {"Current Language", "LANGUAGE"},
    {"Network Address", "ADDRESS"},
    {"Packet Size", "PacketSize"},
    {"Application Name", "APP"},
    {"Workstation ID", "WSID"},
};

bool Same(const QString& one, const QString& other) { return one.compare(other, Qt::CaseInsensitive) == 0; }

void Remove(Parameters& parameters, const QString& name) {
    parameters.removeIf([&](const Parameter& parameter) { return Same(parameter.first, name); });
}

void Set(Parameters& parameters, const QString& name, const QString& value) {
    Remove(parameters, name);
    parameters.prepend({name, value});
}

void SetUnlessGiven(Parameters& parameters, const QString& name, const QString& value) {
    if (ValueOf(parameters, name).isEmpty())
        Set(parameters, name, value);
}

void Rename(Parameters& parameters, const QString& from, const QString& to) {
    for (auto& [name, value] : parameters)
        if (Same(name, from))
            name = to;
}

Status ReplaceProvider(Parameters& parameters) {
    const QString name = ValueOf(parameters, u"Provider");
    Remove(parameters, "Provider");
    if (name.isEmpty() || name.startsWith("MSDASQL", Qt::CaseInsensitive))
        return {};
    const auto* provider = std::ranges::find_if(
        Providers, [&](const Provider& known) { return name.startsWith(known.name, Qt::CaseInsensitive); });
    if (provider == std::end(Providers))
        return Failure{QString("The provider \"%1\" is not available.").arg(name)};
    Set(parameters, "DRIVER", FindOdbcDriver(provider->driver)->used());
    Rename(parameters, "Data Source", provider->dataSource);
    for (const auto& keyword : Keywords)
        Rename(parameters, keyword.provider, keyword.driver);
    return {};
}

/// A server is named "host" or "host,port", and this machine also "(local)" or ".".
void AdaptForSqlServer(Parameters& parameters) {
    const QString server = ValueOf(parameters, u"SERVER");
    const QString host = server.section(u',', 0, 0).trimmed();
    if (server.contains(u','))
        Set(parameters, "PORT", server.section(u',', 1).trimmed());
    Set(parameters, "SERVER", host.isEmpty() || host == "." || Same(host, "(local)") ? "localhost" : host);
    Set(parameters, "ClientCharset", "UTF-8");
    // While it is left to find the version out, the driver waits for ever on a server that does not answer.
    SetUnlessGiven(parameters, "TDS_Version", "7.4");
}

bool NeedsBraces(const QString& value) {
    return value.contains(u';') || value.startsWith(u'{') || value != value.trimmed();
}

QString OdbcString(const Parameters& parameters) {
    QString text;
    for (auto [name, value] : parameters) {
        if (value.isEmpty())
            continue;
        // Some drivers decode "%" and "+" in a password that has no braces.
        const bool braced = NeedsBraces(value) || Same(name, "DRIVER") || IsPasswordName(name);
        text += name + u'=' + (braced ? u'{' + value.replace("}", "}}") + u'}' : value) + u';';
    }
    return text;
}

/// The driver manager looks for a relative name in its folder of file data sources, and adds ".dsn" to a
/// name that does not end so.
QString FileDsnPath(const QString& name) {
    QString path = name.endsWith(".dsn") ? name : name + ".dsn";
    if (QDir::isAbsolutePath(path))
        return path;
    char folder[4096] = "";
    if (SQLGetPrivateProfileString("ODBC", "FileDSNPath", "", folder, sizeof folder, "odbcinst.ini") <= 0)
        return qEnvironmentVariable("ODBCSYSINI", "/etc") + "/ODBCDataSources/" + path;
    return QString::fromLocal8Bit(folder) + u'/' + path;
}

}  // namespace

const QList<OdbcDriver>& OdbcDrivers() {
    using enum ConnectionKeyword::Kind;
    static const QList<OdbcDriver> drivers{
        {OD_ACCESS,
         "Microsoft Access (*.mdb)",
         "Microsoft Access Driver (*.mdb)",
         AccessDriver,
         {{.name = "DBQ", .kind = File}}},
        {OD_SQL_SERVER,
         "SQL Server",
         "SQL Server",
         SqlServerDriver,
         {{.name = "SERVER", .offeredValues = {"(Local)"}}}},
        {OD_ORACLE, "Oracle", "Microsoft ODBC for Oracle", {}, {{.name = "SERVER"}}},
        {OD_EXCEL,
         "Microsoft Excel (*.xls)",
         "Microsoft Excel Driver (*.xls)",
         {},
         {{"DriverID", "278"}, {.name = "DBQ", .kind = File}}},
        {OD_EXCEL_97,
         "Microsoft Excel 97 (*.xls)",
         "Microsoft Excel Driver (*.xls)",
         {},
         {{"DriverID", "790"}, {.name = "DBQ", .kind = File}}},
        {OD_PARADOX,
         "Paradox (*.db)",
         "Microsoft Paradox Driver (*.db)",
         {},
         {{"DriverID", "26"}, {.name = "DBQ", .kind = Folder}}},
        {OD_TEXT,
         "Text (*.txt;*.csv)",
         "Microsoft Text Driver (*.txt;*.csv)",
         {},
         {{.name = "DefaultDir", .kind = Folder}}},
        {OD_VISUAL_FOXPRO,
         "Microsoft Visual FoxPro (with a database container) (*.dbc)",
         "Microsoft Visual FoxPro Driver",
         {},
         {{"SourceType", "DBC"}, {.name = "SourceDb", .kind = File}}},
        {OD_VISUAL_FOXPRO_NODBC,
         "Microsoft Visual FoxPro (without a database container) (*.dbf)",
         "Microsoft Visual FoxPro Driver",
         {},
         {{"SourceType", "DBF"}, {.name = "SourceDb", .kind = Folder}}},
    };
    return drivers;
}

const OdbcDriver* FindOdbcDriver(ODBC_DRIVERS id) {
    const auto found = std::ranges::find(OdbcDrivers(), id, &OdbcDriver::id);
    return found == OdbcDrivers().end() ? nullptr : &*found;
}

Result<OdbcSource> ToOdbcSource(const QString& connectionString, std::chrono::milliseconds timeout) {
    Parameters parameters = ParseConnectionString(connectionString);
    if (const Status replaced = ReplaceProvider(parameters); !replaced)
        return replaced.failure();
    for (const OdbcDriver& known : OdbcDrivers())
        if (!known.localDriver.isEmpty() && Same(ValueOf(parameters, u"DRIVER"), known.name))
            Set(parameters, "DRIVER", known.localDriver);

    const QString driver = ValueOf(parameters, u"DRIVER");
    const QString fileDsn = ValueOf(parameters, u"FILEDSN");
    QString file;
    if (Same(driver, SqlServerDriver)) {
        AdaptForSqlServer(parameters);
    } else if (Same(driver, AccessDriver)) {
        file = ValueOf(parameters, u"DBQ");
        Set(parameters, "DBQ", file);  // the driver takes the keyword in capitals only
        // It has no use for a password, and would quote one in its error messages.
        parameters.removeIf([](const Parameter& parameter) { return IsPasswordName(parameter.first); });
    } else if (driver.startsWith("SQLite", Qt::CaseInsensitive)) {
        file = ValueOf(parameters, u"Database");
        if (NeedsBraces(file))  // the driver knows no braces
            Set(parameters, "Database", "file:" + QUrl::toPercentEncoding(file, "/"));
        SetUnlessGiven(parameters, "Timeout", QString::number(timeout.count()));  // for a locked file
    }
    // SQLite would create a missing file, and may stand behind any DSN. It must read this before any value
    // that it cannot parse; other drivers ignore it.
    Set(parameters, "NoCreat", "1");
    return OdbcSource{OdbcString(parameters), file, fileDsn.isEmpty() ? QString() : FileDsnPath(fileDsn)};
}

}  // namespace Ado
