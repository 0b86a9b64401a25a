#pragma once

#include "features/zorrel/http_connection.h"
#include "features/zorrel/http_limits.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTimer>

namespace quorin {

/// A small HTTP/1.1 server on the event loop: QTcpServer plus http_parser, so that sizes are
/// checked while the headers arrive and no body beyond the limit is ever read into memory.
class HttpServer : public QObject
{
    Q_OBJECT
public:
    using Handler = HttpConnection::Handler;

    explicit HttpServer(Handler handler, HttpLimits limits = {}, QObject* parent = nullptr);
    ~HttpServer() override;

    /// Headers of the answers the server gives by itself (malformed or oversized requests).
    void setErrorHeaders(QList<QPair<QByteArray, QByteArray>> headers);

    /// False when the address cannot be bound (the port is taken, for one).
    [[nodiscard]] bool listen(const QHostAddress& address, quint16 port);
    [[nodiscard]] quint16 serverPort() const { return server_.serverPort(); }
    [[nodiscard]] bool isListening() const { return server_.isListening(); }
    [[nodiscard]] qsizetype connectionCount() const { return connections_.size(); }

    /// Stops listening and drops every open connection at once.
    void close();

private:
    void acceptPending();
    bool evictOne();
    void admit(QTcpSocket* socket);
    void forget(HttpConnection* connection);

    Handler handler_;
    HttpLimits limits_;
    QList<QPair<QByteArray, QByteArray>> errorHeaders_;
    QTcpServer server_;
    QTimer acceptRetry_;
    QList<HttpConnection*> connections_;
};

} // namespace quorin
