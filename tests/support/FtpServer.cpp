/*
 * Runs a Python FTP server as a child process on a temporary folder and reads back the commands
 * that it logged. The constructor waits until the child has printed its port, so a finished object
 * can be connected to at once.
 */
#include "tests/support/FtpServer.h"

#include <QDir>

#include <stdexcept>

FtpServer::FtpServer(Security security) {
    qputenv("no_proxy", "127.0.0.1");
    QDir().mkpath(root());
    QStringList arguments{SourceFile("tests/support/ftp_server.py"), root(), m_folder.path("log")};
    if (security == Security::Tls) {
        // The certificate has to exist before the child starts, as its path is one of the child's
        // arguments.
        makeCertificate();
        arguments << m_folder.path("server.pem");
    }
    // The system's own interpreter, which has the packaged modules.
    m_process = std::make_unique<ChildProcess>("/usr/bin/python3", arguments, ChildProcess::Options{});
    bool valid = false;
    m_port = m_process->readLine(PatienceMilliseconds).toInt(&valid);
    if (!valid)
        throw std::runtime_error("the FTP server did not start");
}

// Undoes trustCertificate(), so that trust does not leak into later tests of the same process.
FtpServer::~FtpServer() { qunsetenv("SSL_CERT_FILE"); }

void FtpServer::makeCertificate() const {
    ChildProcess openssl("openssl",
                         {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
                          "-days", "2", "-subj", "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1",
                          "-keyout", "server.pem", "-out", "server.pem"},
                         {.folder = m_folder.path(), .outputFile = m_folder.path("openssl.log")});
    if (!openssl.waitForEnd(PatienceMilliseconds) || openssl.exitCode() != 0)
        throw std::runtime_error("no certificate could be made");
}

void FtpServer::trustCertificate() const {
    qputenv("SSL_CERT_FILE", QFile::encodeName(m_folder.path("server.pem")));
}

// The log is read afresh on each call, so later calls see later commands.
QStringList FtpServer::commands(const QString& start) const {
    QStringList lines = QString::fromUtf8(m_folder.read("log")).split(u'\n');
    lines.removeIf([&](const QString& line) { return !line.startsWith(start); });
    return lines;
}
