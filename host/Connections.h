#pragma once

#include "platform/com/PluginTypes.h"
#include "platform/utility/Result.h"

#include <QList>

struct DataConnection {
    QString name;
    DATA_PROVIDERS provider = DP_ODBC_DSN;
    ODBC_DRIVERS driver = OD_NONE;
    QString connectionString;
};

/// The user's data connections, kept in a file that only its owner can read, their strings scrambled.
/// The first is always "Sample", to a small database in the configuration folder; it is not in the file.
class Connections {
public:
    Connections();

    const QList<DataConnection>& all() const { return m_all; }

    /// One with an empty name and string when none is selected.
    const DataConnection& current() const { return m_current; }
    Status select(const QString& name);
    /// Saves a connection under a name that is not yet taken, and selects it.
    Status add(const DataConnection& connection);

private:
    void reload();

    QList<DataConnection> m_all;
    DataConnection m_current;
    Status m_loaded;  // a file that could not be read is never saved over
};
