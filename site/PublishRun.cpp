/*
 * Publishes a list of files in turn, writing log and percentages into a PublishProgress and dates
 * into the project file. publishAll reads the project's records and walks the items; publishOne
 * prepares one, clears its stored date if need be, transfers it and stores the new date. During a
 * transfer the next items are readied and sent, so m_ahead and m_takenBackAhead carry work from
 * one turn to later ones. When the loop ends, what was sent ahead is withdrawn and dates are given
 * back.
 */
#include "site/PublishRun.h"

#include "platform/utility/Encoding.h"
#include "platform/utility/Numbers.h"
#include "platform/utility/QuickFiles.h"
#include "platform/utility/Text.h"
#include "site/FolderScan.h"
#include "site/SiteSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <charconv>

namespace {

const QString Rule(40, u'~');

QString Now() { return QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss"); }

QString FormatPiece(LineFormat format) {
    return format == LineFormat::Unix        ? " UNIX Format"
           : format == LineFormat::Macintosh ? " Macintosh Format"
                                             : "";
}

/// So that a refused name cannot write lines of its own into the log. A TAB is shown as it is.
QString Printable(QString name) {
    std::ranges::replace_if(
        name, [](QChar character) { return character < u' ' && character != u'\t'; }, QChar(u'?'));
    return name;
}

}  // namespace

// Modes from 1 up are one more than a LineFormat's value, so mode 2 gives value 1. Zero and below
// take the value from the host's SaveFormat entry.
LineFormat LineFormatOfMode(const HostObject& host, int mode) {
    return static_cast<LineFormat>(
        mode > 0 ? mode - 1 : RoundHalfEven(LeadingNumber(host.Plugin_GetHXRegEntry("SaveFormat", "0"))));
}

PublishRun::PublishRun(const HostObject& host, LineFormat format, PublishProgress& progress,
                       std::function<bool()> keepGoing)
    : m_host(host),
      m_format(format),
      m_documentExtensions(WebDocumentExtensions(host)),
      m_progress(progress),
      m_keepGoing(std::move(keepGoing)) {}

// Meant for one call per object, as the counts and m_datesStored are not reset. m_total comes
// first because captions, percentages and the closing lines use it. An empty list opens no project
// and ends as a success.
bool PublishRun::PublishFiles(const PublishItems& items, PublishDestination& destination) {
    m_total = std::ssize(items);
    logLine("Publishing start: " + Now());
    logLine(Rule);
    Status ran;
    if (items.empty())
        logLine("There are no files to publish.");
    else if (!(ran = publishAll(items, destination)))
        logLine(ran.reason());
    m_progress.caption = "Complete" + countText();
    return logEnd(!ran);
}

Status PublishRun::publishAll(const PublishItems& items, PublishDestination& destination) {
    Result<ProjectFile> project = ProjectFile::open(m_host.Plugin_CurrentProjectFile());
    if (!project)
        return project.failure();
    m_projectNames.insert(GetFileName(project->path()).toCaseFolded());
    // The first of several records with one path counts. m_records must not change after this
    // loop: recordsOf hands out pointers into it, and it keeps the dates as they stood at the
    // start.
    for (const ProjectEntry& entry : project->entries())
        if (!m_records.contains(entry.relativePath)) {
            m_records[entry.relativePath] = entry;
            m_projectNames.insert(QDir::cleanPath(entry.relativePath).toCaseFolded());
        }

    Status going = destination.open(*project);
    for (auto item = items.begin(); going && item != items.end(); ++item)
        if ((going = checkCancel()))
            going = publishOne(*item, {std::next(item), items.end()}, destination, *project);
    // The order matters: withdrawing adds dates to m_takenBackAhead, giveBackDates stores them in
    // the project, and saveDates then writes them. A cancelled run comes through here too.
    withdrawAhead(destination);  // the run ended before them
    removeSpareCopies();
    giveBackDates(*project);
    noteDatesStored(project->saveDates());
    return going;
}

Status PublishRun::checkCancel() const {
    return m_keepGoing() ? Status() : Failure{"Publishing was cancelled."};
}

// A failure returned from here ends the run. A file that cannot be prepared or stored is only
// logged, and the next one follows.
Status PublishRun::publishOne(const PublishItem& item, std::span<const PublishItem> after,
                              PublishDestination& destination, ProjectFile& project) {
    ++m_reached;
    logLine(Printable(item.name) + " (" + item.sizeText + ")...");
    const bool isDocument = this->isDocument(item);

    const Result<PublishSource> source = prepare(item, isDocument);
    if (source) {
        if (Status going = checkCancel(); !going)
            return going;
        // What was sent ahead has had its date taken back, and goes into its folder if that can be entered.
        if (!destination.isSent(item)) {
            // Entered before the date is taken back: if this fails, the date still stands, or is
            // still in m_takenBackAhead to be given back.
            if (Status entered = destination.enterFolder(GetFolder(item.name)); !entered)
                return entered;
            if (takesBackDate(item, destination))
                takeBackDate(item, after, project);
        }
    }
    PublishDestination::Finished finished{{}, source ? Status() : source.failure()};
    if (source)
        finished = transfer(*source, item, after, destination, project);
    if (!finished.entered) {
        keepDate(item, destination);
        return finished.entered;
    }
    const Status& sent = finished.stored;
    if (sent) {
        ++m_successes;
        storeDate(item, item.dateText, project);
    } else {
        logLine(sent.reason());
    }
    showProgress(Sent);
    logLine(QString(isDocument ? "...Document" : "...File") +
            (sent ? " publish succeeded" : " publish failed"));

    // After a failed file a cancel is asked for first, so that it is reported rather than a lost
    // connection. After a stored one, publishAll asks before the next item.
    if (Status going = sent ? Status() : checkCancel(); !going)
        return going;
    return destination.isLost() ? Failure{"The connection to the remote server was lost."} : Status();
}

// Takes over the work of sendAhead when the front of m_ahead is this very item, compared by
// address, so the list must stay in place during the run. The log pieces are written only now,
// which keeps them in the order of the items.
Result<PublishSource> PublishRun::prepare(const PublishItem& item, bool isDocument) {
    const bool ahead = !m_ahead.empty() && m_ahead.front().first == &item;
    Preparation done = ahead ? std::move(m_ahead.front().second) : prepareQuietly(item);
    if (ahead)
        m_ahead.pop_front();
    else
        m_ahead.clear();
    if (!done.allowed)
        return done.allowed.failure();
    logPiece(isDocument ? "...Loading document" : "...Loading file");
    if (done.loaded) {
        showProgress(Loaded);
        logPiece("...Scanning");
    }
    if (done.source) {
        logPiece("...Writing" + (isDocument ? FormatPiece(m_format) : QString()));
        showProgress(Prepared);
    }
    logLine({});
    return std::move(done.source);
}

// The name is checked before the disk is touched. A file that is no web document is sent from
// where it lies, and loaded stays false.
PublishRun::Preparation PublishRun::prepareQuietly(const PublishItem& item) const {
    Preparation done{ProjectFile::checkName(item.name)};
    if (!done.allowed)
        return done;
    if (!isDocument(item)) {
        done.source = PublishSource{item.file.path};
        return done;
    }
    const Result<QByteArray> bytes = ReadFile(item.file.path);
    done.loaded = static_cast<bool>(bytes);
    done.source = bytes ? writePublishingCopy(item, *bytes) : Result<PublishSource>(bytes.failure());
    return done;
}

bool PublishRun::isDocument(const PublishItem& item) const {
    return HasListedExtension(item.name, m_documentExtensions);
}

Result<PublishSource> PublishRun::writePublishingCopy(const PublishItem& item,
                                                      const QByteArray& bytes) const {
    const QString folder = GetFolder(item.file.path);
    const DecodedText document = DecodeText(bytes);
    // The original bytes are kept unless the scan changed the text, so that an unchanged document
    // does not go through decoding and encoding.
    QByteArray published = bytes;
    if (const QString scanned = m_host.Plugin_PublishScan(document.text, folder); scanned != document.text)
        published = EncodeText(scanned, document.encoding) + document.tail;

    const QString copy = folder + publishingCopyName(GetFolder(item.name), folder);
    m_host.Plugin_SetNewHXTempLocation(copy);
    QByteArray sent = WithLineFormat(published, m_format);
    if (const Status written = WriteFreshFile(copy, sent); !written)
        return written.failure();
    // Documents of one folder share the copy's name, so the next one made ready overwrites this
    // file. The source carries its own bytes besides the path.
    return PublishSource{copy, std::move(sent)};
}

namespace {

const QString PublishingCopyName = QStringLiteral("~hxtemp.html");

}  // namespace

// The name is kept for each folder. Otherwise a second document would find the first one's
// numbered copy in its way and take yet another name.
QString PublishRun::publishingCopyName(const QString& relativeFolder, const QString& folder) const {
    const std::optional<FileIdentity> folderIdentity = IdentityOf(folder);
    const CopyFolder key = folderIdentity ? CopyFolder(*folderIdentity) : CopyFolder(folder);
    if (const auto name = m_copyNames.find(key); name != m_copyNames.end())
        return name->second;
    // The usual name, as earlier runs left it, unless a file of the project is there, however its record
    // spells it. Another is taken only where nothing is in the way, and removed after the run.
    QString chosen = PublishingCopyName;
    // If ~hxtemp.html belongs to the project and ~hxtemp.1.html exists, number 1 rejects the
    // first, number 2 the second, and ~hxtemp.2.html is tried next.
    for (int number = 1; isProjectFile(relativeFolder + chosen, folder + chosen) ||
                         (number > 1 && QFileInfo::exists(folder + chosen));
         ++number)
        chosen = QString("~hxtemp.%1.html").arg(number);
    m_copyPaths << folder + chosen;
    return m_copyNames.emplace(key, chosen).first->second;
}

// Identity sees through links and differences in case. Where there is none to be had, the cleaned,
// case-folded path decides.
bool PublishRun::isProjectFile(const QString& relativePath, const QString& path) const {
    if (const std::optional<FileIdentity> identity = IdentityOf(path))
        return projectFiles().contains(*identity);
    // A file of the project that is missing now is not written in its place, lest it be taken for the user's.
    return m_projectNames.contains(QDir::cleanPath(relativePath).toCaseFolded());
}

const std::set<FileIdentity>& PublishRun::projectFiles() const {
    if (!m_projectFiles) {
        // Looked for when a copy's place first turns out to be taken.
        std::set<FileIdentity>& files = m_projectFiles.emplace();
        if (const auto identity = IdentityOf(m_host.Plugin_CurrentProjectFile()))
            files.insert(*identity);
        FileFinder finder(GetFolder(m_host.Plugin_CurrentProjectFile()));
        for (const QString& relativePath : m_records.keys())
            if (const std::optional<FoundFile> file = finder.find(relativePath); file && file->identity)
                files.insert(*file->identity);
    }
    return *m_projectFiles;
}

void PublishRun::removeSpareCopies() {
    for (const QString& path : std::as_const(m_copyPaths))
        if (GetFileName(path) != PublishingCopyName)
            QFile::remove(path);
}

// Sends the item unless sendAhead already did, uses the wait to ready the next ones, and only then
// collects the result. The bar ends at 100 whether or not the file was stored.
PublishDestination::Finished PublishRun::transfer(const PublishSource& source, const PublishItem& item,
                                                  std::span<const PublishItem> after,
                                                  PublishDestination& destination, ProjectFile& project) {
    const auto showFileProgress = [this](int percent) {
        m_progress.filePercent = percent;
        m_progress.fileCaption = QString::number(percent) + u'%';
    };
    showFileProgress(0);
    if (!destination.isSent(item))
        destination.send(source, item);
    sendAhead(after, destination, project);
    // While the server works, the dates of the files that it confirmed reach the disk: it may stall, and the
    // run be killed meanwhile.
    if (!destination.isFinished())
        noteDatesStored(project.saveDates());
    PublishDestination::Finished finished = destination.finish(showFileProgress);
    m_progress.filePercent = 100;
    m_progress.fileCaption = "Complete";
    return finished;
}

// m_ahead holds the first entries of after without gaps, since prepare takes the current item off
// its front. Its size is thus the index of the next one to do: with two ready, the loop goes on at
// after[2]. An item without a source stops it until publishOne has reached that item and logged
// its failure.
void PublishRun::sendAhead(std::span<const PublishItem> after, PublishDestination& destination,
                           ProjectFile& project) {
    // In turn, and no further than an item that stays behind.
    while (std::ssize(m_ahead) < std::ssize(after) && (m_ahead.empty() || m_ahead.back().second.source) &&
           destination.hasRoomAhead()) {
        const std::span<const PublishItem> rest = after.subspan(m_ahead.size());
        const PublishItem& next = rest.front();
        const Preparation& ready = m_ahead.emplace_back(&next, prepareQuietly(next)).second;
        if (!ready.source)
            return;
        if (takesBackDate(next, destination))
            takeBackDate(next, rest.subspan(1), project);
        destination.send(*ready.source, next);
    }
}

void PublishRun::withdrawAhead(PublishDestination& destination) {
    while (const std::optional<PublishDestination::Withdrawn> withdrawn = destination.withdraw())
        if (withdrawn->noneGone)  // else some of it may have arrived
            keepDate(*withdrawn->item, destination);
}

// Notes the dates as the run found them, for giveBackDates to store. Records whose date did not
// match the file's were not cleared and are left out.
void PublishRun::keepDate(const PublishItem& item, const PublishDestination& destination) {
    // It is given back with those taken back ahead.
    if (!destination.keepsEarlierFile())
        for (const ProjectEntry* record : recordsOf(item))
            if (countsAsPublished(*record, item))
                m_takenBackAhead.insert(record->record, record->lastPublished);
}

// Or a run with only the modified files would pass over what a broken transfer has left.
bool PublishRun::takesBackDate(const PublishItem& item, const PublishDestination& destination) const {
    if (destination.keepsEarlierFile())
        return false;
    const auto records = recordsOf(item);
    return std::ranges::any_of(records,
                               [&](const ProjectEntry* record) { return countsAsPublished(*record, item); });
}

// The record is a copy from the start of the run, so the answer stays the same after its date is
// cleared in the project.
bool PublishRun::countsAsPublished(const ProjectEntry& record, const PublishItem& item) {
    return record.lastPublished == TrimView(item.dateText);
}

// Empty when no record of the project has one of the names; then no date is cleared or stored for
// the item.
QVarLengthArray<const ProjectEntry*, 1> PublishRun::recordsOf(const PublishItem& item) const {
    QVarLengthArray<const ProjectEntry*, 1> records;
    for (const QString& name : item.records)
        if (const auto record = m_records.constFind(name); record != m_records.cend())
            records.push_back(&*record);
    return records;
}

// Every record that leads to the file gets the date, as one with another date is enough to list
// the file as modified again.
void PublishRun::storeDate(const PublishItem& item, const QString& date, ProjectFile& project) {
    // They may wait a little for those of the next files, though not while the run waits for the server.
    for (const ProjectEntry* record : recordsOf(item))
        noteDatesStored(project.storeLastPublished(record->record, date));
}

// One save covers up to 64 items, this one and 63 that follow. With 200 unchanged files of one
// record each, the first call clears 1 to 64, those for 2 to 64 return early, and 65 starts the
// next batch: four saves here, not 200.
void PublishRun::takeBackDate(const PublishItem& item, std::span<const PublishItem> after,
                              ProjectFile& project) {
    const auto records = recordsOf(item);
    bool takenBackAhead = true;
    // remove stands first so that it runs for each record, even after one was not found. An entry
    // left behind would make giveBackDates restore the old date of a file that was sent.
    for (const ProjectEntry* record : records)
        takenBackAhead = m_takenBackAhead.remove(record->record) && takenBackAhead;
    if (takenBackAhead)
        return;
    // A date that is taken back is on disk before the file is sent again. Each write of one takes back
    // those of the next files too, which a run that ends before it sends them gives back: only a run that
    // is killed leaves them for the next to send again.
    constexpr std::size_t TakenBackAtOnce = 64;
    for (const PublishItem& coming : after.first(std::min(after.size(), TakenBackAtOnce - 1)))
        for (const ProjectEntry* record : recordsOf(coming))
            if (countsAsPublished(*record, coming) && !m_takenBackAhead.contains(record->record)) {
                m_takenBackAhead.insert(record->record, record->lastPublished);
                noteDatesStored(project.storeLastPublished(record->record, {}));
            }
    for (const ProjectEntry* record : records)
        if (countsAsPublished(*record, item))
            noteDatesStored(project.storeLastPublished(record->record, {}));
    noteDatesStored(project.saveDates());
}

// What is left belongs to items that were not sent, such as those whose turn never came or that
// could not be prepared.
void PublishRun::giveBackDates(ProjectFile& project) {
    for (auto taken = m_takenBackAhead.cbegin(); taken != m_takenBackAhead.cend(); ++taken)
        noteDatesStored(project.storeLastPublished(taken.key(), taken.value()));
    m_takenBackAhead.clear();
}

// Only the first failure is logged. The flag then stays false, even if a later write succeeds, and
// PublishFiles returns false.
void PublishRun::noteDatesStored(const Status& stored) {
    if (!stored && std::exchange(m_datesStored, false))
        logLine(stored.reason());
}

bool PublishRun::logEnd(bool aborted) {
    logLine(Rule);
    if (m_format > LineFormat::Windows) {
        logLine(QString("All documents were published in %1 format.")
                    .arg(m_format == LineFormat::Unix ? "UNIX" : "Macintosh"));
        logLine("Go to the Files tab on the Settings dialog to change this.");
        logLine(Rule);
    }
    if (aborted)
        logLine("PUBLISHING ABORTED!  PUBLISHING ABORTED!");
    logLine("Publishing end: " + Now());

    // An abort rules out success whatever the counts say. If 7 of 10 files were stored, the line
    // below reads 3/10.
    const bool allArrived = !aborted && m_successes == m_total;
    if (!allArrived)
        logLine(QString("%1/%2 were NOT published successfully!").arg(m_total - m_successes).arg(m_total));
    else if (!m_datesStored)
        logLine("All files were published, but their dates were NOT stored in the project file!");
    else
        logLine("All files were published successfully.");
    return allArrived && m_datesStored;
}

void PublishRun::showProgress(Stage stage) {
    // m_reached already includes the current file, hence the minus 1. The second of four files at
    // Prepared gives ((2 - 1) * 3 + 2) * 100 / (4 * 3) = 500 / 12, shown as 41%. m_total is not
    // zero here, as stages are only reported for an item of the list.
    m_progress.percent = static_cast<int>(((m_reached - 1) * Sent + stage) * 100 / (m_total * Sent));
    m_progress.caption = QString::number(m_progress.percent) + u'%' + countText();
    m_keepGoing();  // its answer is asked for again where the run can stop cleanly
}

QString PublishRun::countText() const {
    // Made several times for each file, in one piece.
    std::array<char, 20> reached;
    // Twenty characters hold any qint64, 19 digits and a sign.
    std::array<char, 20> total;
    const auto digits = [](std::array<char, 20>& text, qint64 number) {
        return QLatin1StringView(text.data(),
                                 std::to_chars(text.data(), text.data() + text.size(), number).ptr);
    };
    const QLatin1StringView reachedText = digits(reached, m_reached);
    const QLatin1StringView totalText = digits(total, m_total);
    QString text;
    text.reserve(reachedText.size() + totalText.size() + 4);
    return text.append(u" (").append(reachedText).append(u'/').append(totalText).append(u')');
}

void PublishRun::logLine(const QString& text) { m_progress.newLog.append(text).append(CrLf); }
