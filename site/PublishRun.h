#pragma once

#include "site/LineEnds.h"
#include "site/PublishDestination.h"

#include <QSet>
#include <QVarLengthArray>

#include <deque>
#include <map>
#include <set>
#include <span>
#include <variant>

/// What a run shows of itself. The run writes it; whoever watches takes what it needs, as often as it likes.
struct PublishProgress {
    QString newLog;  // what was added to the log since the watcher last emptied this
    int percent = 0;
    QString caption = "0%";
    int filePercent = 0;
    QString fileCaption = "0%";
};

/// One publishing of some files of the host's current project.
class PublishRun {
public:
    /// `keepGoing` is called after each step; false cancels the run.
    PublishRun(const HostObject& host, LineFormat format, PublishProgress& progress,
               std::function<bool()> keepGoing);

    /// True when every file was published, and its date stored in the project file.
    bool PublishFiles(const PublishItems& items, PublishDestination& destination);

private:
    // A failure of these three aborts the run.
    Status publishAll(const PublishItems& items, PublishDestination& destination);
    /// `after` are the items to come.
    Status publishOne(const PublishItem& item, std::span<const PublishItem> after,
                      PublishDestination& destination, ProjectFile& project);
    Status checkCancel() const;

    struct Preparation {
        Status allowed;
        bool loaded = false;  // a web document was read
        Result<PublishSource> source = Failure();
    };
    /// The file to send, for a web document its publishing copy; with its steps in the log.
    Result<PublishSource> prepare(const PublishItem& item, bool isDocument);
    /// The same work, with nothing in the log and no events let run.
    Preparation prepareQuietly(const PublishItem& item) const;
    bool isDocument(const PublishItem& item) const;
    Result<PublishSource> writePublishingCopy(const PublishItem& item, const QByteArray& bytes) const;
    /// For the web documents of a folder, `relativeFolder` from the project's. It is no file of the project.
    QString publishingCopyName(const QString& relativeFolder, const QString& folder) const;
    /// Whether the file, or what would be there, is one of the project's or the project file.
    bool isProjectFile(const QString& relativePath, const QString& path) const;
    const std::set<FileIdentity>& projectFiles() const;
    void removeSpareCopies();
    /// `after` are the items to come.
    PublishDestination::Finished transfer(const PublishSource& source, const PublishItem& item,
                                          std::span<const PublishItem> after, PublishDestination& destination,
                                          ProjectFile& project);
    /// The next items are made ready while the server works on this one, which for small files takes longer.
    /// Where the destination can, they are sent as well, so that the server need not wait for the work
    /// between them, nor for the log to be shown.
    void sendAhead(std::span<const PublishItem> after, PublishDestination& destination, ProjectFile& project);
    /// Takes back what was sent and is no longer wanted.
    void withdrawAhead(PublishDestination& destination);
    /// The date of an item that was not sent after all, if it was taken back, stands as it did.
    void keepDate(const PublishItem& item, const PublishDestination& destination);
    bool takesBackDate(const PublishItem& item, const PublishDestination& destination) const;
    static bool countsAsPublished(const ProjectEntry& record, const PublishItem& item);
    QVarLengthArray<const ProjectEntry*, 1> recordsOf(const PublishItem& item) const;
    void storeDate(const PublishItem& item, const QString& date, ProjectFile& project);
    /// Takes back the date of a file that is about to be sent again, and those of the next files as well.
    void takeBackDate(const PublishItem& item, std::span<const PublishItem> after, ProjectFile& project);
    /// The dates taken back for files that were not sent after all stand as they did.
    void giveBackDates(ProjectFile& project);
    void noteDatesStored(const Status& stored);
    bool logEnd(bool aborted);

    enum Stage { Loaded = 1, Prepared = 2, Sent = 3 };  // in thirds of a file
    void showProgress(Stage stage);
    QString countText() const;
    void logPiece(const QString& text) { m_progress.newLog += text; }
    void logLine(const QString& text);

    const HostObject& m_host;
    const LineFormat m_format;
    const QString m_documentExtensions;
    PublishProgress& m_progress;
    std::function<bool()> m_keepGoing;

    QHash<QString, ProjectEntry> m_records;  // by relative path, as the run found them
    QSet<QString> m_projectNames;  // the relative paths of its files and of itself, cleaned, case-folded
    mutable std::optional<std::set<FileIdentity>> m_projectFiles;  // what they are, once asked for
    // The names of the publishing copies, by their folders, which a link can give several paths.
    using CopyFolder = std::variant<FileIdentity, QString>;
    mutable std::map<CopyFolder, QString> m_copyNames;
    mutable QStringList m_copyPaths;
    QHash<int, QString> m_takenBackAhead;  // the dates of files not sent yet, by their records
    // Made ready, those that follow in turn. All were sent but perhaps the last, which stays behind.
    std::deque<std::pair<const PublishItem*, Preparation>> m_ahead;
    qint64 m_total = 0;
    qint64 m_reached = 0;
    qint64 m_successes = 0;
    bool m_datesStored = true;
};

/// The format for an item of the list "Publish Mode", whose first stands for the host's own setting.
LineFormat LineFormatOfMode(const HostObject& host, int mode);
