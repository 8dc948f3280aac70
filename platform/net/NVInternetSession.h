#pragma once

#include "platform/net/Patience.h"
#include "platform/utility/Result.h"

#include <QByteArray>

#include <memory>

class CurlHandle;

struct FtpLogin {
    QString address;
    int port = 0;  // 0 for the usual one
    QString user;  // empty for an anonymous login
    QString password;
};

/// Transfers over one connection, which the first of them opens.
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
    /// Stores the file in the current folder, byte for byte, offering `meanwhile` the waits for the server.
    Status PutFile(const QString& path, const QString& name,
                   const std::function<void(int percent)>& onProgress, const Meanwhile& meanwhile = {});
    /// False once a failure has shown that the server is out of reach, so that no further file can arrive.
    bool isConnected() const { return m_connected; }

private:
    struct Upload;

    /// Goes to the path's folder, and stores `upload` under its name if there is one.
    Status ftpTransfer(const QString& remotePath, Upload* upload = nullptr,
                       const Meanwhile* meanwhile = nullptr);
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
};
