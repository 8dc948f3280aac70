#pragma once

#include "platform/net/Patience.h"
#include "platform/utility/Result.h"

#include <QByteArray>
#include <QByteArrayList>

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class CurlHandle;
struct curl_slist;

/// The body of an HTTP reply with its Content-Type header, as the server sent them.
struct WebReply {
    QByteArray body;
    QByteArray contentType;  // empty when there was none

    /// The type without its parameters, in lower case.
    QByteArray mediaType() const { return contentType.split(';').value(0).trimmed().toLower(); }
    /// The value of the type's charset parameter, unquoted; empty when it has none.
    QByteArray charset() const {
        for (const QByteArray& parameter : contentType.split(';').mid(1))
            if (const qsizetype equals = parameter.indexOf('=');
                equals > 0 && parameter.first(equals).trimmed().toLower() == "charset")
                return parameter.sliced(equals + 1).trimmed().replace('"', "").replace('\'', "");
        return {};
    }
};

struct FtpLogin {
    QString address;
    int port = 0;  // 0 for the usual one
    QString user;  // empty for an anonymous login
    QString password;
};

/// Transfers over one connection, which the first of them opens. Files are sent by a thread of the session's
/// own, so that the server need not wait for the caller's work between them. That thread alone uses the
/// connection from `SendFile` until the last file is finished or withdrawn, so `ReadUrl`, `ReadReply`,
/// `Connect` and `ChangeDir` fail meanwhile.
class NVInternetSession {
public:
    explicit NVInternetSession(Patience patience = {});
    ~NVInternetSession();

    /// The body of the reply to an HTTP GET. Any status but a success is a failure, as is a body beyond the
    /// limit.
    Result<QByteArray> ReadUrl(const QString& url, qsizetype sizeLimit);
    /// The same, with the reply's Content-Type.
    Result<WebReply> ReadReply(const QString& url, qsizetype sizeLimit);

    /// Whether this machine has a network at all. Its own loopback counts: the server may be there.
    static bool IsOnline();
    /// Logs in to an FTP server, over TLS where it offers that. Its certificate must then be valid.
    Status Connect(const FtpLogin& login);
    /// `folder` is a full path. What is missing of it is created.
    Status ChangeDir(const QString& folder);

    // Files on their way. Each is sent by the session's thread in its turn, after those sent before it, and
    // only if they arrived; otherwise it waits for its own `FinishFile`. So the server goes on from one file,
    // and one folder, to the next without waiting for the caller.

    /// Begins to store the file under `name` in `folder`, a full path, byte for byte, and returns at once;
    /// with `bytes`, those are sent in its place, and the file may change meanwhile. The folder is entered
    /// first, and made, if the server is elsewhere by then. `tag` is the caller's own.
    void SendFile(const QString& folder, const QString& path, const QString& name,
                  std::optional<QByteArray> bytes, const void* tag);
    /// Whether the file of that tag was sent and not finished.
    bool IsSent(const void* tag) const;
    /// Whether so many files and bytes are on their way that another had better wait.
    bool IsFull() const;
    /// Whether the earliest file sent and not finished has gone, so that `FinishFile` returns at once.
    bool IsFinished() const;

    /// How a file went. When its folder could not be entered, nothing of it was sent.
    struct Delivery {
        Status outcome;
        bool entered = true;
        QString folder;
    };
    /// How the earliest file sent and not finished went, once it has. Meanwhile the patience's `keepGoing` is
    /// asked, which can cancel it, and `onProgress` is told how far the file has come.
    Delivery FinishFile(const std::function<void(int percent)>& onProgress);
    struct Withdrawal {
        const void* tag;
        bool noneGone;
    };
    /// Takes back the file sent last and not finished, and breaks it off if it is on its way; nothing when
    /// there is none.
    std::optional<Withdrawal> WithdrawFile();
    /// False once a failure has shown that the server is out of reach, so that no further file can arrive.
    /// After a file, as that one left it.
    bool isConnected() const { return m_reachable; }

private:
    struct Upload;

    /// A file handed to the sending thread.
    struct Sending {
        enum class State {
            Waiting,  // for the one before it to arrive
            Held,     // the one before it failed: it goes only for its own `FinishFile`
            Cleared,  // to go when its turn comes
            Going,
            // Finished:
            Arrived,
            Failed,
            Lost,        // failed, and the server is out of reach since
            NotEntered,  // its folder could not be entered
        };
        QString folder;  // full, with a closing "/"
        QString path;
        QString name;
        std::optional<QByteArray> bytes;
        const void* tag = nullptr;
        State state = State::Waiting;
        Status outcome;
        bool hasGone() const { return state >= State::Going; }
        bool isFinished() const { return state > State::Going; }
    };

    /// A failure while a file is on its way.
    Status refuseWhileSending() const;
    /// The sending thread's work.
    void sendFiles();
    Status putFile(const Sending& file);
    Status enterFolder(const QString& folder);
    /// Lets `file` go, and waits with `m_lock` held until it is finished. The patience's `keepGoing` may stop
    /// it.
    void awaitSending(std::unique_lock<std::mutex>& lock, const Sending& file,
                      const std::function<void(int)>& onProgress);
    /// Of the patience, or on the sending thread of the session's own `m_stop`.
    bool keepGoing() const;

    /// Goes to the path's folder, and stores `upload` under its name if there is one; the commands `before`
    /// and `after`, if any, are sent around that.
    Status ftpTransfer(const QString& remotePath, Upload* upload = nullptr, curl_slist* before = nullptr,
                       curl_slist* after = nullptr);
    /// Makes what is missing of the folder, and enters it.
    Status visitFolder(const QString& folder);
    void recover();
    /// The session's handle, with no option left from an earlier transfer.
    Result<CurlHandle*> freshHandle();
    /// The session's handle with what all transfers of the login share. It keeps that from one to the next:
    /// a site has thousands of small files.
    Result<CurlHandle*> ftpHandle();

    struct Dialogue;

    Patience m_patience;
    std::unique_ptr<Dialogue> m_dialogue;  // outlives the handle, whose callbacks it receives
    std::unique_ptr<CurlHandle> m_handle;
    bool m_servesLogin = false;  // the handle has the options of `m_login`
    bool m_overTls = false;      // the handle's connection has gone over to TLS
    FtpLogin m_login;
    QByteArray m_serverUrl;  // of the login, encoded
    QString m_folder;        // where the server is, once known
    bool m_connected = false;
    bool m_reachable = false;  // what `isConnected` says

    mutable std::mutex m_lock;             // for what follows
    std::condition_variable m_toSend;      // for the sending thread
    std::condition_variable m_progressed;  // for those who wait for it
    std::list<Sending> m_sending;          // not finished, in their order
    std::atomic<bool> m_stop = false;
    bool m_quit = false;
    std::atomic<int> m_percent = 0;  // of the file being sent
    std::thread m_sender;
    // Not thread-local data: this library is loaded at run time, and the C library's making of such data for
    // a thread is hidden from ThreadSanitizer.
    std::atomic<std::thread::id> m_senderId;
};
