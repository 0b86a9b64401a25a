#include "features/zorrel/http_server.h"

#include <QTcpSocket>

#include <utility>

namespace quorin {

namespace {
constexpr int listenBacklog = 512;
} // namespace

HttpServer::HttpServer(Handler handler, HttpLimits limits, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), limits_(limits)
{
    server_.setListenBacklogSize(listenBacklog);
    server_.setMaxPendingConnections(listenBacklog);
    connect(&server_, &QTcpServer::newConnection, this, &HttpServer::acceptPending);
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
    const QList<HttpConnection*> open = std::exchange(connections_, {});
    for (HttpConnection* connection : open) {
        connection->disconnect(this);
        connection->abort();
        connection->deleteLater();
    }
}

void HttpServer::acceptPending()
{
    while (QTcpSocket* socket = server_.nextPendingConnection())
        admit(socket);
}

void HttpServer::admit(QTcpSocket* socket)
{
    if (connections_.size() >= limits_.maxConnections) {
        // Full: push out the connection that has been quiet longest and is not being answered,
        // so that idle or slow clients cannot lock out a real one.
        HttpConnection* quietest = nullptr;
        for (HttpConnection* connection : std::as_const(connections_)) {
            if (connection->isAnswering())
                continue;
            if (!quietest || connection->lastActivity() < quietest->lastActivity())
                quietest = connection;
        }
        if (!quietest) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        quietest->abort(); // forget() removes it
    }
    auto* connection = new HttpConnection(socket, limits_, handler_, errorHeaders_, this);
    connections_.append(connection);
    connect(connection, &HttpConnection::closed, this, &HttpServer::forget);
}

void HttpServer::forget(HttpConnection* connection)
{
    connections_.removeOne(connection);
    connection->deleteLater();
}

} // namespace quorin
