#include "platform/records/ProjectFile.h"

#include <array>

using enum FieldKind;

namespace {

/// What would end a command that names the file, or a line of the log, part way.
bool IsLineEndOrNul(QChar character) {
    return character == u'\r' || character == u'\n' || character == QChar::Null;
}

bool HasLineEndOrNul(QStringView path) { return std::ranges::any_of(path, IsLineEndOrNul); }

QString WithoutLineEnds(QString path) {
    std::ranges::replace_if(path, IsLineEndOrNul, QChar(u'?'));
    return path;
}

constexpr int RecordLength = ProjectFile::RecordLength;
constexpr FieldFormat RelativePathField{50, 250, Path, "path"};
constexpr FieldFormat LastPublishedField{570, 20, Text};
}  // namespace

// clang-format off
const RecordLayout<ProjectHeader> ProjectHeader::Layout{RecordLength, ' ', {
    {&ProjectHeader::Version,       {  0,   3, Text}},
    {&ProjectHeader::Name,          {  3,  50, AnsiText, "project name"}},
    {&ProjectHeader::Description,   { 53, 300, AnsiText, "description"}},
    {&ProjectHeader::RemoteServer,  {353,  50, Text}},
    {&ProjectHeader::PublishFolder, {403, 250, Path, "publish folder"}},
    {&ProjectHeader::OnlyModified,  {653,   2, Number}},
    {&ProjectHeader::PublishTo,     {655,   2, Number}},
    {&ProjectHeader::PublishFormat, {657,   2, Number}},
    {&ProjectHeader::UseRootURL,    {659,   2, Number}},
    {&ProjectHeader::RootURL,       {661, 120, Text}},
}};

const RecordLayout<ProjectRecord> ProjectRecord::Layout{RecordLength, ' ', {
    {&ProjectRecord::FileName,      {  0,  50, Text}},
    {&ProjectRecord::RelativePath,  RelativePathField},
    {&ProjectRecord::Folder,        {300, 250, Path, "folder"}},
    {&ProjectRecord::LastPublished, LastPublishedField},
}};
// clang-format on

ProjectFile::ProjectFile(const QString& path) : ProjectFile(RecordFile(path, RecordLength)) {}

ProjectFile::ProjectFile(RecordFile file) : m_file(std::move(file)) {
    if (m_file.count() == 0)
        std::ignore = m_file.replace(HeaderRecord, ProjectHeader());
}

Result<ProjectFile> ProjectFile::open(const QString& path) {
    Result<RecordFile> file = RecordFile::open(path, RecordLength);
    if (!file)
        return file.failure();
    return ProjectFile(std::move(*file));
}

// A pass through many records reads just the fields of their entries.

QString ProjectFile::relativePathAt(int record) const { return m_file.readField(record, RelativePathField); }

ProjectEntry ProjectFile::entryAt(int record) const {
    ProjectEntry entry{record};
    if (!m_file.isBlankField(record, RelativePathField)) {
        entry.relativePath = relativePathAt(record);
        entry.lastPublished = m_file.readField(record, LastPublishedField);
    }
    return entry;
}

std::vector<ProjectEntry> ProjectFile::entries() const {
    std::vector<ProjectEntry> entries;
    entries.reserve(recordCount());
    for (int number = FirstFileRecord; number <= recordCount(); ++number)
        if (ProjectEntry entry = entryAt(number); !entry.relativePath.isEmpty())
            entries.push_back(std::move(entry));
    return entries;
}

void ProjectFile::walk(const std::function<bool(int, const ProjectEntry*)>& visit) const {
    for (int number = FirstFileRecord; number <= recordCount(); ++number) {
        const ProjectEntry entry = entryAt(number);
        if (!visit(number, entry.relativePath.isEmpty() ? nullptr : &entry))
            return;
    }
}

Status ProjectFile::checkName(const QString& relativePath) {
    if (HasLineEndOrNul(relativePath))
        return Failure{"The file is refused: its path holds a line end or a NUL."};
    const bool startsWithDrive = relativePath.indexOf(u":/") == 1;
    const bool climbs = relativePath == u".." || relativePath.startsWith(u"../") ||
                        relativePath.endsWith(u"/..") || relativePath.contains(u"/../");
    if (relativePath.startsWith(u'/') || startsWithDrive || climbs)
        return Failure{"The file is refused: its path leads outside the project folder."};
    return {};
}

Status ProjectFile::checkPath(const QString& relativePath) {
    // Named as the record's own refusals name it, on one line.
    if (HasLineEndOrNul(relativePath))
        return Failure{QString("The path \"%1\" cannot be stored: it holds a line end or a NUL.")
                           .arg(WithoutLineEnds(relativePath))};
    if (Status named = checkName(relativePath); !named)
        return Failure{QString("The path \"%1\" cannot be stored: it leads outside the project folder.")
                           .arg(relativePath)};
    std::array<char, RecordLength> scratch;
    return WriteField(scratch.data(), RelativePathField, relativePath);
}

Status ProjectFile::remove(const ProjectEntry& entry) {
    if (entry.record > recordCount())
        return {};
    // Every other byte of the record stays as it was read.
    return relativePathAt(entry.record) == entry.relativePath
               ? m_file.updateField(entry.record, RelativePathField, {})
               : Status();
}

Status ProjectFile::add(const QStringList& relativePaths) {
    if (relativePaths.size() > recordCount())
        m_file.reserve(recordCount() + relativePaths.size());
    int number = FirstFileRecord;
    for (const QString& path : relativePaths) {
        while (number <= recordCount() && !m_file.isBlankField(number, RelativePathField))
            ++number;
        const ProjectRecord record{
            .FileName = GetFileName(path), .RelativePath = path, .Folder = GetFolder(path)};
        if (Status stored = m_file.replace(number++, record); !stored)
            return stored;
    }
    return {};
}

Status ProjectFile::saveHeader(const ProjectHeader& header) {
    const Status stored = setHeader(header);
    return stored ? m_file.saveRecord(HeaderRecord) : stored;
}

Status ProjectFile::saveLastPublished(int record, const QString& date) {
    // Only the date is read and written: a run stores one for every file.
    const Status stored = m_file.updateField(record, LastPublishedField, date);
    return stored ? m_file.saveRecord(record) : stored;
}

Status ProjectFile::storeLastPublished(int record, const QString& date) {
    const Status stored = m_file.updateField(record, LastPublishedField, date);
    return stored ? m_file.saveRecordSoon(record) : stored;
}
