#include "platform/records/SourceSafeLinks.h"

// clang-format off
const RecordLayout<SourceSafeLinkRecord> SourceSafeLinkRecord::Layout{1537, '\0', {
    {&SourceSafeLinkRecord::Version,     {   0,   3, FieldKind::Text}},
    {&SourceSafeLinkRecord::ProjectName, {   3,  50, FieldKind::ExactLine, "project name"}},
    {&SourceSafeLinkRecord::Description, {  53, 300, FieldKind::ExactText, "description"}},
    {&SourceSafeLinkRecord::IniFile,     { 353, 250, FieldKind::Path, "database path"}},
    {&SourceSafeLinkRecord::UserName,    { 603,  30, FieldKind::ExactLine, "user name"}},
    {&SourceSafeLinkRecord::Password,    { 633,  30, FieldKind::Password, "password"}},
    {&SourceSafeLinkRecord::RootPath,    { 663, 250, FieldKind::ExactText, "root path"}},
    {&SourceSafeLinkRecord::RootURL,     { 913, 120, FieldKind::ExactLine, "root URL"}},
    {&SourceSafeLinkRecord::Flags,       {1033,   4, FieldKind::Number}},
}};
// clang-format on

namespace {

Result<RecordFile> OpenLinks(const QString& configFolder) {
    return RecordFile::openList(configFolder, "srcsafe.dat", SourceSafeLinkRecord::Layout.length);
}

bool HasRecord(const RecordFile& file, int number) { return number >= 1 && number <= file.count(); }

int FirstFreeRecord(const RecordFile& file) {
    int number = 1;
    while (HasRecord(file, number) && !file.read<SourceSafeLinkRecord>(number).ProjectName.isEmpty())
        ++number;
    return number;
}

}  // namespace

Result<std::vector<NumberedLink>> ReadLinks(const QString& configFolder) {
    const Result<RecordFile> file = OpenLinks(configFolder);
    if (!file)
        return file.failure();
    std::vector<NumberedLink> links;
    for (int number = 1; number <= file->count(); ++number)
        if (SourceSafeLinkRecord link = file->read<SourceSafeLinkRecord>(number); !link.ProjectName.isEmpty())
            links.push_back({number, std::move(link)});
    return links;
}

Result<std::optional<SourceSafeLinkRecord>> ReadLink(const QString& configFolder, int number) {
    const Result<RecordFile> file = OpenLinks(configFolder);
    if (!file)
        return file.failure();
    if (!HasRecord(*file, number))
        return {};
    return file->read<SourceSafeLinkRecord>(number);
}

Result<int> StoreLink(const QString& configFolder, int number, const SourceSafeLinkRecord& link) {
    Result<RecordFile> file = OpenLinks(configFolder);
    if (!file)
        return file.failure();
    if (!HasRecord(*file, number))
        number = FirstFreeRecord(*file);
    // Written in place: every other byte of the file stays, even those after the last whole record.
    Status stored = file->replace(number, link);
    if (stored)
        stored = file->saveRecord(number);
    if (!stored)
        return stored.failure();
    // It holds passwords.
    QFile::setPermissions(file->path(), QFile::ReadOwner | QFile::WriteOwner);
    return number;
}
