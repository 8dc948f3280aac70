#pragma once

#include "platform/records/RecordFile.h"
#include "platform/utility/Paths.h"

#include <QStringList>

#include <functional>

/// What a project header holds in place of a server's description.
inline const QString NoServer = QStringLiteral("(None)");

/// Record 1.
struct ProjectHeader {
    QString Version;
    QString Name;
    QString Description;
    QString RemoteServer = NoServer;
    QString PublishFolder;
    int OnlyModified = 0;
    int PublishTo = 0;
    int PublishFormat = 0;
    int UseRootURL = 0;
    QString RootURL;

    static const RecordLayout<ProjectHeader> Layout;
};

/// Each further record. It is free when its RelativePath is blank.
struct ProjectRecord {
    QString FileName;
    QString RelativePath;
    QString Folder;
    QString LastPublished;

    static const RecordLayout<ProjectRecord> Layout;
};

/// A record that is in use.
struct ProjectEntry {
    int record = 0;
    QString relativePath;
    QString lastPublished;
};

/// The file "<name>.hxp" in the root folder of a site, which the host and the wizards both read.
class ProjectFile {
public:
    /// With a blank header and no files; nothing is written yet.
    explicit ProjectFile(const QString& path);
    static Result<ProjectFile> open(const QString& path);

    const QString& path() const { return m_file.path(); }
    /// The folder that every relative path starts from.
    QString folder() const { return GetFolder(m_file.path()); }
    /// The header and the free records count too.
    int recordCount() const { return m_file.count(); }
    ProjectHeader header() const { return m_file.read<ProjectHeader>(HeaderRecord); }
    std::vector<ProjectEntry> entries() const;
    /// Visits every record behind the header, in order, with its entry or, for a free one, nothing.
    /// Stops when `visit` returns false.
    void walk(const std::function<bool(int record, const ProjectEntry* entry)>& visit) const;
    /// How far a pass through the records has come with this one, free or not.
    int percentAt(int record) const { return static_cast<int>(record * 100LL / recordCount()); }
    /// The same, measured against the file's length in records, which need not be whole.
    int percentOfLengthAt(int record) const {
        return static_cast<int>(record * 100.0 * RecordLength / static_cast<double>(m_file.lengthRead()));
    }

    /// Says why a file of that path can be neither a file of a project nor published: a line end or a NUL
    /// would end a command that names it, or a line of the log, part way, and a path that leads out of the
    /// project folder names no file of it. Every other character, a TAB too, is taken. The message is for
    /// a log that names the file already.
    static Status checkName(const QString& relativePath);
    /// Says why a record could not hold the path, the name's own faults first.
    static Status checkPath(const QString& relativePath);

    // These reach the disk with `save`, all or nothing.

    Status setHeader(const ProjectHeader& header) { return m_file.update(HeaderRecord, header); }
    /// Frees the record, provided that it still stands for that file.
    Status remove(const ProjectEntry& entry);
    /// Into the free records first, then behind the last.
    Status add(const QStringList& relativePaths);
    Status save() const { return m_file.save(); }

    // These write their one record at once.

    Status saveHeader(const ProjectHeader& header);
    Status saveLastPublished(int record, const QString& date);
    /// The same for one of many dates that are stored one after another: it may wait a little for the
    /// next, and is written at the latest with the next of the two above or by `saveDates`.
    Status storeLastPublished(int record, const QString& date);
    Status saveDates() const { return m_file.savePending(); }

    static constexpr int HeaderRecord = 1;
    static constexpr int FirstFileRecord = 2;
    static constexpr int RecordLength = 800;

private:
    explicit ProjectFile(RecordFile file);

    QString relativePathAt(int record) const;
    /// With no date when the record is free.
    ProjectEntry entryAt(int record) const;

    RecordFile m_file;
};
