#pragma once

#include "platform/net/Patience.h"
#include "platform/utility/Result.h"

#include <QByteArray>

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class CurlHandle;

struct FtpLogin {
    QString address;
    int port = 0;  // 0 for the usual one
    QString user;  // empty for an anonymous login
    QString password;
};

/// Transfers over one connection, which the first of them opens. Files are sent by a thread of the session's
/// own, so that the server need not wait for the caller's work between them; nothing else may be asked of the
/// session while one is under way.
class NVInternetSession {
public:
    explicit NVInternetSession(Patience patience = {});
    ~NVInternetSession();

    /// The body of the reply to an HTTP GET. Any status but a success is a failure, as is a body beyond the
    /// limit.
    Result<QByteArray> ReadUrl(const QString& url, qsizetype sizeLimit);

    /// Whether this machine has a network at all. Its own loopback counts: the server may be there.
    static bool IsOnline();
    /// Logs in to an FTP server, over TLS where it offers that. Its certificate must then be valid.
    Status Connect(const FtpLogin& login);
    /// `folder` is a full path. What is missing of it is created.
    Status ChangeDir(const QString& folder);
    /// Begins to store the file in the current folder, byte for byte, and returns at once; with `bytes`,
    /// those are sent in its place, and the file may change meanwhile. A file sent while others are on their
    /// way follows them if they arrive; otherwise it waits for its own `FinishFile`.
    void SendFile(const QString& path, const QString& name, std::optional<QByteArray> bytes = {});
    /// A `ChangeDir` that takes its turn after the files sent before it, as a file would, and returns at
    /// once: the server goes on from one folder to the next without waiting for the caller. Its own
    /// `FinishFile` tells how it went.
    void SendChangeDir(const QString& folder);
    /// How the earliest file sent and not finished went, once it has. Meanwhile the patience's `keepGoing` is
    /// asked, which can cancel it, and `onProgress` is told how far the file has come.
    Status FinishFile(const std::function<void(int percent)>& onProgress);
    /// Takes back the file sent last and not finished, and breaks it off if it is on its way. True when it
    /// had not begun to go.
    bool WithdrawFile();
    /// False once a failure has shown that the server is out of reach, so that no further file can arrive.
    /// After a file, as that one left it.
    bool isConnected() const { return m_reachable; }

private:
    struct Upload;

    /// A file handed to the sending thread, or a folder to go on to.
    struct Sending {
        QString path;  // of a folder, the full path with a closing "/"
        QString name;
        std::optional<QByteArray> bytes;
        bool isFolder = false;
        bool follows = false;               // another was on its way when it was sent
        std::optional<bool> arrivedBefore;  // whether that one arrived, once it is known
        bool goes = false;                  // the caller goes on with it in any case
        bool begun = false;
        std::optional<Status> outcome;
        bool connected = false;  // after it
    };

    void enqueue(Sending sending);
    /// The sending thread's work.
    void sendFiles();
    Status putFile(Sending& file);
    Status enterFolder(const QString& folder);
    /// Lets `file` go, and waits with `m_lock` held until `done`. The patience's `keepGoing` may stop it.
    void awaitSending(std::unique_lock<std::mutex>& lock, Sending& file, const std::function<bool()>& done,
                      const std::function<void(int)>& onProgress);
    /// Of the patience, or on the sending thread of the session's own `m_stop`.
    bool keepGoing() const;

    /// Goes to the path's folder, and stores `upload` under its name if there is one.
    Status ftpTransfer(const QString& remotePath, Upload* upload = nullptr);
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
    QString m_folder;
    bool m_connected = false;
    bool m_reachable = false;  // what `isConnected` says

    std::mutex m_lock;                     // for what follows
    std::condition_variable m_toSend;      // for the sending thread
    std::condition_variable m_progressed;  // for those who wait for it
    std::list<Sending> m_sending;          // not finished, in their order
    std::atomic<bool> m_stop = false;
    bool m_quit = false;
    std::atomic<int> m_percent = 0;  // of the file being sent
    std::thread m_sender;
};
