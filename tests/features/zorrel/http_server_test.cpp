/*
 * HttpServer is exercised over loopback with raw request bytes: the handler counts calls in Seen,
 * keeps the last parsed request, and answers "size=N" for the body length it got. Some paths
 * change the handler's behaviour: /slow holds an answer pending for 200 ms, /fail throws, and /big
 * answers 64 KiB. Each test starts the server with its own HttpLimits. It then checks the status,
 * headers and closes it sees, along with seen.calls. The tests cover pipelining, HEAD, body and
 * header limits, protocol faults, output backpressure, timeouts, connection caps under a flood,
 * and clients leaving mid-answer.
 */
#include "features/zorrel/http_server.h"

#include "support/http_test_client.h"
#include "support/test_support.h"

#include <QCoroTimer>
#include <QHostAddress>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <QDeadlineTimer>

#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

using namespace quorin;
using namespace quorin::test;
using namespace std::chrono_literals;

namespace {

// Echoes what the server parsed, so the tests see the request as the handler saw it.
struct Seen
{
    // The number of times the handler has run, which tests use to prove it was reached or never
    // reached.
    int calls = 0;
    // A copy of the request the handler saw last.
    HttpRequest last;
};

class HttpServerTest : public ::testing::Test
{
protected:
    // The server is built with the given limits and listens on port 0; port keeps the port the
    // system picked.
    void start(HttpLimits limits = {})
    {
        server = std::make_unique<HttpServer>(
            [this](const HttpRequest& request, HttpResponse& response) -> QCoro::Task<void> {
                ++seen.calls;
                seen.last = request;
                if (request.path() == "/slow")
                    co_await QCoro::sleepFor(200ms);
                if (request.path() == "/fail")
                    throw std::runtime_error("handler failed");
                response.setHeader("X-Test", "1");
                response.setHeader("Content-Type", "text/plain");
                // The body reports how many body bytes the server passed on, and adds " tooLarge"
                // when the server flagged the body as over its limit.
                response.body = "size=" + QByteArray::number(request.body.size())
                    + (request.bodyTooLarge ? " tooLarge" : "");
                if (request.path() == "/big")
                    response.body = QByteArray(64 * 1024, 'b');
            },
            limits);
        // Error answers built by the server carry X-Error-Header: yes, which tells them apart from
        // handler answers.
        server->setErrorHeaders({{"X-Error-Header", "yes"}});
        ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0));
        port = server->serverPort();
    }

    Seen seen;
    std::unique_ptr<HttpServer> server;
    quint16 port = 0;
};

TEST_F(HttpServerTest, AnswersAndKeepsTheConnectionForPipelinedRequests)
{
    start();
    HttpTestConnection connection(port);
    // Two requests in one write: answered in order on the same connection.
    connection.send(buildRequest("GET", "/slow?q=1", port) + buildRequest("POST", "/b", port, {}, "xyz"));
    const auto first = connection.next();
    const auto second = connection.next();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->body, "size=0");
    EXPECT_EQ(second->body, "size=3");
    // The names come lowercased, in the order the handler set them, with content-length added
    // after.
    EXPECT_EQ(first->headerNames(), (QList<QByteArray>{"x-test", "content-type", "content-length"}));
    EXPECT_EQ(seen.calls, 2);
    EXPECT_EQ(seen.last.method, "POST");
    EXPECT_EQ(seen.last.header("host"), "127.0.0.1:" + QByteArray::number(port));
}

TEST_F(HttpServerTest, HeadAnswersCarryNoBody)
{
    start();
    HttpTestConnection connection(port);
    connection.send(buildRequest("HEAD", "/", port) + buildRequest("GET", "/", port));
    const auto head = connection.next(10000, true);
    const auto get = connection.next();
    ASSERT_TRUE(head && get);
    // The HEAD answer declares 6 bytes, the length of "size=0", yet sends none.
    EXPECT_EQ(head->header("content-length"), "6");
    EXPECT_EQ(get->body, "size=0"); // the HEAD answer left no stray bytes in front of it
}

TEST_F(HttpServerTest, BodyLimitByLengthAndWhenChunked)
{
    start();
    // Exactly 65536 body bytes are accepted and passed on whole.
    const QByteArray atLimit(65536, 'a');
    const auto exact = exchange(port, buildRequest("POST", "/", port, {}, atLimit));
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->body, "size=65536");

    // Over the limit: answered from the headers alone, the body is never sent, and the connection
    // closes after the answer.
    HttpTestConnection over(port);
    // One byte over 65536 is declared; the handler still runs, with an empty body flagged
    // tooLarge.
    over.send("POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 65537\r\n\r\n");
    const auto overAnswer = over.next();
    ASSERT_TRUE(overAnswer);
    EXPECT_EQ(overAnswer->body, "size=0 tooLarge");
    EXPECT_EQ(overAnswer->header("connection"), "close");
    EXPECT_TRUE(over.waitClosed());

    // A huge declared length is not trusted either.
    const auto huge = exchange(port, "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999\r\n\r\n");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->body, "size=0 tooLarge");

    // Chunk sizes are written in hex, so 40000 goes out as "9c40".
    auto chunked = [](const QList<int>& sizes) {
        QByteArray out = "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
        for (int size : sizes)
            out += QByteArray::number(size, 16) + "\r\n" + QByteArray(size, 'c') + "\r\n";
        return out + "0\r\n\r\n";
    };
    // 40000 + 25536 = 65536 is the limit itself; 40000 + 25537 = 65537 is one byte over it.
    const auto chunkedExact = exchange(port, chunked({40000, 25536}));
    ASSERT_TRUE(chunkedExact);
    EXPECT_EQ(chunkedExact->body, "size=65536");
    const auto chunkedOver = exchange(port, chunked({40000, 25537}));
    ASSERT_TRUE(chunkedOver);
    EXPECT_EQ(chunkedOver->body, "size=0 tooLarge");
}

TEST_F(HttpServerTest, ProtocolFaultsGetTheServersOwnAnswerAndClose)
{
    HttpLimits limits;
    limits.maxHeaderCount = 8;
    start(limits);
    QByteArray manyHeaders = "GET / HTTP/1.1\r\nHost: x\r\n";
    // Host plus 9 X- lines makes 10 header lines against a limit of 8.
    for (int i = 0; i < 9; ++i)
        manyHeaders += "X-" + QByteArray::number(i) + ": v\r\n";
    // One header over the limit, the last one: it is counted only once the headers end.
    QByteArray oneTooMany = "GET / HTTP/1.1\r\nHost: x\r\n";
    // Host plus 8 X- lines makes 9 header lines.
    for (int i = 0; i < 8; ++i)
        oneTooMany += "X-" + QByteArray::number(i) + ": v\r\n";
    const struct
    {
        const char* name;
        QByteArray request;
        int status;
    } cases[] = {
        {"garbage", "NOT HTTP AT ALL\r\n\r\n", 400},
        {"length and chunked at once",
         "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\nabc", 400},
        {"bad chunk size", "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
        {"long target", "GET /" + QByteArray(8200, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n", 414},
        {"too many headers", manyHeaders + "\r\n", 431},
        {"the last header one too many", oneTooMany + "\r\n", 431},
        {"header too big", "GET / HTTP/1.1\r\nHost: x\r\nX-Big: " + QByteArray(17000, 'b') + "\r\n\r\n", 431},
    };
    // Each case gets its own connection, because the server closes the connection after each
    // fault.
    for (const auto& c : cases) {
        HttpTestConnection connection(port);
        connection.send(c.request);
        const auto answer = connection.next();
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->status, c.status) << c.name;
        EXPECT_EQ(answer->header("x-error-header"), "yes") << c.name;
        EXPECT_TRUE(connection.waitClosed()) << c.name;
    }
    // None of the faulty requests reached the handler.
    EXPECT_EQ(seen.calls, 0);
}

TEST_F(HttpServerTest, HeaderCountLimitCountsEveryLine)
{
    start();
    const struct
    {
        int lines;
        int status;
    } cases[] = {{63, 200}, {64, 200}, {65, 431}, {66, 431}};
    for (const auto& c : cases) {
        QByteArray request = "GET /count HTTP/1.1\r\nHost: x\r\n";
        // The loop adds lines - 1 X- headers, and Host makes up the rest.
        for (int i = 1; i < c.lines; ++i)
            request += "X-" + QByteArray::number(i) + ": v\r\n";
        const auto answer = exchange(port, request + "\r\n");
        ASSERT_TRUE(answer) << c.lines;
        EXPECT_EQ(answer->status, c.status) << c.lines;
        if (c.status == 200) {
            EXPECT_EQ(seen.last.headers.size(), c.lines);
        }
    }
    // Only the 63- and 64-line cases reach the handler.
    EXPECT_EQ(seen.calls, 2);
}

TEST_F(HttpServerTest, ChunkedTrailerFieldsAreNotHeaders)
{
    start();
    const auto answer = exchange(port,
                                 "POST /t HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"
                                 "3\r\nabc\r\n0\r\nX-Token: secret\r\nHost: elsewhere\r\n\r\n");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "size=3");
    // The trailer's X-Token is not a header, and its Host neither replaces nor adds to the real
    // one.
    EXPECT_EQ(seen.last.header("x-token"), std::nullopt);
    EXPECT_EQ(seen.last.headerCount("host"), 1);
    EXPECT_EQ(seen.last.header("host"), "x");
}

// Answer bytes the server holds in its own buffers, summed over its connections.
qint64 bufferedOutput(const HttpServer& server)
{
    qint64 total = 0;
    // Only QTcpSocket children of the server are counted.
    for (const QTcpSocket* socket : server.findChildren<QTcpSocket*>())
        total += socket->bytesToWrite();
    return total;
}

TEST_F(HttpServerTest, ClientThatNeverReadsCannotGrowTheServersOutput)
{
    HttpLimits limits;
    limits.outputStallTimeoutMs = 500;
    start(limits);
    const struct
    {
        const char* name;
        QByteArray request;
        int count;
    } cases[] = {
        {"large answers", "GET /big HTTP/1.1\r\nHost: x\r\n\r\n", 400},
        {"small answers", "GET / HTTP/1.1\r\nHost: x\r\n\r\n", 100000},
    };
    for (const auto& c : cases) {
        seen.calls = 0;
        QTcpSocket client;
        client.setReadBufferSize(1); // takes one byte off the wire, then never reads again
        client.connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(client.waitForConnected(5000)) << c.name;
        // Every request goes out in one write, pipelined, so the server keeps answering without
        // the client reading.
        client.write(c.request.repeated(c.count));
        QDeadlineTimer accepted(5000);
        // This waits until the server has begun handling, so the peak below is measured while
        // answers pile up.
        while (!accepted.hasExpired() && seen.calls == 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        qint64 highest = 0;
        QDeadlineTimer deadline(30000);
        // The loop runs until all requests are handled, the connection is gone or 30 s pass,
        // keeping the peak of buffered output.
        while (!deadline.hasExpired() && seen.calls < c.count && server->connectionCount() > 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            highest = std::max(highest, bufferedOutput(*server));
        }
        // The peak may exceed maxPendingOutputBytes by one /big answer of 64 * 1024 bytes plus
        // 4096 bytes of slack.
        EXPECT_LE(highest, limits.maxPendingOutputBytes + 64 * 1024 + 4096) << c.name;
        // The server stopped calling the handler before every request was answered.
        EXPECT_LT(seen.calls, c.count) << c.name;
        // Stuck past the deadline: the server lets the connection go and its buffers with it.
        QDeadlineTimer closing(10000);
        while (!closing.hasExpired() && server->connectionCount() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_EQ(server->connectionCount(), 0) << c.name;
        EXPECT_EQ(bufferedOutput(*server), 0) << c.name;
    }
}

TEST_F(HttpServerTest, HandlerFailureIsA500AndTheServerGoesOn)
{
    start();
    const auto failed = exchange(port, buildRequest("GET", "/fail", port));
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);
    const auto after = exchange(port, buildRequest("GET", "/", port));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->status, 200);
}

TEST_F(HttpServerTest, IdleAndSlowConnectionsAreClosed)
{
    HttpLimits limits;
    limits.idleTimeoutMs = 150;
    limits.requestTimeoutMs = 300;
    start(limits);
    HttpTestConnection idle(port);
    EXPECT_TRUE(idle.waitClosed(3000));

    // A request trickling in never completes: dropped at the request deadline.
    HttpTestConnection slow(port);
    slow.send("GET / HTTP/1.1\r\n");
    // A header line goes out every 50 ms for up to 20 rounds, about 1 s, well past the 300 ms
    // request timeout; the loop stops early once the server has closed.
    for (int i = 0; i < 20 && slow.isConnected(); ++i) {
        slow.send("X-Slow: a\r\n");
        QCoro::waitFor(QCoro::sleepFor(50ms));
    }
    EXPECT_TRUE(slow.waitClosed(3000));
    EXPECT_EQ(seen.calls, 0);
}

TEST_F(HttpServerTest, FullServerPushesOutAQuietConnectionForANewOne)
{
    HttpLimits limits;
    limits.maxConnections = 4;
    start(limits);
    std::vector<std::unique_ptr<HttpTestConnection>> idle;
    // Ten connections open and send nothing, more than the cap of 4.
    for (int i = 0; i < 10; ++i) {
        idle.push_back(std::make_unique<HttpTestConnection>(port));
        QCoro::waitFor(QCoro::sleepFor(5ms));
    }
    // A real request still gets 200, so the full server made room for it.
    const auto answer = exchange(port, buildRequest("GET", "/", port));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_LE(server->connectionCount(), 4);
}

// Blocking loopback sockets for clients on threads of their own, as outside programs would be.
int connectBlocking(quint16 port, int timeoutSeconds = 5)
{
    // Send and receive time out after timeoutSeconds; a failed connect gives -1.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval timeout{timeoutSeconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One request on a fresh connection; the status, or 0 for a reset, a close or a timeout.
int blockingExchange(quint16 port, const QByteArray& request, int timeoutSeconds)
{
    const int fd = connectBlocking(port, timeoutSeconds);
    if (fd < 0)
        return 0;
    QByteArray received;
    int status = 0;
    if (::send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL)
        == request.size()) {
        char chunk[4096];
        while (true) {
            // takeAnswer works on a copy, so received keeps every byte until a whole answer
            // parses.
            QByteArray copy = received;
            if (const auto answer = takeAnswer(copy)) {
                status = answer->status;
                break;
            }
            const ssize_t got = ::recv(fd, chunk, sizeof chunk, 0);
            // Zero means the peer closed and a negative value means an error or timeout; both
            // leave status at 0.
            if (got <= 0)
                break;
            received.append(chunk, got);
        }
    }
    ::close(fd);
    return status;
}

TEST_F(HttpServerTest, ConnectionFloodLetsEveryRealRequestThrough)
{
    HttpLimits limits;
    limits.maxConnections = 16;
    start(limits);
    std::atomic<bool> stop = false;
    std::atomic<bool> done = false;
    std::atomic<int> floodConnections = 0;
    std::thread flood([&] {
        std::deque<int> open;
        // The flood stops when told to or after 20000 connections.
        while (!stop && floodConnections < 20000) {
            const int fd = connectBlocking(port);
            if (fd >= 0) {
                open.push_back(fd);
                ++floodConnections;
            }
            // At most 65 flood connections stay open; the oldest is closed first.
            if (open.size() > 64) {
                ::close(open.front());
                open.pop_front();
            }
        }
        for (int fd : open)
            ::close(fd);
    });
    std::vector<int> statuses;
    std::thread real([&] {
        const QByteArray request = buildRequest("GET", "/", port);
        // While the flood fills the listen queue the kernel drops the last step of a handshake
        // and the client's TCP resends it after 1, 2, 4 s...: on a busy machine the answer comes
        // later than 5 s, but it comes. Lost means reset or closed, not slow.
        for (int i = 0; i < 100; ++i)
            statuses.push_back(blockingExchange(port, request, 30));
        done = true;
    });
    QDeadlineTimer deadline(120000);
    // This thread runs the event loop the server needs while the client threads work, for up to
    // 120 s.
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    stop = true;
    while (!done) // the client threads end by their own timeouts
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    real.join();
    flood.join();
    EXPECT_GT(floodConnections, 200);
    // Each of the 100 real requests got 200 despite the flood.
    EXPECT_EQ(statuses, std::vector<int>(100, 200));
    EXPECT_LE(server->connectionCount(), 16);
}

TEST_F(HttpServerTest, ClientLeavingOrServerClosingMidAnswerIsHarmless)
{
    start();
    {
        HttpTestConnection leaving(port);
        leaving.send(buildRequest("GET", "/slow", port));
        QCoro::waitFor(QCoro::sleepFor(50ms));
    } // gone while its answer is pending
    HttpTestConnection dropped(port);
    dropped.send(buildRequest("GET", "/slow", port));
    QCoro::waitFor(QCoro::sleepFor(50ms));
    // The server closes while the /slow answer is still pending.
    server->close();
    EXPECT_TRUE(dropped.waitClosed());
    QCoro::waitFor(QCoro::sleepFor(300ms)); // the pending answers resume and find no connection
    // Both handlers ran to their end without a connection to answer on.
    EXPECT_EQ(seen.calls, 2);
}

} // namespace
