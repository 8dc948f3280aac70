/*
 * Answers HTTP requests inside the test's own process: each new connection gets a readyRead
 * handler, which passes the complete request's target to the test's handler and writes back its
 * reply.
 */
#include "tests/support/HttpServer.h"

#include <QTcpSocket>

#include <stdexcept>

HttpServer::HttpServer(Handler handler) : m_handler(std::move(handler)) {
    qputenv("no_proxy", "127.0.0.1");
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error(m_server.errorString().toStdString());
    // Kept because serverPort() gives 0 after stopListening(), while host() must still name the
    // old port.
    m_port = m_server.serverPort();
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            ++m_connections;
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(socket); });
        }
    });
}

QString HttpServer::host() const { return QString("127.0.0.1:%1").arg(m_port); }

void HttpServer::serve(QTcpSocket* socket) {
    // Peeking leaves a partial request in the buffer until its blank line arrives.
    if (!socket->peek(socket->bytesAvailable()).endsWith("\r\n\r\n"))
        return;
    // "GET /a?b HTTP/1.1" splits at its spaces, and piece 1 is "/a?b".
    const HttpReply reply = m_handler(socket->readAll().split(' ').value(1));
    if (reply.status == HttpReply::Silence)
        return;
    socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n" + reply.headers +
                  "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body);
}
