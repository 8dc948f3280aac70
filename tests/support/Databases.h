#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/Programs.h"

#include <memory>

#include <optional>

/// Makes a SQLite database of the statements, and gives its connection string.
QString MakeSqliteDatabase(const QString& path, const QStringList& statements);
/// Runs each statement; one that fails throws.
void ExecuteAll(const QString& connectionString, const QStringList& statements);

/// Sets a variable of the environment while it lasts, and then puts back what stood there, or nothing.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value);
    ~ScopedVariable();
    Q_DISABLE_COPY_MOVE(ScopedVariable)

private:
    const char* m_name;
    std::optional<QByteArray> m_kept;
};

/// While it lasts, the drivers of `odbcinst` (the text of an odbcinst.ini) are the only ODBC drivers; then
/// the list is put back as it was.
class OdbcDrivers {
public:
    explicit OdbcDrivers(const QByteArray& odbcinst);
    ~OdbcDrivers();
    Q_DISABLE_COPY_MOVE(OdbcDrivers)

private:
    QByteArray m_kept;
};
/// For OdbcDrivers: has PostgreSQL stand in for SQL Server.
inline constexpr char PostgresAsSqlServer[] = "[FreeTDS]\nDriver=psqlodbcw.so\n"
                                              "[PostgreSQL Unicode]\nDriver=psqlodbcw.so\n";

/// A PostgreSQL server of its own on a free loopback port. Throws when it cannot be started.
class PostgresServer {
public:
    static constexpr char User[] = "postgres";
    /// With everything that a connection string, a driver or a template might stumble over.
    static constexpr char Password[] = "s;e}c'r%3t+";

    PostgresServer();
    ~PostgresServer() { stop(); }
    Q_DISABLE_COPY_MOVE(PostgresServer)

    void stop();

    QString connectionString(const QString& password = Password) const;
    /// "127.0.0.1,port", as a SQL Server is named.
    QString dataSource() const { return "127.0.0.1," + m_port; }

private:
    void launch(const QString& program, const QStringList& arguments, const QString& log);
    bool start();

    TempFolder m_folder;
    std::unique_ptr<ChildProcess> m_process;
    QString m_port;
};
