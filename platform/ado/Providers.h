#pragma once

// Which ODBC driver serves which provider, and under which keywords.

#include "platform/com/PluginTypes.h"
#include "platform/utility/Result.h"

#include <QStringList>

#include <chrono>

namespace Ado {

inline constexpr char AccessDriver[] = "MDBTools";
inline constexpr char SqlServerDriver[] = "FreeTDS";

/// A keyword that a connection through an ODBC driver takes, as the Connection wizard offers it.
struct ConnectionKeyword {
    enum Kind { Text, File, Folder };

    QString name;
    QString value;  // that it starts with
    Kind kind = Text;
    QStringList offeredValues;
};

/// An ODBC driver that a connection string can name.
struct OdbcDriver {
    ODBC_DRIVERS id;
    QString caption;                    // in the Connection wizard's list
    QString name;                       // as "DRIVER" names it
    QString localDriver;                // that does its work here, where that has a name of its own
    QList<ConnectionKeyword> keywords;  // that the wizard offers after those of every ODBC connection

    /// As a connection string writes it.
    QString braced() const { return u'{' + name + u'}'; }
    QString used() const { return localDriver.isEmpty() ? name : localDriver; }
};

/// In the order of the Connection wizard's list. A new driver is a row here, its constant in
/// platform/com/PluginTypes.h and in the type library, and the help texts of the keywords that are new
/// (data/ConnectionParameters.cpp).
const QList<OdbcDriver>& OdbcDrivers();
/// nullptr for OD_NONE, and for a value that no driver has.
const OdbcDriver* FindOdbcDriver(ODBC_DRIVERS id);

struct OdbcSource {
    QString connectionString;
    QString file;     // of a database that is known to be one file
    QString fileDsn;  // the file data source that the driver manager will read, when one is named
};

/// `timeout` is for the drivers that do not go by ODBC's own login time-out.
Result<OdbcSource> ToOdbcSource(const QString& connectionString, std::chrono::milliseconds timeout);

}  // namespace Ado
