#pragma once

#include "platform/ado/Catalog.h"

namespace Ado {

/// SQL-DMO's server object: a login to a SQL Server, for one of its databases.
class SQLServer {
public:
    struct Login {
        QString server;
        QString name;
        QString password;
        QString database;
        bool LoginSecure = false;  // as the user of this machine, rather than by name and password
    };

    static bool isAvailable();
    /// Succeeds when the server takes the login, even if the database cannot be opened.
    static Result<SQLServer> Connect(const Login& login);

    bool isRunning() const { return m_connection.isAlive(); }
    /// Takes the connection over.
    Result<Catalog> Database() &&;

private:
    SQLServer(Connection connection, Status inDatabase)
        : m_connection(std::move(connection)), m_inDatabase(std::move(inDatabase)) {}

    Connection m_connection;
    Status m_inDatabase;
};

}  // namespace Ado
