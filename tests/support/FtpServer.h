#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/Programs.h"

#include <memory>

/// A real FTP server on a free loopback port. ftp_server.py says which file names make it misbehave.
class FtpServer {
public:
    static constexpr char User[] = "ann";
    static constexpr char Password[] = "open sesame";

    enum class Security { Plain, Tls };

    /// With TLS it insists on it, and shows a certificate that nobody has vouched for.
    explicit FtpServer(Security security = Security::Plain);
    ~FtpServer();
    Q_DISABLE_COPY_MOVE(FtpServer)

    int port() const { return m_port; }
    /// The folder that it serves as "/".
    QString root() const { return m_folder.path("root/"); }
    /// From now on this process accepts the server's certificate.
    void trustCertificate() const;
    /// The command lines received so far that begin with `start`.
    QStringList commands(const QString& start) const;

private:
    void makeCertificate() const;

    TempFolder m_folder;
    std::unique_ptr<ChildProcess> m_process;
    int m_port = 0;
};
