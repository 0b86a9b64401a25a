#include "features/zorrel/http_server.h"

#include "support/http_test_client.h"
#include "support/test_support.h"

#include <QCoroTimer>
#include <QHostAddress>

#include <gtest/gtest.h>

#include <chrono>

using namespace quorin;
using namespace quorin::test;
using namespace std::chrono_literals;

namespace {

// Echoes what the server parsed, so the tests see the request as the handler saw it.
struct Seen
{
    int calls = 0;
    HttpRequest last;
};

class HttpServerTest : public ::testing::Test
{
protected:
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
                response.body = "size=" + QByteArray::number(request.body.size())
                    + (request.bodyTooLarge ? " tooLarge" : "");
            },
            limits);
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
    EXPECT_EQ(head->header("content-length"), "6");
    EXPECT_EQ(get->body, "size=0"); // the HEAD answer left no stray bytes in front of it
}

TEST_F(HttpServerTest, BodyLimitByLengthAndWhenChunked)
{
    start();
    const QByteArray atLimit(65536, 'a');
    const auto exact = exchange(port, buildRequest("POST", "/", port, {}, atLimit));
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->body, "size=65536");

    // Over the limit: answered from the headers alone, the body is never sent, and the connection
    // closes after the answer.
    HttpTestConnection over(port);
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

    auto chunked = [](const QList<int>& sizes) {
        QByteArray out = "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
        for (int size : sizes)
            out += QByteArray::number(size, 16) + "\r\n" + QByteArray(size, 'c') + "\r\n";
        return out + "0\r\n\r\n";
    };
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
    for (int i = 0; i < 9; ++i)
        manyHeaders += "X-" + QByteArray::number(i) + ": v\r\n";
    // One header over the limit, the last one: it is counted only once the headers end.
    QByteArray oneTooMany = "GET / HTTP/1.1\r\nHost: x\r\n";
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
    for (const auto& c : cases) {
        HttpTestConnection connection(port);
        connection.send(c.request);
        const auto answer = connection.next();
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->status, c.status) << c.name;
        EXPECT_EQ(answer->header("x-error-header"), "yes") << c.name;
        EXPECT_TRUE(connection.waitClosed()) << c.name;
    }
    EXPECT_EQ(seen.calls, 0);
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
    for (int i = 0; i < 10; ++i) {
        idle.push_back(std::make_unique<HttpTestConnection>(port));
        QCoro::waitFor(QCoro::sleepFor(5ms));
    }
    const auto answer = exchange(port, buildRequest("GET", "/", port));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_LE(server->connectionCount(), 4);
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
    server->close();
    EXPECT_TRUE(dropped.waitClosed());
    QCoro::waitFor(QCoro::sleepFor(300ms)); // the pending answers resume and find no connection
    EXPECT_EQ(seen.calls, 2);
}

} // namespace
