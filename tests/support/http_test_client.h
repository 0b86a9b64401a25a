#pragma once

// A raw HTTP/1.1 client over loopback for server tests: it sends exactly the bytes a test writes,
// so malformed and oversized requests can be tried, and reads answers while the event loop runs.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTcpSocket>

#include <QCoroTask>

#include <memory>
#include <optional>

namespace quorin::test {

struct HttpAnswer
{
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers; ///< names lower-cased, in order
    QByteArray body;

    [[nodiscard]] std::optional<QByteArray> header(const QByteArray& lowerName) const;
    [[nodiscard]] QList<QByteArray> headerNames() const;
};

/// Splits the first complete answer off the front of data; none while it is incomplete.
/// A HEAD answer has no body whatever its Content-Length: pass headOnly.
[[nodiscard]] std::optional<HttpAnswer> takeAnswer(QByteArray& data, bool headOnly = false);

/// One connection held by a test.
class HttpTestConnection
{
public:
    explicit HttpTestConnection(quint16 port);
    ~HttpTestConnection();

    [[nodiscard]] bool isConnected() const;
    void send(const QByteArray& bytes);
    /// Waits (running the event loop) for the next complete answer; none on close or timeout.
    [[nodiscard]] std::optional<HttpAnswer> next(int timeoutMs = 10000, bool headOnly = false);
    /// Waits until the server closes the connection; false on timeout.
    [[nodiscard]] bool waitClosed(int timeoutMs = 10000);

private:
    std::unique_ptr<QTcpSocket> socket_;
    QByteArray received_;
};

/// Builds a request with Host "127.0.0.1:{port}" unless headers name a host themselves.
[[nodiscard]] QByteArray buildRequest(const QByteArray& method, const QByteArray& target,
                                      quint16 port,
                                      const QList<QPair<QByteArray, QByteArray>>& headers = {},
                                      const std::optional<QByteArray>& body = std::nullopt);

/// One request on a fresh connection.
[[nodiscard]] std::optional<HttpAnswer> exchange(quint16 port, const QByteArray& request,
                                                 int timeoutMs = 10000, bool headOnly = false);

/// The same as a task, for tests that run many requests at once.
[[nodiscard]] QCoro::Task<std::optional<HttpAnswer>> exchangeAsync(quint16 port,
                                                                   QByteArray request,
                                                                   int timeoutMs = 30000);

/// A port that was free a moment ago on 127.0.0.1.
[[nodiscard]] quint16 freePort();

} // namespace quorin::test
