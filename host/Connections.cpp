/*
 * Keeps a list of connections in memory and its stored part in a JSON file. The built-in sample is
 * the first entry of the list and is left out when saving. Adding reads the file again, checks the
 * name, saves, and only then changes the list and the current connection. The outcome of the
 * latest load is kept, and both selecting and adding stop with it if it was a failure.
 */
#include "host/Connections.h"

#include "BuildSettings.h"
#include "platform/ado/ConnectionString.h"
#include "platform/utility/Files.h"
#include "platform/utility/Registry.h"
#include "platform/utility/Scramble.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

QString ConnectionsFile() { return ConfigFolder() + "connections.json"; }

DataConnection Sample() {
    return {
        "Sample", DP_ODBC, OD_NONE,
        Ado::ComposeConnectionString(
            {{"Provider", "MSDASQL"}, {"DRIVER", "{SQLite3}"}, {"DATABASE", ConfigFolder() + "Sample.db"}})};
}

// Base 64 first, since the scrambler takes Windows-1252 only.
QString Scrambled(const QString& text) {
    return ScrambleText(QString::fromLatin1(text.toUtf8().toBase64()), BuildSettings::ScrambleKey)
        .value_or(QString());
}

// Undoes the steps of Scrambled in reverse order: unscramble, decode the Base 64, then read the
// bytes as UTF-8.
QString Unscrambled(const QString& text) {
    return QString::fromUtf8(
        QByteArray::fromBase64(UnscrambleText(text, BuildSettings::ScrambleKey).toLatin1()));
}

Result<QList<DataConnection>> Load() {
    // No file yet is not an error: the list then holds the sample alone.
    if (!QFileInfo::exists(ConnectionsFile()))
        return {};
    const auto bytes = ReadFile(ConnectionsFile());
    if (!bytes)
        return bytes.failure();
    const QJsonDocument json = QJsonDocument::fromJson(*bytes);
    // Text that is not valid JSON gives a null document, so this one test catches it as well as
    // JSON of another shape, such as an object.
    if (!json.isArray())
        return Failure{QString("The file \"%1\" is damaged.").arg(ConnectionsFile())};
    QList<DataConnection> connections;
    for (const QJsonValue entry : json.array())
        connections.append({entry["name"].toString(), static_cast<DATA_PROVIDERS>(entry["provider"].toInt()),
                            static_cast<ODBC_DRIVERS>(entry["driver"].toInt()),
                            Unscrambled(entry["string"].toString())});
    return connections;
}

Status Save(const QList<DataConnection>& connections) {
    QJsonArray entries;
    for (const DataConnection& connection : connections)
        entries.append(QJsonObject{{"name", connection.name},
                                   {"provider", connection.provider},
                                   {"driver", connection.driver},
                                   {"string", Scrambled(connection.connectionString)}});
    return WriteFile(ConnectionsFile(), QJsonDocument(entries).toJson(), Readers::OwnerOnly);
}

}  // namespace

// The sample is put in before loading, because a failed reload leaves the list as it is, and add()
// relies on there being a first entry to skip.
Connections::Connections() : m_all{Sample()} { reload(); }

void Connections::reload() {
    const auto stored = Load();
    m_loaded = stored ? Status() : stored.failure();
    // The list is replaced as a whole, and only on success; after a failure the entries from
    // before stay visible through all().
    if (stored)
        m_all = QList{Sample()} + *stored;
}

Status Connections::select(const QString& name) {
    if (!m_loaded)
        return m_loaded;
    const auto found = std::ranges::find(m_all, name, &DataConnection::name);
    if (found == m_all.end())
        return Failure{QString("There is no data connection named \"%1\".").arg(name)};
    // A copy, so the current connection stays the same when a later reload replaces the list.
    m_current = *found;
    return {};
}

Status Connections::add(const DataConnection& connection) {
    reload();  // another run of the program may have saved one meanwhile
    if (!m_loaded)
        return m_loaded;
    // The sample is in the list too, so its name is refused like any other that is taken. Names
    // are compared exactly, with upper and lower case distinct.
    if (std::ranges::count(m_all, connection.name, &DataConnection::name) > 0)
        return Failure{QString("There already is a data connection named \"%1\".").arg(connection.name)};
    // Skips the sample: with Sample and A in the list, adding B writes A and B. The list itself is
    // not changed until the file is written, so a failed save leaves both as they were in memory.
    Status saved = Save(m_all.sliced(1) + QList{connection});
    if (saved) {
        m_all.append(connection);
        m_current = connection;
    }
    return saved;
}
