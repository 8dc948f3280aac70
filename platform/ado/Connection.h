#pragma once

#include "platform/ado/Statement.h"

#include <QStringList>

#include <chrono>

namespace Ado {

/// The names of the ODBC drivers on this machine; none when the driver manager does not work.
QStringList InstalledDrivers();

/// An open connection to a database. It closes when it is destroyed.
class Connection {
public:
    static constexpr std::chrono::seconds ConnectionTimeout{15};

    /// Never creates a database.
    static Result<Connection> Open(const QString& connectionString,
                                   std::chrono::seconds timeout = ConnectionTimeout);

    /// Runs the statement once, and fetches all its rows.
    Result<Recordset> Execute(const QString& sql, const KeepWorking& keepWorking = {}) const;

    /// False once the driver has noticed that the server is gone.
    bool isAlive() const;
    /// A text that SQLGetInfo gives; empty when the driver has none.
    QString info(unsigned short kind) const;
    bool isProduct(const QString& name) const;
    Statement newStatement() const { return Statement(m_connection); }

private:
    Connection() = default;

    OdbcHandle m_environment = OdbcHandle::environment();
    OdbcHandle m_connection = OdbcHandle::connection(m_environment);
};

}  // namespace Ado
