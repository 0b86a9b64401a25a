#include "features/zorrel/http_connection.h"

#include <sys/socket.h>

#include <utility>

namespace quorin {

namespace {

// Input held at once, in the socket and in the connection each: a client that pipelines requests
// faster than they are answered waits in the kernel.
constexpr qint64 socketReadBufferBytes = 65536;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 414: return "URI Too Long";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Header values go on one line: a handler's value never splits the response.
bool isSafeHeaderText(const QByteArray& text)
{
    return !text.contains('\r') && !text.contains('\n');
}

HttpConnection* connectionOf(http_parser* parser)
{
    return static_cast<HttpConnection*>(parser->data);
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, const HttpLimits& limits, Handler handler,
                               QList<QPair<QByteArray, QByteArray>> errorHeaders,
                               QObject* parent)
    : QObject(parent), socket_(socket), limits_(limits), handler_(std::move(handler)),
      errorHeaders_(std::move(errorHeaders)), acceptedAt_(std::chrono::steady_clock::now()),
      lastActivity_(acceptedAt_)
{
    socket_->setParent(this);
    // A bounded read buffer: while a request is being answered the kernel holds further input back.
    socket_->setReadBufferSize(socketReadBufferBytes);
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    http_parser_init(&parser_, HTTP_REQUEST);
    parser_.data = this;

    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &HttpConnection::onTimeout);
    connect(socket_, &QTcpSocket::readyRead, this, &HttpConnection::readSocket);
    connect(socket_, &QTcpSocket::disconnected, this, &HttpConnection::onDisconnected);
    connect(socket_, &QTcpSocket::bytesWritten, this, &HttpConnection::onBytesWritten);
    timer_.start(limits_.idleTimeoutMs);
    QMetaObject::invokeMethod(this, &HttpConnection::readSocket, Qt::QueuedConnection);
}

HttpConnection::~HttpConnection() = default;

void HttpConnection::abort()
{
    if (state_ == State::Closed)
        return;
    state_ = State::Closed;
    timer_.stop();
    socket_->disconnect(this);
    socket_->abort();
    Q_EMIT closed(this);
}

std::optional<int> HttpConnection::evictionRank() const
{
    switch (state_) {
    case State::Waiting: {
        if (outputBlocked_)
            return 0; // not reading its answers
        if (socket_->bytesToWrite() > 0)
            return std::nullopt; // its last answer is still on its way out
        const InputState input = inputState();
        if (input == InputState::PeerClosed)
            return 0;
        if (input == InputState::Waiting)
            return std::nullopt; // read it first
        // A client sends its request right after connecting: give it the time to arrive.
        const bool young = !readOnce_
            || (!answeredOnce_
                && std::chrono::steady_clock::now() - acceptedAt_
                    < std::chrono::milliseconds(limits_.newConnectionGraceMs));
        if (young)
            return std::nullopt;
        return 0;
    }
    case State::Reading:
        if (inputState() == InputState::Waiting)
            return std::nullopt;
        return 1;
    case State::Draining: return 2; // pushing it out may cost its client the answer
    case State::Answering:
    case State::Closed: return std::nullopt;
    }
    return std::nullopt;
}

HttpConnection::InputState HttpConnection::inputState() const
{
    if (!buffer_.isEmpty() || socket_->bytesAvailable() > 0)
        return InputState::Waiting;
    // What the kernel holds and the event loop has not read yet.
    char byte = 0;
    const ssize_t peeked = ::recv(static_cast<int>(socket_->socketDescriptor()), &byte, 1,
                                  MSG_PEEK | MSG_DONTWAIT);
    if (peeked > 0)
        return InputState::Waiting;
    return peeked == 0 ? InputState::PeerClosed : InputState::None;
}

void HttpConnection::onDisconnected()
{
    if (state_ == State::Closed)
        return;
    state_ = State::Closed;
    timer_.stop();
    Q_EMIT closed(this);
}

void HttpConnection::onTimeout()
{
    // Idle, too slow, or done lingering: an answer in progress has no timer running.
    abort();
}

void HttpConnection::touch()
{
    lastActivity_ = std::chrono::steady_clock::now();
}

void HttpConnection::readSocket()
{
    if (state_ == State::Answering || state_ == State::Closed)
        return;
    if (state_ == State::Draining) {
        // Discarded: the answer is out, the connection is closing.
        if (!socket_->readAll().isEmpty())
            touch();
        return;
    }
    readOnce_ = true;
    // One request at a time: after a dispatch the answer resumes reading from the event loop.
    while ((state_ == State::Waiting || state_ == State::Reading) && !outputBlocked_) {
        if (buffer_.size() < socketReadBufferBytes) {
            const QByteArray chunk = socket_->read(socketReadBufferBytes - buffer_.size());
            if (!chunk.isEmpty()) {
                touch();
                buffer_ += chunk;
            }
        }
        if (buffer_.isEmpty() || !parseBuffered())
            return;
    }
}

bool HttpConnection::parseBuffered()
{
    if (state_ == State::Waiting) {
        state_ = State::Reading;
        timer_.start(limits_.requestTimeoutMs);
    }
    const size_t parsed = http_parser_execute(&parser_, &settings(), buffer_.constData(),
                                              static_cast<size_t>(buffer_.size()));
    buffer_.remove(0, static_cast<qsizetype>(parsed));
    if (readyToAnswer_) {
        dispatch();
        return false;
    }
    if (HTTP_PARSER_ERRNO(&parser_) != HPE_OK) {
        reject(rejectStatus_ != 0 ? rejectStatus_ : 400);
        return false;
    }
    return true; // all taken, the request goes on in the input still to come
}

void HttpConnection::onBytesWritten()
{
    if (!outputBlocked_ || socket_->bytesToWrite() > limits_.maxPendingOutputBytes)
        return;
    outputBlocked_ = false;
    timer_.start(limits_.idleTimeoutMs);
    QMetaObject::invokeMethod(this, &HttpConnection::readSocket, Qt::QueuedConnection);
}

void HttpConnection::dispatch()
{
    readyToAnswer_ = false;
    state_ = State::Answering;
    timer_.stop();
    const bool headOnly = parser_.method == HTTP_HEAD;
    const bool keepAlive = !request_.bodyTooLarge && !parser_.upgrade
        && http_should_keep_alive(&parser_) != 0;
    HttpRequest request = std::move(request_);
    resetRequest();
    answer(std::move(request), headOnly, keepAlive); // runs on; finishes on this connection
}

QCoro::Task<void> HttpConnection::answer(HttpRequest request, bool headOnly, bool keepAlive)
{
    const QPointer<HttpConnection> self(this);
    const Handler handler = handler_; // the connection may be gone when the handler resumes
    HttpResponse response;
    try {
        co_await handler(request, response);
    } catch (...) {
        response.status = 500;
        response.body.clear();
    }
    if (!self || self->state_ != State::Answering)
        co_return;
    self->send(response, headOnly, keepAlive);
    if (!keepAlive) {
        self->startDraining();
        co_return;
    }
    self->state_ = State::Waiting;
    self->answeredOnce_ = true;
    http_parser_pause(&self->parser_, 0);
    if (self->socket_->bytesToWrite() > self->limits_.maxPendingOutputBytes) {
        // The client is not reading its answers: no further request is read until they drain
        // (onBytesWritten), and the connection goes when they do not drain in time.
        self->outputBlocked_ = true;
        self->timer_.start(self->limits_.outputStallTimeoutMs);
        co_return;
    }
    self->timer_.start(self->limits_.idleTimeoutMs);
    // Pipelined input goes on from the event loop, so a run of requests never nests.
    QMetaObject::invokeMethod(self.data(), &HttpConnection::readSocket, Qt::QueuedConnection);
}

void HttpConnection::send(const HttpResponse& response, bool headOnly, bool keepAlive)
{
    QByteArray out;
    out.reserve(512 + (headOnly ? 0 : response.body.size()));
    out += "HTTP/1.1 ";
    out += QByteArray::number(response.status);
    out += ' ';
    out += reasonPhrase(response.status);
    out += "\r\n";
    for (const auto& [name, value] : response.headers) {
        if (!isSafeHeaderText(name) || !isSafeHeaderText(value))
            continue;
        out += name;
        out += ": ";
        out += value;
        out += "\r\n";
    }
    out += "Content-Length: ";
    out += QByteArray::number(response.body.size());
    out += "\r\n";
    if (!keepAlive)
        out += "Connection: close\r\n";
    else if (parser_.http_major == 1 && parser_.http_minor == 0)
        out += "Connection: keep-alive\r\n";
    out += "\r\n";
    if (!headOnly)
        out += response.body;
    socket_->write(out);
}

void HttpConnection::reject(int status)
{
    HttpResponse response;
    response.status = status;
    response.headers = errorHeaders_;
    send(response, false, false);
    startDraining();
}

void HttpConnection::startDraining()
{
    state_ = State::Draining;
    buffer_.clear();
    timer_.start(limits_.lingerMs);
    // Half-close once the answer is out; input that still arrives is read and dropped, so the
    // kernel does not answer it with a reset that could destroy the answer in flight.
    auto shutdownWrite = [this] {
        if (state_ == State::Draining && socket_->bytesToWrite() == 0)
            ::shutdown(static_cast<int>(socket_->socketDescriptor()), SHUT_WR);
    };
    connect(socket_, &QTcpSocket::bytesWritten, this, shutdownWrite);
    socket_->flush();
    shutdownWrite();
    QMetaObject::invokeMethod(this, &HttpConnection::readSocket, Qt::QueuedConnection);
}

void HttpConnection::resetRequest()
{
    request_ = HttpRequest{};
    field_.clear();
    value_.clear();
    headerBytes_ = 0;
    rejectStatus_ = 0;
    headersDone_ = false;
}

bool HttpConnection::commitHeader()
{
    if (field_.isEmpty())
        return true;
    request_.headers.append({field_.toLower(), value_.trimmed()});
    field_.clear();
    value_.clear();
    if (request_.headers.size() > limits_.maxHeaderCount) {
        rejectStatus_ = 431;
        return false;
    }
    return true;
}

int HttpConnection::onMessageBegin(http_parser* parser)
{
    connectionOf(parser)->resetRequest();
    return 0;
}

int HttpConnection::onUrl(http_parser* parser, const char* at, size_t length)
{
    HttpConnection* self = connectionOf(parser);
    if (static_cast<qint64>(self->request_.target.size()) + static_cast<qint64>(length)
        > self->limits_.maxTargetBytes) {
        self->rejectStatus_ = 414;
        return 1;
    }
    self->request_.target.append(at, static_cast<qsizetype>(length));
    return 0;
}

bool HttpConnection::countHeaderBytes(size_t length)
{
    headerBytes_ += static_cast<qint64>(length);
    if (headerBytes_ > limits_.maxHeaderBytes) {
        rejectStatus_ = 431;
        return false;
    }
    return true;
}

int HttpConnection::onHeaderField(http_parser* parser, const char* at, size_t length)
{
    HttpConnection* self = connectionOf(parser);
    if (!self->countHeaderBytes(length))
        return 1;
    if (self->headersDone_)
        return 0; // a trailer after a chunked body: never taken as a header
    if (self->inValue_) {
        self->inValue_ = false;
        if (!self->commitHeader())
            return 1;
    }
    self->field_.append(at, static_cast<qsizetype>(length));
    return 0;
}

int HttpConnection::onHeaderValue(http_parser* parser, const char* at, size_t length)
{
    HttpConnection* self = connectionOf(parser);
    if (!self->countHeaderBytes(length))
        return 1;
    if (self->headersDone_)
        return 0;
    self->inValue_ = true;
    self->value_.append(at, static_cast<qsizetype>(length));
    return 0;
}

int HttpConnection::onHeadersComplete(http_parser* parser)
{
    HttpConnection* self = connectionOf(parser);
    self->inValue_ = false;
    // Not 1 or 2: http_parser reads those as "no body" and "upgrade", and would answer the request.
    if (!self->commitHeader())
        return -1;
    self->headersDone_ = true;
    self->request_.method = http_method_str(static_cast<http_method>(parser->method));
    const bool chunked = (parser->flags & F_CHUNKED) != 0;
    const bool declaredTooLarge = !chunked && parser->content_length != ULLONG_MAX
        && parser->content_length > static_cast<uint64_t>(self->limits_.maxBodyBytes);
    if (declaredTooLarge) {
        // Answered without reading the body; the connection closes after the answer.
        self->request_.bodyTooLarge = true;
        self->readyToAnswer_ = true;
        http_parser_pause(parser, 1);
        return 0;
    }
    const auto expect = self->request_.header("expect");
    if (expect && expect->compare("100-continue", Qt::CaseInsensitive) == 0
        && parser->http_major == 1 && parser->http_minor >= 1)
        self->socket_->write("HTTP/1.1 100 Continue\r\n\r\n");
    return 0;
}

int HttpConnection::onBody(http_parser* parser, const char* at, size_t length)
{
    HttpConnection* self = connectionOf(parser);
    if (static_cast<qint64>(self->request_.body.size()) + static_cast<qint64>(length)
        > self->limits_.maxBodyBytes) {
        // A chunked body is cut at the limit: the rest is never read.
        self->request_.body.clear();
        self->request_.bodyTooLarge = true;
        self->readyToAnswer_ = true;
        http_parser_pause(parser, 1);
        return 0;
    }
    self->request_.body.append(at, static_cast<qsizetype>(length));
    return 0;
}

int HttpConnection::onMessageComplete(http_parser* parser)
{
    HttpConnection* self = connectionOf(parser);
    self->readyToAnswer_ = true;
    http_parser_pause(parser, 1);
    return 0;
}

const http_parser_settings& HttpConnection::settings()
{
    static const http_parser_settings value = [] {
        http_parser_settings s{};
        http_parser_settings_init(&s);
        s.on_message_begin = &HttpConnection::onMessageBegin;
        s.on_url = &HttpConnection::onUrl;
        s.on_header_field = &HttpConnection::onHeaderField;
        s.on_header_value = &HttpConnection::onHeaderValue;
        s.on_headers_complete = &HttpConnection::onHeadersComplete;
        s.on_body = &HttpConnection::onBody;
        s.on_message_complete = &HttpConnection::onMessageComplete;
        return s;
    }();
    return value;
}

} // namespace quorin
