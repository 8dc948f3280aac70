#pragma once

#include <QTcpServer>

#include <functional>

struct HttpReply {
    int status = 200;  // Silence for none at all
    QByteArray body;
    QByteArray headers;  // each with its line end

    static constexpr int Silence = 0;
};

/// A web server on a free loopback port. It answers while events run.
class HttpServer {
public:
    /// Is given the request's path with its query.
    using Handler = std::function<HttpReply(const QByteArray& target)>;
    explicit HttpServer(Handler handler);

    /// "127.0.0.1:port".
    QString host() const;
    QString url(const QString& path) const { return "http://" + host() + path; }
    int connections() const { return m_connections; }
    /// From now on connections are refused.
    void stopListening() { m_server.close(); }

private:
    void serve(QTcpSocket* socket);

    Handler m_handler;
    QTcpServer m_server;
    quint16 m_port = 0;
    int m_connections = 0;
};
