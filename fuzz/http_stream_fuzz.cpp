// The browser vault's HTTP request handling: bytes a local program sends, fed through the real
// HttpConnection (http_parser, limits, pipelining, draining) over one end of a local socket pair,
// once whole and once split at points the input's first byte picks. Beyond not crashing:
// - every request the handler sees keeps the limits (target, header count, body size) and has
//   lower-case header names;
// - the bytes sent back are well-formed HTTP responses, one per answered request plus at most one
//   refusal, and nothing follows an answer that closes the connection;
// - how the input is split does not change what the handler sees or what is sent back.
// A target starting "/slow" makes the handler suspend, "/throw" makes it fail, "/crlf" makes it
// set a header value with a line break (which must not split the response).

#include "fuzz_support.h"

#include "features/zorrel/http_connection.h"
#include "features/zorrel/http_limits.h"
#include "features/zorrel/http_request.h"
#include "features/zorrel/http_response.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QTcpSocket>

#include <http_parser.h>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using namespace quorin;

struct Transcript
{
    /// Each request as the handler saw it, flattened.
    QList<QByteArray> requests;
    QByteArray output;
    int answered = 0;
    int inFlight = 0;
    bool closed = false;

    bool operator==(const Transcript& other) const
    {
        return requests == other.requests && output == other.output && closed == other.closed;
    }
};

QByteArray flatten(const HttpRequest& request)
{
    QByteArray out = request.method + ' ' + request.target + '\n';
    for (const auto& [name, value] : request.headers)
        out += name + ": " + value + '\n';
    out += request.bodyTooLarge ? "too-large\n" : "\n";
    out += request.body;
    return out;
}

void checkRequest(const HttpRequest& request, const HttpLimits& limits)
{
    FUZZ_CHECK(!request.method.isEmpty());
    FUZZ_CHECK(request.target.size() <= limits.maxTargetBytes);
    FUZZ_CHECK(request.headers.size() <= limits.maxHeaderCount);
    FUZZ_CHECK(request.body.size() <= limits.maxBodyBytes);
    FUZZ_CHECK(!request.bodyTooLarge || request.body.isEmpty());
    qint64 headerBytes = 0;
    for (const auto& [name, value] : request.headers) {
        FUZZ_CHECK(!name.isEmpty());
        FUZZ_CHECK(name == name.toLower());
        headerBytes += name.size() + value.size();
    }
    FUZZ_CHECK(headerBytes <= limits.maxHeaderBytes);
}

QCoro::Task<void> echo(Transcript* transcript, HttpLimits limits, const HttpRequest& request,
                       HttpResponse& response)
{
    checkRequest(request, limits);
    transcript->requests.append(flatten(request));
    ++transcript->inFlight;
    struct Done
    {
        Transcript* transcript;
        ~Done()
        {
            --transcript->inFlight;
            ++transcript->answered;
        }
    } done{transcript};
    if (request.target.startsWith("/slow"))
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    if (request.target.startsWith("/throw"))
        throw std::runtime_error("handler failed");
    response.status = 200;
    if (const auto echoed = request.header("x-echo"))
        response.setHeader("X-Echo", *echoed);
    if (request.target.startsWith("/crlf"))
        response.setHeader("X-Split", "a\r\nInjected: yes");
    // HEAD answers carry Content-Length 0, so that the response reader below stays in step.
    if (request.method != "HEAD")
        response.body = request.method + ' ' + request.target + ' '
            + QByteArray::number(request.body.size());
}

// Reads the server's bytes back as HTTP responses.
struct ResponseReader
{
    int finalResponses = 0;
    bool closeSeen = false;
    bool afterClose = false;
    bool lastWasClose = false;
    QByteArray field;
    bool inValue = false;
    bool connectionClose = false;

    static ResponseReader* of(http_parser* parser) { return static_cast<ResponseReader*>(parser->data); }

    void read(const QByteArray& bytes)
    {
        http_parser parser{};
        http_parser_init(&parser, HTTP_RESPONSE);
        parser.data = this;
        http_parser_settings settings{};
        http_parser_settings_init(&settings);
        settings.on_message_begin = [](http_parser* p) {
            ResponseReader* self = of(p);
            if (self->closeSeen)
                self->afterClose = true;
            self->connectionClose = false;
            return 0;
        };
        settings.on_header_field = [](http_parser* p, const char* at, size_t length) {
            ResponseReader* self = of(p);
            if (self->inValue)
                self->field.clear();
            self->inValue = false;
            self->field.append(at, static_cast<qsizetype>(length));
            return 0;
        };
        settings.on_header_value = [](http_parser* p, const char* at, size_t length) {
            ResponseReader* self = of(p);
            self->inValue = true;
            FUZZ_CHECK(self->field.toLower() != "injected");
            if (self->field.toLower() == "connection"
                && QByteArray(at, static_cast<qsizetype>(length)) == "close")
                self->connectionClose = true;
            return 0;
        };
        settings.on_headers_complete = [](http_parser* p) {
            ResponseReader* self = of(p);
            self->field.clear();
            self->inValue = false;
            return 0;
        };
        settings.on_message_complete = [](http_parser* p) {
            ResponseReader* self = of(p);
            if (p->status_code >= 200) {
                ++self->finalResponses;
                if (self->connectionClose)
                    self->closeSeen = true;
            }
            return 0;
        };
        const size_t parsed = http_parser_execute(&parser, &settings, bytes.constData(),
                                                  static_cast<size_t>(bytes.size()));
        FUZZ_CHECK(HTTP_PARSER_ERRNO(&parser) == HPE_OK);
        FUZZ_CHECK(parsed == static_cast<size_t>(bytes.size()));
        http_parser_execute(&parser, &settings, nullptr, 0); // end of input: no half response
        FUZZ_CHECK(HTTP_PARSER_ERRNO(&parser) == HPE_OK);
    }
};

void drain(int fd, Transcript& transcript)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n <= 0)
            return;
        transcript.output.append(buffer, n);
    }
}

// Runs the event loop until nothing more happens: no new output, no handler at work.
void settle(int fd, Transcript& transcript)
{
    int quiet = 0;
    for (int round = 0; round < 10000 && quiet < 3; ++round) {
        const qsizetype before = transcript.output.size() + transcript.requests.size()
            + transcript.answered + (transcript.closed ? 1 : 0);
        QCoreApplication::processEvents();
        drain(fd, transcript);
        const qsizetype after = transcript.output.size() + transcript.requests.size()
            + transcript.answered + (transcript.closed ? 1 : 0);
        quiet = after == before && transcript.inFlight == 0 ? quiet + 1 : 0;
    }
}

Transcript run(const QByteArray& stream, const std::vector<qsizetype>& cuts)
{
    Transcript transcript;
    int fds[2];
    FUZZ_CHECK(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0);
    auto* socket = new QTcpSocket;
    FUZZ_CHECK(socket->setSocketDescriptor(fds[0]));
    const HttpLimits limits;
    const QList<QPair<QByteArray, QByteArray>> errorHeaders{{"X-Content-Type-Options", "nosniff"}};
    auto* connection = new HttpConnection(
        socket, limits,
        [&transcript, limits](const HttpRequest& request, HttpResponse& response) {
            return echo(&transcript, limits, request, response);
        },
        errorHeaders, nullptr);
    QObject::connect(connection, &HttpConnection::closed,
                     [&transcript](HttpConnection*) { transcript.closed = true; });

    qsizetype from = 0;
    std::vector<qsizetype> ends = cuts;
    ends.push_back(stream.size());
    for (const qsizetype to : ends) {
        qsizetype sent = from;
        while (sent < to) {
            const ssize_t n = ::send(fds[1], stream.constData() + sent,
                                     static_cast<size_t>(to - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += n;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                settle(fds[1], transcript); // the server reads on
            } else {
                break; // the server has closed its end
            }
        }
        from = to;
        settle(fds[1], transcript);
    }
    ::shutdown(fds[1], SHUT_WR);
    settle(fds[1], transcript);
    delete connection; // closes the socket
    drain(fds[1], transcript);
    ::close(fds[1]);

    ResponseReader reader;
    reader.read(transcript.output);
    FUZZ_CHECK(!reader.afterClose);
    FUZZ_CHECK(reader.finalResponses == transcript.answered
               || reader.finalResponses == transcript.answered + 1);
    return transcript;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quorin::fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray stream(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    // Up to seven cut points, from a small generator seeded by the first byte.
    std::uint32_t state = data[0] * 2654435761u + 1;
    std::vector<qsizetype> cuts;
    const int count = data[0] & 7;
    for (int i = 0; i < count && !stream.isEmpty(); ++i) {
        state = state * 1664525u + 1013904223u;
        cuts.push_back(static_cast<qsizetype>(state % static_cast<std::uint32_t>(stream.size())));
    }
    std::sort(cuts.begin(), cuts.end());

    const Transcript whole = run(stream, {});
    const Transcript split = run(stream, cuts);
    FUZZ_CHECK(whole == split);
    return 0;
}
