/*
 * A small blocking HTTP/1.1 client over QTcpSocket for tests. buildRequest produces the raw bytes,
 * HttpTestConnection connects and sends them, and next() pumps the event loop while feeding its
 * buffer to takeAnswer. takeAnswer parses one answer and removes its bytes, so several answers on
 * one kept-alive connection are read in turn. exchange is the one-shot form, and exchangeAsync is
 * a coroutine form that sleeps between polls instead of processing events.
 */
#include "support/http_test_client.h"

#include <QCoroTimer>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QCoreApplication>

namespace quorin::test {

std::optional<QByteArray> HttpAnswer::header(const QByteArray& lowerName) const
{
    // Takes the first match by exact comparison; takeAnswer stores names in lower case, so callers
    // must pass lower-case names.
    for (const auto& [name, value] : headers)
        if (name == lowerName)
            return value;
    return std::nullopt;
}

QList<QByteArray> HttpAnswer::headerNames() const
{
    QList<QByteArray> names;
    for (const auto& entry : headers)
        names.append(entry.first);
    return names;
}

// Returns nullopt, leaving data untouched, until the whole head and the body it announces are
// present.
std::optional<HttpAnswer> takeAnswer(QByteArray& data, bool headOnly)
{
    while (true) {
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0)
            return std::nullopt;
        // Lines are split on '\n'; trimmed() then drops each trailing '\r'.
        const QList<QByteArray> lines = data.left(end).split('\n');
        HttpAnswer answer;
        const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
        // "HTTP/1.1 404 Not Found" yields 404; a status line with no second word yields 0.
        answer.status = statusLine.value(1).toInt();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0)
                answer.headers.append(
                    {lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed()});
        }
        if (answer.status == 100) { // an interim answer: the real one follows
            data.remove(0, end + 4);
            continue;
        }
        // The body length comes only from content-length, and a missing header means 0. headOnly
        // suits HEAD answers, which announce a length but carry no body.
        const qsizetype length = headOnly ? 0 : answer.header("content-length").value_or("0").toLongLong();
        // For example, with the blank line found at 40 and a length of 5, at least 49 bytes must
        // be buffered.
        if (data.size() < end + 4 + length)
            return std::nullopt;
        answer.body = data.mid(end + 4, length);
        data.remove(0, end + 4 + length);
        return answer;
    }
}

HttpTestConnection::HttpTestConnection(quint16 port) : socket_(std::make_unique<QTcpSocket>())
{
    socket_->connectToHost(QHostAddress::LocalHost, port);
    // Waits up to 5 s for either connected or refused; callers check isConnected().
    QDeadlineTimer deadline(5000);
    while (socket_->state() != QAbstractSocket::ConnectedState
           && socket_->state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

HttpTestConnection::~HttpTestConnection() = default;

bool HttpTestConnection::isConnected() const
{
    return socket_->state() == QAbstractSocket::ConnectedState;
}

void HttpTestConnection::send(const QByteArray& bytes)
{
    socket_->write(bytes);
    socket_->flush();
}

std::optional<HttpAnswer> HttpTestConnection::next(int timeoutMs, bool headOnly)
{
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        // Leftover bytes stay in received_ for the next call on the same connection.
        received_ += socket_->readAll();
        if (auto answer = takeAnswer(received_, headOnly))
            return answer;
        // Parsing runs before this check, so an answer that arrived just before the peer closed is
        // still returned.
        if (deadline.hasExpired() || socket_->state() == QAbstractSocket::UnconnectedState)
            return std::nullopt;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

bool HttpTestConnection::waitClosed(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (socket_->state() != QAbstractSocket::UnconnectedState) {
        if (deadline.hasExpired())
            return false;
        // Bytes that arrive before the close are kept in received_.
        received_ += socket_->readAll();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

QByteArray buildRequest(const QByteArray& method, const QByteArray& target, quint16 port,
                        const QList<QPair<QByteArray, QByteArray>>& headers,
                        const std::optional<QByteArray>& body)
{
    QByteArray out = method + ' ' + target + " HTTP/1.1\r\n";
    bool hasHost = false;
    // A caller's own Host header, matched in any case, suppresses the default one.
    for (const auto& [name, value] : headers)
        hasHost = hasHost || name.compare("host", Qt::CaseInsensitive) == 0;
    if (!hasHost)
        out += "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    for (const auto& [name, value] : headers)
        out += name + ": " + value + "\r\n";
    // Content-Length is written only when a body is given, so an empty body sends 0 while no body
    // sends no header.
    if (body)
        out += "Content-Length: " + QByteArray::number(body->size()) + "\r\n";
    out += "\r\n";
    if (body)
        out += *body;
    return out;
}

std::optional<HttpAnswer> exchange(quint16 port, const QByteArray& request, int timeoutMs,
                                   bool headOnly)
{
    HttpTestConnection connection(port);
    if (!connection.isConnected())
        return std::nullopt;
    connection.send(request);
    return connection.next(timeoutMs, headOnly);
}

QCoro::Task<std::optional<HttpAnswer>> exchangeAsync(quint16 port, QByteArray request,
                                                     int timeoutMs)
{
    using namespace std::chrono_literals;
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    QDeadlineTimer deadline(timeoutMs);
    QByteArray received;
    bool sent = false;
    // Writes the request once the socket connects, then polls every 2 ms. The state is read before
    // readAll, so the last bytes are parsed before an unconnected socket ends the loop.
    while (!deadline.hasExpired()) {
        const auto state = socket.state();
        if (state == QAbstractSocket::ConnectedState && !sent) {
            socket.write(request);
            sent = true;
        }
        received += socket.readAll();
        if (auto answer = takeAnswer(received))
            co_return answer;
        if (state == QAbstractSocket::UnconnectedState)
            co_return std::nullopt;
        co_await QCoro::sleepFor(2ms);
    }
    co_return std::nullopt;
}

quint16 freePort()
{
    // Port 0 lets the system choose; the port is released when probe goes out of scope, and 0 is
    // returned if listening fails.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

} // namespace quorin::test
