#include "platform/net/CurlHandle.h"
#include "platform/net/NVInternetSession.h"
#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QFile>
#include <QUrl>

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
            QByteArrayView(text, static_cast<qsizetype>(size)).startsWith("STOR")) {
            dialogue.curl->releaseSocket();
            dialogue.curl->openWaits();  // the server now creates the file
        }
        return 0;
    }
};

NVInternetSession::NVInternetSession(Patience patience) : m_patience(std::move(patience)) {}

NVInternetSession::~NVInternetSession() = default;

struct NVInternetSession::Upload {
    // Plain system calls: a site has thousands of small files, and each is opened once.
    int file = -1;
    const std::function<void(int)>& onProgress;
    qint64 size = 0;
    qint64 read = 0;
    int readError = 0;  // the errno of a read that failed
    CurlHandle* curl = nullptr;
    const bool* overTls = nullptr;  // whether the session's connection has gone over to TLS

    Upload(const QString& path, const std::function<void(int)>& onProgress)
        : file(open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)), onProgress(onProgress) {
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
        do
            count = ::read(upload.file, buffer, room);
        while (count < 0 && errno == EINTR);
        if (count < 0) {
            upload.fail(errno);
            return CURL_READFUNC_ABORT;
        }
        upload.read += count;
        if (upload.read >= upload.size)
            upload.curl->awaitDeliveryOnClose(*upload.overTls);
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

Status NVInternetSession::Connect(const FtpLogin& login) {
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
    m_connected = static_cast<bool>(loggedIn);
    return loggedIn;
}

Status NVInternetSession::ChangeDir(const QString& folder) {
    Status changed = ftpTransfer(AsFolder(folder));
    if (changed)
        m_folder = AsFolder(folder);
    return changed;
}

Status NVInternetSession::PutFile(const QString& path, const QString& name,
                                  const std::function<void(int)>& onProgress, const Meanwhile& meanwhile) {
    Upload upload(path, onProgress);
    if (upload.readError != 0)
        return ReadFailure(path, qt_error_string(upload.readError));

    Status stored = ftpTransfer(m_folder + name, &upload, &meanwhile);
    if (!stored)
        recover();
    if (upload.readError != 0)
        return ReadFailure(path, qt_error_string(upload.readError));
    return stored;
}

// After anything but a plain refusal the replies may be out of step with the commands, and one file could get
// the confirmation of another. So the session logs in anew.
void NVInternetSession::recover() {
    const CURLcode outcome = m_handle ? m_handle->outcome() : CURLE_FAILED_INIT;
    if (outcome == CURLE_UPLOAD_FAILED && m_handle->responseCode() >= FirstLastingRefusal)
        return;
    m_handle.reset();
    m_connected = outcome != CURLE_OPERATION_TIMEDOUT && ftpTransfer(m_folder);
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

Status NVInternetSession::ftpTransfer(const QString& remotePath, Upload* upload, const Meanwhile* meanwhile) {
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
    curl.offerWaits(meanwhile);
    if (upload) {
        upload->curl = &curl;
        upload->overTls = &m_overTls;
        curl.set(CURLOPT_INFILESIZE_LARGE, curl_off_t{upload->size});
    }
    curl.set(CURLOPT_READDATA, upload);
    m_dialogue->refusal.clear();

    Status done = curl.perform();
    curl.set(CURLOPT_READDATA,
             static_cast<void*>(nullptr));  // nothing may go on pointing at what is local here
    // A reply to the login could repeat the password.
    if (done || m_dialogue->refusal.isEmpty() || !m_connected || curl.outcome() == CURLE_LOGIN_DENIED)
        return done;
    return Failure{"The server answered: " + QString::fromUtf8(m_dialogue->refusal).simplified()};
}
