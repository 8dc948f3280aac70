#include "platform/net/CurlHandle.h"
#include "platform/net/NVInternetSession.h"
#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int UsualPort = 21;
constexpr int FirstLastingRefusal = 500;

/// Invalid when the address is no host name.
QUrl ServerUrl(const FtpLogin& login) {
    QUrl url("ftp:");
    url.setHost(login.address);
    if (url.host().isEmpty() || login.port < 0)
        return {};
    url.setPort(login.port == 0 ? UsualPort : login.port);
    return url;
}

size_t Discard(char*, size_t, size_t size, void*) { return size; }

// A file's progress is shown, and cancelling is asked for, at least this often.
constexpr auto LongestWait = std::chrono::milliseconds(10);

}  // namespace

/// Follows the commands and replies of the current transfer.
struct NVInternetSession::Dialogue {
    NVInternetSession& session;
    CurlHandle* curl = nullptr;
    QByteArray refusal;  // the latest reply if it is one, which says more than libcurl's own text

    /// libcurl hands each line of the server's replies to its header callback.
    static size_t reply(char* text, size_t, size_t size, void* target) {
        Dialogue& dialogue = *static_cast<Dialogue*>(target);
        const QByteArrayView line(text, static_cast<qsizetype>(size));
        // libcurl begins the TLS handshake on the data connection before it has said what that is for,
        // whereupon some servers close it. So the connection stays quiet until the command has gone out.
        if (line.startsWith("227") || line.startsWith("229"))
            dialogue.curl->expectSocket(dialogue.session.m_overTls);
        if (line.startsWith("234"))  // to AUTH
            dialogue.session.m_overTls = true;
        dialogue.refusal = line.startsWith('4') || line.startsWith('5') ? line.toByteArray() : QByteArray();
        return size;
    }

    /// Only its debugging output tells when a command has gone out. Since libcurl then formats every note
    /// that it makes, that is asked for only over TLS, where the data connection waits for the command.
    static int note(CURL*, curl_infotype kind, char* text, size_t size, void* target) {
        const Dialogue& dialogue = *static_cast<Dialogue*>(target);
        if (kind == CURLINFO_HEADER_OUT &&
            QByteArrayView(text, static_cast<qsizetype>(size)).startsWith("STOR"))
            dialogue.curl->releaseSocket();
        return 0;
    }
};

NVInternetSession::NVInternetSession(Patience patience) : m_patience(std::move(patience)) {}

NVInternetSession::~NVInternetSession() {
    if (!m_sender.joinable())
        return;
    {
        const std::scoped_lock lock(m_lock);
        m_quit = true;
        m_stop = true;
    }
    m_toSend.notify_all();
    m_sender.join();
}

struct NVInternetSession::Upload {
    // Plain system calls: a site has thousands of small files, and each is opened once.
    int file = -1;
    const QByteArray* bytes = nullptr;  // sent in the file's place
    std::function<void(int)> onProgress;
    qint64 size = 0;
    qint64 read = 0;
    int readError = 0;  // the errno of a read that failed
    CurlHandle* curl = nullptr;
    const bool* overTls = nullptr;  // whether the session's connection has gone over to TLS

    Upload(const QString& path, const std::optional<QByteArray>& bytes, std::function<void(int)> onProgress)
        : onProgress(std::move(onProgress)) {
        if (bytes) {
            this->bytes = &*bytes;
            size = bytes->size();
            return;
        }
        file = open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        struct stat facts {};
        if (file < 0 || fstat(file, &facts) != 0)
            fail(errno);
        else if (S_ISDIR(facts.st_mode))
            fail(EISDIR);
        else
            size = facts.st_size;
    }
    ~Upload() {
        if (file >= 0)
            close(file);
    }
    Upload(const Upload&) = delete;
    Upload& operator=(const Upload&) = delete;

    void fail(int error) {
        readError = error;
        if (file >= 0)
            close(std::exchange(file, -1));
    }

    static size_t readNext(char* buffer, size_t, size_t room, void* source) {
        Upload& upload = *static_cast<Upload*>(source);
        upload.onProgress(upload.size > 0 ? static_cast<int>(upload.read * 100 / upload.size) : 0);
        ssize_t count = 0;
        if (upload.bytes) {
            count =
                static_cast<ssize_t>(std::min<qint64>(static_cast<qint64>(room), upload.size - upload.read));
            std::memcpy(buffer, upload.bytes->constData() + upload.read, static_cast<size_t>(count));
        } else {
            do
                count = ::read(upload.file, buffer, room);
            while (count < 0 && errno == EINTR);
        }
        if (count < 0) {
            upload.fail(errno);
            return CURL_READFUNC_ABORT;
        }
        upload.read += count;
        if (upload.read >= upload.size && *upload.overTls)
            upload.curl->awaitDeliveryOnClose();
        return static_cast<size_t>(count);
    }
};

bool NVInternetSession::IsOnline() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return true;  // connecting will tell
    bool online = false;
    for (const ifaddrs* interface = list; interface; interface = interface->ifa_next)
        online = online || (interface->ifa_flags & IFF_UP);
    freeifaddrs(list);
    return online;
}

Status NVInternetSession::refuseWhileSending() const {
    const std::scoped_lock lock(m_lock);
    if (m_sending.empty())
        return {};
    return Failure{"Files are still on their way to the server."};
}

namespace {

/// What a file whose name libcurl refuses is stored under first.
const QString StandInName = QStringLiteral("~hxsend.tmp");

/// FTP commands for libcurl to send around a transfer, with their texts.
class Commands {
public:
    void add(const QByteArray& verb, const QString& path) { m_texts.push_back(verb + ' ' + path.toUtf8()); }
    /// Nothing when there are none; valid while this lives unchanged.
    curl_slist* list() {
        m_list.resize(m_texts.size());
        for (std::size_t at = 0; at < m_texts.size(); ++at)
            m_list[at] = {m_texts[at].data(), at + 1 < m_texts.size() ? &m_list[at + 1] : nullptr};
        return m_list.empty() ? nullptr : m_list.data();
    }

private:
    std::vector<QByteArray> m_texts;
    std::vector<curl_slist> m_list;
};

/// libcurl refuses a path that holds a control character, though FTP carries any but a line end, which no
/// path that is sent holds. Such a path is reached from the longest folder above it that libcurl takes.
QString FolderThatLibcurlTakes(const QString& path) {
    QString folder = GetFolder(path);
    while (HasControlCharacter(folder))
        folder = GetFolder(folder.chopped(1));
    return folder;
}

}  // namespace

Status NVInternetSession::Connect(const FtpLogin& login) {
    if (Status free = refuseWhileSending(); !free)
        return free;
    if (!ServerUrl(login).isValid())
        return Failure{QString("\"%1\" with the port %2 is not the address of a server.")
                           .arg(login.address, QString::number(login.port))};
    // A line end would start a command of its own.
    if (HasControlCharacter(login.user + login.password))
        return Failure{"The user name or the password holds a control character."};
    m_login = login;
    m_serverUrl = ServerUrl(login).toEncoded();
    m_folder.clear();
    m_connected = false;
    m_servesLogin = false;
    Status loggedIn = ftpTransfer({});
    m_reachable = m_connected = static_cast<bool>(loggedIn);
    return loggedIn;
}

Status NVInternetSession::ChangeDir(const QString& folder) {
    if (Status free = refuseWhileSending(); !free)
        return free;
    const QString path = AsFolder(folder);
    return path == m_folder ? Status() : enterFolder(path);
}

Status NVInternetSession::enterFolder(const QString& folder) {
    Status changed = visitFolder(folder);
    if (changed)
        m_folder = folder;
    return changed;
}

Status NVInternetSession::visitFolder(const QString& folder) {
    if (!HasControlCharacter(folder))
        return ftpTransfer(folder);
    // Each folder on the way is made where it is missing ("*" lets that fail), and the last one entered to
    // show that it is there; then the session is back where libcurl takes it to be.
    const QString reached = FolderThatLibcurlTakes(folder);
    Commands making;
    for (qsizetype slash = folder.indexOf(u'/', reached.size()); slash >= 0;
         slash = folder.indexOf(u'/', slash + 1))
        making.add("*MKD", folder.first(slash));
    making.add("CWD", folder);
    making.add("CWD", reached);
    return ftpTransfer(reached, nullptr, making.list(), nullptr);
}

namespace {

// Enough to go on with while the caller shows its log, which takes a few milliseconds.
constexpr qsizetype MostOnTheirWay = 17;
constexpr qsizetype MostBytesOnTheirWay = 4 << 20;

}  // namespace

void NVInternetSession::SendFile(const QString& folder, const QString& path, const QString& name,
                                 std::optional<QByteArray> bytes, const void* tag) {
    using enum Sending::State;
    {
        const std::scoped_lock lock(m_lock);
        Sending& file = m_sending.emplace_back(Sending{AsFolder(folder), path, name, std::move(bytes), tag});
        const auto before = std::next(m_sending.rbegin());
        file.state = before == m_sending.rend() || before->state == Arrived ? Cleared
                     : before->isFinished()                                 ? Held
                                                                            : Waiting;
    }
    if (!m_sender.joinable())
        m_sender = std::thread([this] { sendFiles(); });
    m_toSend.notify_all();
}

bool NVInternetSession::IsSent(const void* tag) const {
    const std::scoped_lock lock(m_lock);
    return std::ranges::find(m_sending, tag, &Sending::tag) != m_sending.end();
}

bool NVInternetSession::IsFull() const {
    const std::scoped_lock lock(m_lock);
    qsizetype bytes = 0;
    for (const Sending& file : m_sending)
        bytes += file.bytes ? file.bytes->size() : 0;
    return std::ssize(m_sending) >= MostOnTheirWay || bytes >= MostBytesOnTheirWay;
}

bool NVInternetSession::IsFinished() const {
    const std::scoped_lock lock(m_lock);
    return !m_sending.empty() && m_sending.front().isFinished();
}

NVInternetSession::Delivery NVInternetSession::FinishFile(const std::function<void(int)>& onProgress) {
    using enum Sending::State;
    std::unique_lock lock(m_lock);
    if (m_sending.empty())
        return {Failure{"No file was sent."}};
    const Sending& earliest = m_sending.front();
    awaitSending(lock, m_sending.front(), onProgress);
    m_reachable = earliest.state != Lost;
    Delivery delivery{earliest.outcome, earliest.state != NotEntered, earliest.folder};
    m_sending.pop_front();
    return delivery;
}

void NVInternetSession::awaitSending(std::unique_lock<std::mutex>& lock, const Sending& file,
                                     const std::function<void(int)>& onProgress) {
    // The caller goes on with the file: whatever was decided before, it may go now.
    if (Sending& earliest = m_sending.front(); !earliest.hasGone())
        earliest.state = Sending::State::Cleared;
    m_stop = false;
    m_toSend.notify_all();
    int shown = -1;
    const auto done = [&file] { return file.isFinished(); };
    while (!done()) {
        const bool begun = file.hasGone();
        lock.unlock();
        if (const int percent = m_percent; begun && percent != shown)
            onProgress(shown = percent);
        const bool going = !m_patience.keepGoing || m_patience.keepGoing();
        lock.lock();
        if (!going)
            m_stop = true;
        m_progressed.wait_for(lock, LongestWait, done);
    }
}

std::optional<NVInternetSession::Withdrawal> NVInternetSession::WithdrawFile() {
    std::unique_lock lock(m_lock);
    if (m_sending.empty())
        return std::nullopt;
    const Sending& last = m_sending.back();
    const Withdrawal withdrawal{last.tag, !last.hasGone()};
    if (!withdrawal.noneGone) {
        m_stop = true;
        m_progressed.wait(lock, [&last] { return last.isFinished(); });
        m_stop = false;
    }
    m_sending.pop_back();
    m_toSend.notify_all();
    return withdrawal;
}

void NVInternetSession::sendFiles() {
    using enum Sending::State;
    m_senderId = std::this_thread::get_id();
    std::unique_lock lock(m_lock);
    while (!m_quit) {
        // The first file that has not gone, if nothing holds it back.
        const auto next =
            std::ranges::find_if(m_sending, [](const Sending& file) { return !file.hasGone(); });
        if (next == m_sending.end() || m_stop || next->state != Cleared) {
            m_toSend.wait(lock);
            continue;
        }
        next->state = Going;
        m_percent = 0;
        lock.unlock();
        // The record stays where it is while it goes: only its state is changed by others, under the lock.
        Status entered = next->folder == m_folder ? Status() : enterFolder(next->folder);
        Status stored = entered ? putFile(*next) : Status();
        lock.lock();
        next->state = !entered ? NotEntered : stored ? Arrived : m_connected ? Failed : Lost;
        next->outcome = entered ? std::move(stored) : std::move(entered);
        if (const auto after = std::next(next); after != m_sending.end() && after->state == Waiting)
            after->state = next->state == Arrived ? Cleared : Held;
        m_progressed.notify_all();
    }
}

bool NVInternetSession::keepGoing() const {
    if (std::this_thread::get_id() == m_senderId)
        return !m_stop;
    return !m_patience.keepGoing || m_patience.keepGoing();
}

Status NVInternetSession::putFile(const Sending& file) {
    Upload upload(file.path, file.bytes, [this](int percent) { m_percent = percent; });
    if (upload.readError != 0)
        return ReadFailure(file.path, qt_error_string(upload.readError));

    // A path that libcurl refuses is stored under a stand-in name in a folder that it takes, then renamed.
    const QString path = m_folder + file.name;
    const bool standsIn = HasControlCharacter(path);
    const QString standIn = FolderThatLibcurlTakes(path) + StandInName;
    Commands renaming;
    if (standsIn) {
        renaming.add("RNFR", standIn);
        renaming.add("RNTO", path);
    }
    Status stored = ftpTransfer(standsIn ? standIn : path, &upload, nullptr, renaming.list());
    if (!stored)
        recover();
    if (upload.readError != 0)
        return ReadFailure(file.path, qt_error_string(upload.readError));
    return stored;
}

// After anything but a plain refusal the replies may be out of step with the commands, and one file could get
// the confirmation of another. So the session logs in anew.
void NVInternetSession::recover() {
    const CURLcode outcome = m_handle ? m_handle->outcome() : CURLE_FAILED_INIT;
    if (outcome == CURLE_UPLOAD_FAILED && m_handle->responseCode() >= FirstLastingRefusal)
        return;
    m_handle.reset();
    m_connected = outcome != CURLE_OPERATION_TIMEDOUT && visitFolder(m_folder);
}

Result<CurlHandle*> NVInternetSession::ftpHandle() {
    if (m_servesLogin && m_handle)
        return m_handle.get();
    const auto handle = freshHandle();
    if (!handle)
        return handle.failure();

    CurlHandle& curl = **handle;
    if (!m_dialogue)
        m_dialogue = std::make_unique<Dialogue>(Dialogue{*this});
    m_dialogue->curl = &curl;
    curl.set(CURLOPT_HTTPPROXYTUNNEL, 1L);  // or a proxy's error page would pass for a success
    curl.set(CURLOPT_USE_SSL, long{CURLUSESSL_TRY});
    if (!m_login.user.isEmpty()) {
        curl.set(CURLOPT_USERNAME, m_login.user.toUtf8().constData());
        curl.set(CURLOPT_PASSWORD, m_login.password.toUtf8().constData());
    }
    curl.set(CURLOPT_FTP_CREATE_MISSING_DIRS, long{CURLFTP_CREATE_DIR});
    curl.set(CURLOPT_HEADERFUNCTION, &Dialogue::reply);
    curl.set(CURLOPT_HEADERDATA, m_dialogue.get());
    curl.set(CURLOPT_DEBUGFUNCTION, &Dialogue::note);
    curl.set(CURLOPT_DEBUGDATA, m_dialogue.get());
    curl.set(CURLOPT_WRITEFUNCTION, &Discard);
    curl.set(CURLOPT_READFUNCTION, &Upload::readNext);
    m_servesLogin = true;
    return &curl;
}

Status NVInternetSession::ftpTransfer(const QString& remotePath, Upload* upload, curl_slist* before,
                                      curl_slist* after) {
    const auto handle = ftpHandle();
    if (!handle)
        return handle.failure();

    CurlHandle& curl = **handle;
    // With its first "/" encoded too, the path starts at the root and not at the login folder.
    const QByteArray url = m_serverUrl + '/' + QUrl::toPercentEncoding(remotePath);
    curl.set(CURLOPT_URL, url.constData());
    curl.set(CURLOPT_VERBOSE, long{m_overTls});
    // Each undoes the other.
    curl.set(upload ? CURLOPT_NOBODY : CURLOPT_UPLOAD, 0L);
    curl.set(upload ? CURLOPT_UPLOAD : CURLOPT_NOBODY, 1L);
    if (upload) {
        upload->curl = &curl;
        upload->overTls = &m_overTls;
        curl.set(CURLOPT_INFILESIZE_LARGE, curl_off_t{upload->size});
    }
    curl.set(CURLOPT_READDATA, upload);
    curl.set(CURLOPT_QUOTE, before);
    curl.set(CURLOPT_POSTQUOTE, after);
    m_dialogue->refusal.clear();

    Status done = curl.perform();
    // Nothing may go on pointing at what is local here.
    curl.set(CURLOPT_READDATA, static_cast<void*>(nullptr));
    curl.set(CURLOPT_QUOTE, static_cast<curl_slist*>(nullptr));
    curl.set(CURLOPT_POSTQUOTE, static_cast<curl_slist*>(nullptr));
    // A reply to the login could repeat the password.
    if (done || m_dialogue->refusal.isEmpty() || !m_connected || curl.outcome() == CURLE_LOGIN_DENIED)
        return done;
    return Failure{"The server answered: " + QString::fromUtf8(m_dialogue->refusal).simplified()};
}
