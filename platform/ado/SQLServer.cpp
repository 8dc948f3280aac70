/*
 * Logs in to a SQL Server, first straight into the named database and, failing that, to the server
 * alone. The outcome of the first attempt is kept beside the connection, and Database() goes by it
 * to hand the connection on or to report why the database did not open.
 */
#include "platform/ado/SQLServer.h"

#include "platform/ado/ConnectionString.h"
#include "platform/ado/Providers.h"

namespace Ado {

namespace {

Result<Connection> LogIn(const SQLServer::Login& login, const QString& database) {
    return Connection::Open(
        ComposeConnectionString({{"Provider", "SQLOLEDB"},
                                 {"Data Source", login.server},
                                 {"Initial Catalog", database},
                                 {"User Id", login.name},
                                 {"Password", login.password},
                                 {"Trusted_Connection", login.LoginSecure ? "Yes" : ""}}));
}

}  // namespace

bool SQLServer::isAvailable() { return InstalledDrivers().contains(SqlServerDriver, Qt::CaseInsensitive); }

Result<SQLServer> SQLServer::Connect(const Login& login) {
    // Straight into the database, which may be the only one that the user is allowed in.
    const bool named = !login.database.isEmpty();
    auto direct = named ? LogIn(login, login.database) : Failure{"The connection names no database."};
    if (direct)
        return SQLServer(std::move(*direct), {});
    auto toServer = LogIn(login, {});
    // Without a name, the first failure says only that none was given, so the server's own error
    // is returned instead.
    if (!toServer)
        return named ? direct.failure() : toServer.failure();
    return SQLServer(std::move(*toServer), direct.failure());
}

Result<Catalog> SQLServer::Database() && {
    if (!m_inDatabase)
        return m_inDatabase.failure();
    return Catalog(std::move(m_connection));
}

}  // namespace Ado
