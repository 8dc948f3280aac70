#include "site/ServerList.h"

using enum FieldKind;

// clang-format off
const RecordLayout<RemoteServerRecord> RemoteServerRecord::Layout{800, '\0', {
    {&RemoteServerRecord::Description,  {  0,  50, Text}},
    {&RemoteServerRecord::Address,      { 50,  50, Text}},
    {&RemoteServerRecord::Port,         {100,   2, Number, "port"}},
    {&RemoteServerRecord::User,         {102,  30, Text}},
    {&RemoteServerRecord::PasswordMode, {132,   2, Number}},
    {&RemoteServerRecord::Password,     {134,  30, FilledPassword, "password"}},
    {&RemoteServerRecord::RemoteFolder, {164, 250, ExactText, "remote folder"}},
    {&RemoteServerRecord::LocalFolder,  {414, 250, Path, "local folder"}},
    {&RemoteServerRecord::ShowMessages, {664,   2, Number}},
}};
// clang-format on

Result<ServerList> ServerList::open(const QString& configFolder) {
    Result<RecordFile> file =
        RecordFile::openList(configFolder, "servers.dat", RemoteServerRecord::Layout.length);
    if (!file)
        return file.failure();
    for (int number = file->count(); number > 0; --number)
        if (file->read<RemoteServerRecord>(number).Description.isEmpty())
            file->erase(number);
    return ServerList(std::move(*file));
}

QStringList ServerList::descriptions() const {
    QStringList descriptions;
    for (int number = 1; number <= m_file.count(); ++number)
        descriptions << m_file.read<RemoteServerRecord>(number).Description;
    descriptions.sort(Qt::CaseInsensitive);
    return descriptions;
}

int ServerList::numberOf(const QString& description, Qt::CaseSensitivity sensitivity) const {
    const QString stored = WithAnsiCharacters(description);
    int number = 1;
    while (number <= m_file.count() &&
           m_file.read<RemoteServerRecord>(number).Description.compare(stored, sensitivity) != 0)
        ++number;
    return number;
}

std::optional<RemoteServerRecord> ServerList::find(const QString& description,
                                                   Qt::CaseSensitivity sensitivity) const {
    const int number = numberOf(description, sensitivity);
    return number > m_file.count() ? std::nullopt : std::optional(m_file.read<RemoteServerRecord>(number));
}

Status ServerList::save(const RemoteServerRecord& server) {
    RecordFile changed = m_file;
    const int number = numberOf(server.Description, Qt::CaseInsensitive);
    const bool isNew = number > changed.count();
    if (const QString kept = WithAnsiCharacters(server.Description); !isNew && kept != server.Description)
        return Failure{
            QString("The description \"%1\" would be stored as \"%2\", which is that of another server.")
                .arg(server.Description, kept)};
    const Status stored = isNew ? changed.replace(number, server) : changed.update(number, server);
    return stored ? rewrite(std::move(changed)) : stored;
}

Status ServerList::remove(const QString& description) {
    RecordFile changed = m_file;
    changed.erase(numberOf(description, Qt::CaseSensitive));
    if (changed.count() == 0)
        return rewrite(std::move(changed));
    m_file = std::move(changed);
    return {};
}

Status ServerList::rewrite(RecordFile changed) {
    Status written = changed.save(Readers::OwnerOnly);
    if (written)
        m_file = std::move(changed);
    return written;
}
