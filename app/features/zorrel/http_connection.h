#pragma once

#include "features/zorrel/http_limits.h"
#include "features/zorrel/http_request.h"
#include "features/zorrel/http_response.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <http_parser.h>

#include <chrono>
#include <functional>
#include <optional>

namespace quorin {

/// One client socket of HttpServer: parses requests with http_parser, one at a time (pipelined
/// requests wait in the socket), hands each to the handler and writes its answer. Enforces the
/// size and time limits, and closes lingering so that a client still sending reads the answer.
class HttpConnection : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<QCoro::Task<void>(const HttpRequest&, HttpResponse&)>;

    HttpConnection(QTcpSocket* socket, const HttpLimits& limits, Handler handler,
                   QList<QPair<QByteArray, QByteArray>> errorHeaders, QObject* parent);
    ~HttpConnection() override;

    /// How readily a full server may push this connection out, lowest first: none while a
    /// request is with the handler, while input waits to be read, or while it is new and has
    /// sent nothing yet.
    [[nodiscard]] std::optional<int> evictionRank() const;
    [[nodiscard]] std::chrono::steady_clock::time_point lastActivity() const
    {
        return lastActivity_;
    }

    /// Drops the connection at once (server stop, eviction); closed() follows.
    void abort();

Q_SIGNALS:
    void closed(quorin::HttpConnection* connection);

private:
    enum class State { Waiting, Reading, Answering, Draining, Closed };

    void readSocket();
    enum class InputState { None, Waiting, PeerClosed };
    [[nodiscard]] InputState inputState() const;
    bool parseBuffered();
    void onBytesWritten();
    void dispatch();
    QCoro::Task<void> answer(HttpRequest request, bool headOnly, bool keepAlive);
    void send(const HttpResponse& response, bool headOnly, bool keepAlive);
    void reject(int status);
    void startDraining();
    void onTimeout();
    void onDisconnected();
    void resetRequest();
    void touch();
    bool commitHeader();
    bool countHeaderBytes(size_t length);

    static int onMessageBegin(http_parser* parser);
    static int onUrl(http_parser* parser, const char* at, size_t length);
    static int onHeaderField(http_parser* parser, const char* at, size_t length);
    static int onHeaderValue(http_parser* parser, const char* at, size_t length);
    static int onHeadersComplete(http_parser* parser);
    static int onBody(http_parser* parser, const char* at, size_t length);
    static int onMessageComplete(http_parser* parser);
    static const http_parser_settings& settings();

    QTcpSocket* socket_;
    HttpLimits limits_;
    Handler handler_;
    QList<QPair<QByteArray, QByteArray>> errorHeaders_;
    QTimer timer_;
    std::chrono::steady_clock::time_point acceptedAt_;
    std::chrono::steady_clock::time_point lastActivity_;
    http_parser parser_{};
    State state_ = State::Waiting;
    QByteArray buffer_;
    bool readOnce_ = false;
    bool answeredOnce_ = false;
    bool outputBlocked_ = false;

    // The request being parsed.
    HttpRequest request_;
    QByteArray field_;
    QByteArray value_;
    bool inValue_ = false;
    bool readyToAnswer_ = false;
    qint64 headerBytes_ = 0;
    int rejectStatus_ = 0;
    bool headersDone_ = false;
};

} // namespace quorin
