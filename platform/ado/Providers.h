#pragma once

// Which ODBC driver serves which provider, and under which keywords.

#include "platform/utility/Result.h"

namespace Ado {

inline constexpr char AccessDriver[] = "MDBTools";
inline constexpr char SqlServerDriver[] = "FreeTDS";

struct OdbcSource {
    QString connectionString;
    QString file;  // of a database that is known to be one file
};

Result<OdbcSource> ToOdbcSource(const QString& connectionString);

}  // namespace Ado
