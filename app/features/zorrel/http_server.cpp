#include "features/zorrel/http_server.h"

#include <QTcpSocket>

#include <utility>

namespace quorin {

namespace {
constexpr int listenBacklog = 512;
// A full server with no connection it may push out looks again this soon.
constexpr int acceptRetryMs = 10;
} // namespace

HttpServer::HttpServer(Handler handler, HttpLimits limits, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), limits_(limits)
{
    server_.setListenBacklogSize(listenBacklog);
    server_.setMaxPendingConnections(listenBacklog);
    connect(&server_, &QTcpServer::newConnection, this, &HttpServer::acceptPending);
    acceptRetry_.setSingleShot(true);
    acceptRetry_.setInterval(acceptRetryMs);
    connect(&acceptRetry_, &QTimer::timeout, this, &HttpServer::acceptPending);
}

HttpServer::~HttpServer()
{
    close();
}

void HttpServer::setErrorHeaders(QList<QPair<QByteArray, QByteArray>> headers)
{
    errorHeaders_ = std::move(headers);
}

bool HttpServer::listen(const QHostAddress& address, quint16 port)
{
    return server_.listen(address, port);
}

void HttpServer::close()
{
    server_.close();
    acceptRetry_.stop();
    const QList<HttpConnection*> open = std::exchange(connections_, {});
    for (HttpConnection* connection : open) {
        connection->disconnect(this);
        connection->abort();
        connection->deleteLater();
    }
}

void HttpServer::acceptPending()
{
    if (!server_.isListening())
        return;
    while (server_.hasPendingConnections()) {
        if (connections_.size() >= limits_.maxConnections && !evictOne()) {
            // Every place is held by a connection that may not be pushed out yet: the newcomers
            // wait in the listen queue instead of being refused.
            acceptRetry_.start();
            return;
        }
        admit(server_.nextPendingConnection());
    }
}

bool HttpServer::evictOne()
{
    // Idle and stuck connections go before half-sent requests, those before closing ones; the
    // one quiet longest first within each. Never one that may have a request on its way in.
    HttpConnection* chosen = nullptr;
    int chosenRank = 0;
    for (HttpConnection* connection : std::as_const(connections_)) {
        const std::optional<int> rank = connection->evictionRank();
        if (!rank)
            continue;
        if (!chosen || *rank < chosenRank
            || (*rank == chosenRank && connection->lastActivity() < chosen->lastActivity())) {
            chosen = connection;
            chosenRank = *rank;
        }
    }
    if (!chosen)
        return false;
    chosen->abort(); // forget() removes it
    return true;
}

void HttpServer::admit(QTcpSocket* socket)
{
    auto* connection = new HttpConnection(socket, limits_, handler_, errorHeaders_, this);
    connections_.append(connection);
    connect(connection, &HttpConnection::closed, this, &HttpServer::forget);
}

void HttpServer::forget(HttpConnection* connection)
{
    connections_.removeOne(connection);
    connection->deleteLater();
    if (server_.hasPendingConnections())
        QMetaObject::invokeMethod(this, &HttpServer::acceptPending, Qt::QueuedConnection);
}

} // namespace quorin
