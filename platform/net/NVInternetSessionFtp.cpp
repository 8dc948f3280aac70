#include "platform/net/CurlHandle.h"
#include "platform/net/NVInternetSession.h"
#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"

#include <QFile>
#include <QUrl>

#include <ifaddrs.h>
#include <net/if.h>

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

/// Follows the commands and replies of one transfer.
struct Dialogue {
    CurlHandle& curl;
    QByteArray refusal;  // the latest reply if it is one, which says more than libcurl's own text

    static int note(CURL*, curl_infotype kind, char* text, size_t size, void* target) {
        Dialogue& dialogue = *static_cast<Dialogue*>(target);
        const QByteArrayView line(text, static_cast<qsizetype>(size));
        // libcurl begins the TLS handshake on the data connection before it has said what that is for,
        // whereupon some servers close it. So the connection stays quiet until the command has gone out.
        if (kind == CURLINFO_HEADER_IN && (line.startsWith("227") || line.startsWith("229")))
            dialogue.curl.holdBackNextSocket();
        else if (kind == CURLINFO_HEADER_OUT && line.startsWith("STOR"))
            dialogue.curl.releaseSocket();
        if (kind == CURLINFO_HEADER_IN)
            dialogue.refusal =
                line.startsWith('4') || line.startsWith('5') ? line.toByteArray() : QByteArray();
        return 0;
    }
};

size_t Discard(char*, size_t, size_t size, void*) { return size; }

}  // namespace

struct NVInternetSession::Upload {
    QFile file;
    const std::function<void(int)>& onProgress;
    qint64 size = 0;
    CurlHandle* curl = nullptr;

    static size_t read(char* buffer, size_t, size_t room, void* source) {
        Upload& upload = *static_cast<Upload*>(source);
        upload.onProgress(upload.size > 0 ? static_cast<int>(upload.file.pos() * 100 / upload.size) : 0);
        const qint64 count = upload.file.read(buffer, static_cast<qint64>(room));
        if (upload.file.pos() >= upload.size)
            upload.curl->awaitDeliveryOnClose();
        return count < 0 ? CURL_READFUNC_ABORT : count;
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
    m_folder.clear();
    m_connected = false;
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
                                  const std::function<void(int)>& onProgress) {
    Upload upload{QFile(path), onProgress};
    if (!upload.file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return ReadFailure(path, upload.file.errorString());
    upload.size = upload.file.size();

    Status stored = ftpTransfer(m_folder + name, &upload);
    if (!stored)
        recover();
    if (upload.file.error() != QFile::NoError)
        return ReadFailure(path, upload.file.errorString());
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

Status NVInternetSession::ftpTransfer(const QString& remotePath, Upload* upload) {
    const auto handle = freshHandle();
    if (!handle)
        return handle.failure();

    CurlHandle& curl = **handle;
    // With its first "/" encoded too, the path starts at the root and not at the login folder.
    const QByteArray url = ServerUrl(m_login).toEncoded() + '/' + QUrl::toPercentEncoding(remotePath);
    curl.set(CURLOPT_URL, url.constData());
    curl.set(CURLOPT_HTTPPROXYTUNNEL, 1L);  // or a proxy's error page would pass for a success
    curl.set(CURLOPT_USE_SSL, long{CURLUSESSL_TRY});
    if (!m_login.user.isEmpty()) {
        curl.set(CURLOPT_USERNAME, m_login.user.toUtf8().constData());
        curl.set(CURLOPT_PASSWORD, m_login.password.toUtf8().constData());
    }
    curl.set(CURLOPT_FTP_CREATE_MISSING_DIRS, long{CURLFTP_CREATE_DIR});
    Dialogue dialogue{curl};
    curl.set(CURLOPT_DEBUGFUNCTION, &Dialogue::note);
    curl.set(CURLOPT_DEBUGDATA, &dialogue);
    curl.set(CURLOPT_VERBOSE, 1L);
    curl.set(CURLOPT_WRITEFUNCTION, &Discard);
    curl.set(upload ? CURLOPT_UPLOAD : CURLOPT_NOBODY, 1L);
    if (upload) {
        upload->curl = &curl;
        curl.set(CURLOPT_READFUNCTION, &Upload::read);
        curl.set(CURLOPT_READDATA, upload);
        curl.set(CURLOPT_INFILESIZE_LARGE, curl_off_t{upload->size});
    }

    Status done = curl.perform();
    curl.reset();  // nothing may go on pointing at what is local here
    // A reply to the login could repeat the password.
    if (done || dialogue.refusal.isEmpty() || !m_connected || curl.outcome() == CURLE_LOGIN_DENIED)
        return done;
    return Failure{"The server answered: " + QString::fromUtf8(dialogue.refusal).simplified()};
}
