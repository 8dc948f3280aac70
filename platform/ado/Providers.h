#pragma once

// Which ODBC driver serves which provider, and under which keywords.

#include "platform/utility/Result.h"

#include <chrono>

namespace Ado {

inline constexpr char AccessDriver[] = "MDBTools";
inline constexpr char SqlServerDriver[] = "FreeTDS";

struct OdbcSource {
    QString connectionString;
    QString file;     // of a database that is known to be one file
    QString fileDsn;  // the file data source that the driver manager will read, when one is named
};

/// `timeout` is for the drivers that do not go by ODBC's own login time-out.
Result<OdbcSource> ToOdbcSource(const QString& connectionString, std::chrono::milliseconds timeout);

}  // namespace Ado
