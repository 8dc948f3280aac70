#pragma once

#include "platform/records/RecordFile.h"

#include <QStringList>

struct RemoteServerRecord {
    enum PasswordModes { AskForPassword = 0, UseStoredPassword = 1 };

    QString Description;  // blank in a record that is no server
    QString Address;
    int Port = 21;
    QString User;
    int PasswordMode = AskForPassword;
    QString Password;  // stored in both modes
    QString RemoteFolder;
    QString LocalFolder;
    int ShowMessages = 1;

    bool operator==(const RemoteServerRecord&) const = default;

    static const RecordLayout<RemoteServerRecord> Layout;
};

/// The file "servers.dat". A server is known by its description.
class ServerList {
public:
    static Result<ServerList> open(const QString& configFolder);

    /// In alphabetical order.
    QStringList descriptions() const;
    /// The first of that description.
    std::optional<RemoteServerRecord> find(const QString& description, Qt::CaseSensitivity sensitivity) const;

    /// Takes the place of the server with its description in any case, or else goes last, and rewrites the
    /// file. After a failure the list and the file are as they were.
    Status save(const RemoteServerRecord& server);
    /// Reaches the file with the next `save`; at once when no server remains that could be saved.
    Status remove(const QString& description);

private:
    explicit ServerList(RecordFile file) : m_file(std::move(file)) {}

    /// The one after the last when there is no such server.
    int numberOf(const QString& description, Qt::CaseSensitivity sensitivity) const;
    Status rewrite(RecordFile changed);

    RecordFile m_file;  // servers only
};
