/*
 * Drives the zorrel HTTP service end to end over loopback connections and checks the security
 * helpers it relies on. The fixture starts a ZorrelService on a free port, over an in-memory
 * vault, a manual clock and an unlock throttle. The helpers send requests that carry the page
 * token and, when given, a session header. The tests cover routing by Host, method and path, the
 * headers on every answer, the token, origin and session checks, throttled unlocks, session
 * expiry, entry validation and the body limit. They also cover start, stop and auto-start. Two
 * standalone tests check the list JSON writer and the site URL rule.
 */
#include "features/zorrel/zorrel_service.h"
#include "features/zorrel/zorrel_security.h"

#include "support/await_result.h"
#include "support/http_test_client.h"
#include "support/in_memory_zorrel_vault.h"

#include "core/crypto/crypto_service.h"
#include "core/crypto/key_manager.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/memory_secret_store.h"
#include "core/platform/settings_preferences_store.h"
#include "state/prefs_controller.h"

#include <QCoroTimer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

using namespace quorin;
using namespace quorin::test;
using namespace std::chrono_literals;

namespace {

// Password the test key file is created with; openSession and the successful unlock cases send it,
// any other text counts as a wrong guess.
const QString zorrelPassword = QStringLiteral("correct horse battery");

// Expected names and order of the leading headers, compared as lowercase bytes.
const QList<QByteArray> securityHeaderNames{
    "content-security-policy", "x-content-type-options",       "referrer-policy",
    "cache-control",           "x-frame-options",              "cross-origin-resource-policy",
    "cross-origin-opener-policy"};

// Every answer, whatever its status, starts with the security headers in their order.
void expectSecurityHeaders(const HttpAnswer& answer, const std::string& what)
{
    // Only the first seven names are compared, so an answer may carry further headers such as
    // content-type or location after them.
    const QList<QByteArray> names = answer.headerNames();
    ASSERT_GE(names.size(), securityHeaderNames.size()) << what;
    EXPECT_EQ(names.mid(0, securityHeaderNames.size()), securityHeaderNames) << what;
    EXPECT_EQ(answer.header("content-security-policy"),
              "default-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'self'; "
              "object-src 'none'")
        << what;
    EXPECT_EQ(answer.header("x-frame-options"), "DENY") << what;
    EXPECT_EQ(answer.header("cache-control"), "no-store") << what;
}

// Used only on answers the test expects to carry a JSON body.
Json bodyJson(const HttpAnswer& answer)
{
    return Json::parse(answer.body.toStdString());
}

using Headers = QList<QPair<QByteArray, QByteArray>>;

// Members are built in declaration order: keyFile before vault, which is built from
// keyFile->dataKey, and clock before throttle, which holds it. Reordering the fields would read
// them before they exist.
class ZorrelServiceTest : public ::testing::Test
{
protected:
    ZorrelServiceTest()
        : keyFile(std::make_shared<TestKeyFile>(TestKeyFile::create(zorrelPassword))),
          throttle(clock), vault(keyFile->dataKey)
    {
    }

    void SetUp() override { makeService(); }

    // Drops any running service before building the next one, so the old listener closes first.
    // Port 0 lets the system pick a free port, which is read back after start. The clock and
    // throttle are shared across rebuilds, so back-off state survives a makeService call. Without
    // an unlocker argument, the key-file unlocker counts each derivation in unlockCalls.
    void makeService(ZorrelApi::Unlocker unlocker = {})
    {
        service.reset();
        ZorrelService::Options options;
        options.port = 0;
        options.unlocker = unlocker ? std::move(unlocker) : keyFileUnlocker(keyFile, unlockCalls);
        options.clock = &clock;
        options.throttle = &throttle;
        service = std::make_unique<ZorrelService>(vault, std::move(options));
        ASSERT_TRUE(awaitResult(service->start()));
        port = service->port();
    }

    [[nodiscard]] QByteArray host() const { return "127.0.0.1:" + QByteArray::number(port); }
    // Assumes the service is running; a stopped service has no token to read.
    [[nodiscard]] QByteArray token() const { return service->token().value().toLatin1(); }

    // Every call carries the current page token; the session header and any extra headers follow
    // it in that order. A failed exchange is recorded as a test failure and yields a default
    // HttpAnswer, so the caller's status checks also fail instead of crashing.
    HttpAnswer call(const QByteArray& method, const QByteArray& path,
                    const std::optional<QByteArray>& body = std::nullopt,
                    const std::optional<QByteArray>& session = std::nullopt, Headers extra = {})
    {
        Headers headers{{"x-zorrel-token", token()}};
        if (session)
            headers.append({"x-zorrel-session", *session});
        headers.append(extra);
        auto answer = exchange(port, buildRequest(method, path, port, headers, body));
        EXPECT_TRUE(answer) << method.constData() << ' ' << path.constData();
        return answer.value_or(HttpAnswer{});
    }

    HttpAnswer unlock(const QString& password)
    {
        Json body{{"password", password.toStdString()}};
        return call("POST", "/api/unlock", QByteArray::fromStdString(body.dump()));
    }

    // Unlocks with the right password and returns the session id from the answer's "session"
    // field.
    QByteArray openSession()
    {
        const HttpAnswer answer = unlock(zorrelPassword);
        EXPECT_EQ(answer.status, 200);
        return QByteArray::fromStdString(bodyJson(answer).at("session").get<std::string>());
    }

    // Writes straight into the in-memory vault, bypassing the API. The category is matched by
    // exact name, so "zorrel" and "ZORREL" become two categories. A new category is appended when
    // none matches. Returns the id the new PasswordEntry generated.
    QString addEntry(const QString& title, const QString& categoryName, const QString& password)
    {
        QString categoryId;
        for (const MemoCategory& c : std::as_const(vault.vault.categories))
            if (c.name == categoryName)
                categoryId = c.id;
        if (categoryId.isEmpty()) {
            vault.vault.categories.append(MemoCategory(categoryName));
            categoryId = vault.vault.categories.last().id;
        }
        PasswordEntryOptions options;
        options.userId = QStringLiteral("me");
        options.url = QStringLiteral("https://example.com");
        options.categoryId = categoryId;
        vault.vault.passwords.append(PasswordEntry(title, QStringLiteral("note"), password, options));
        return vault.vault.passwords.last().id;
    }

    std::shared_ptr<TestKeyFile> keyFile;
    ManualClock clock;
    UnlockThrottle throttle;
    InMemoryZorrelVault vault;
    // Held by shared pointer so the unlocker closure can bump the same counter that the tests
    // read, even after makeService rebuilds the service.
    std::shared_ptr<int> unlockCalls = std::make_shared<int>(0);
    std::unique_ptr<ZorrelService> service;
    quint16 port = 0;
};

// Each case checks status, the leading security headers and content-type. Only lowercase
// "localhost" or the default host with the service's own port passes the Host check. Capitals,
// "[::1]", a missing port, another port, a repeated Host, no Host at all or an absolute-form
// target get 403. OPTIONS is refused outright, while wrong methods or paths on a valid host get
// 404.
TEST_F(ZorrelServiceTest, RoutesByHostMethodAndPath)
{
    const QByteArray p = QByteArray::number(port);
    const struct
    {
        const char* name;
        QByteArray request;
        int status;
        QByteArray contentType;
    } cases[] = {
        {"ping", buildRequest("GET", "/ping", port), 200, "application/json"},
        {"root on localhost", buildRequest("GET", "/", port, {{"Host", "localhost:" + p}}), 302, {}},
        {"page", buildRequest("GET", "/zorrel", port), 200, "text/html; charset=utf-8"},
        {"page with query", buildRequest("GET", "/zorrel?x=1", port), 200, "text/html; charset=utf-8"},
        {"script", buildRequest("GET", "/zorrel/app.js", port), 200, "application/javascript"},
        {"style", buildRequest("GET", "/zorrel/style.css", port), 200, "text/css"},
        {"host without port", buildRequest("GET", "/", port, {{"Host", "localhost"}}), 403, {}},
        {"loopback by another name", buildRequest("GET", "/", port, {{"Host", "[::1]:" + p}}), 403, {}},
        {"host in capitals", buildRequest("GET", "/", port, {{"Host", "LOCALHOST:" + p}}), 403, {}},
        {"other port", buildRequest("GET", "/", port, {{"Host", "127.0.0.1:1"}}), 403, {}},
        {"two hosts", buildRequest("GET", "/ping", port, {{"Host", host()}, {"Host", host()}}), 403, {}},
        {"no host", "GET /ping HTTP/1.0\r\n\r\n", 403, {}},
        {"absolute-form target", "GET http://" + host() + "/ping HTTP/1.1\r\nHost: " + host() + "\r\n\r\n", 403, {}},
        {"options", buildRequest("OPTIONS", "/ping", port), 403, {}},
        {"options on the api", buildRequest("OPTIONS", "/api/entries", port), 403, {}},
        {"head on the page", buildRequest("HEAD", "/zorrel", port), 404, {}},
        {"post on the page", buildRequest("POST", "/zorrel", port, {}, QByteArray()), 404, {}},
        {"trailing slash", buildRequest("GET", "/zorrel/", port), 404, {}},
        {"unknown path", buildRequest("GET", "/nothing", port), 404, {}},
    };
    for (const auto& c : cases) {
        // HEAD answers have no body, so the exchange is told which kind of request it is in order
        // to read the reply correctly.
        const bool head = c.request.startsWith("HEAD");
        const auto answer = exchange(port, c.request, 10000, head);
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->status, c.status) << c.name;
        expectSecurityHeaders(*answer, c.name);
        EXPECT_EQ(answer->header("content-type").value_or(QByteArray()), c.contentType) << c.name;
        if (c.status == 302) {
            EXPECT_EQ(answer->header("location"), "/zorrel");
        }
        // Redirects and errors carry no body at all; only the 200 cases may have one.
        if (c.status >= 300) {
            EXPECT_TRUE(answer->body.isEmpty()) << c.name;
        }
    }
    // A query string does not change the ping route, and the body is a fixed compact JSON object.
    const auto ping = exchange(port, buildRequest("GET", "/ping?probe=1", port));
    ASSERT_TRUE(ping);
    EXPECT_EQ(ping->body, R"({"app":"quorin","service":"zorrel"})");
}

TEST_F(ZorrelServiceTest, PageTokenIsFreshAtEveryStart)
{
    // Extracts the token from the page's meta content attribute. The %TOKEN% check proves the
    // placeholder was replaced rather than left in the page.
    auto pageToken = [this] {
        const auto page = exchange(port, buildRequest("GET", "/zorrel", port));
        EXPECT_TRUE(page && !page->body.contains("%TOKEN%"));
        static const QRegularExpression tokenPattern(QStringLiteral("content=\"([A-Za-z0-9]{43})\""));
        return tokenPattern.match(QString::fromUtf8(page ? page->body : QByteArray())).captured(1);
    };
    const QString first = pageToken();
    EXPECT_EQ(first.size(), 43);
    // Two fetches give the same token, and it matches the one the service reports, so the page and
    // API checks agree.
    EXPECT_EQ(pageToken(), first);
    EXPECT_EQ(first, *service->token());

    EXPECT_TRUE(awaitResult(service->start())); // already running: same token
    EXPECT_EQ(pageToken(), first);

    // Opened before the stop so the last line can show that a session from an earlier run is
    // refused after restart.
    const QByteArray session = openSession();
    awaitResult(service->stop());
    EXPECT_FALSE(service->isRunning());
    EXPECT_EQ(service->sessions().count(), 0);
    // After stop the port no longer answers; the one-second timeout keeps this check short.
    EXPECT_FALSE(exchange(port, buildRequest("GET", "/ping", port), 1000)); // nothing listens

    ASSERT_TRUE(awaitResult(service->start()));
    // The restarted listener may get a different free port, so the fixture's port is refreshed
    // before more requests.
    port = service->port();
    const QString second = pageToken();
    EXPECT_EQ(second.size(), 43);
    EXPECT_NE(second, first);
    EXPECT_EQ(call("POST", "/api/keepalive", std::nullopt, session).status, 401);
}

TEST_F(ZorrelServiceTest, TokensAreUniformOverTheAlphabet)
{
    // 62 symbols over 43 x 2000 draws: each should appear about 1387 times. A modulo bias or a
    // missing symbol would push a count far outside this band.
    QHash<QChar, int> counts;
    for (int i = 0; i < 2000; ++i) {
        // Each draw must be exactly 43 characters; the tally below then checks that all 62 ASCII
        // letters and digits occur and stay inside the band.
        const QString token = ZorrelSecurity::newToken();
        ASSERT_EQ(token.size(), 43);
        for (QChar c : token)
            ++counts[c];
    }
    EXPECT_EQ(counts.size(), 62);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        EXPECT_TRUE(it.key().isLetterOrNumber() && it.key().unicode() < 128);
        EXPECT_GT(it.value(), 1150) << QString(it.key()).toStdString();
        EXPECT_LT(it.value(), 1650) << QString(it.key()).toStdString();
    }
}

TEST_F(ZorrelServiceTest, StartBindsOnceAndReportsATakenPort)
{
    awaitResult(service->stop());
    // Two starts at once: one server, both report running.
    auto both = [this]() -> QCoro::Task<std::pair<bool, bool>> {
        auto a = service->start();
        auto b = service->start();
        const bool first = co_await std::move(a);
        const bool second = co_await std::move(b);
        co_return std::pair{first, second};
    };
    const auto [first, second] = awaitResult(both());
    EXPECT_TRUE(first && second);
    EXPECT_TRUE(service->isRunning());
    awaitResult(service->stop());

    // Holds a loopback port so a service configured for that exact port cannot bind it. start then
    // returns false and no token is issued.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, 0));
    ZorrelService::Options options;
    options.port = squatter.serverPort();
    options.unlocker = keyFileUnlocker(keyFile);
    ZorrelService blocked(vault, std::move(options));
    EXPECT_FALSE(awaitResult(blocked.start()));
    EXPECT_FALSE(blocked.isRunning());
    EXPECT_FALSE(blocked.token());

    // A missing asset folder is an error that start throws, unlike a taken port, which it reports
    // as false.
    ZorrelService::Options noAssets;
    noAssets.port = 0;
    noAssets.assetFolder = QStringLiteral("/nonexistent");
    ZorrelService broken(vault, std::move(noAssets));
    EXPECT_THROW(awaitResult(broken.start()), std::runtime_error);
    EXPECT_FALSE(broken.isRunning());
    // autoStartIfEnabled must not let the same asset error escape.
    awaitResult(broken.autoStartIfEnabled()); // silent, whatever the preference says
}

TEST_F(ZorrelServiceTest, AutoStartFollowsTheStoredPreference)
{
    QTemporaryDir folder;
    auto settings = std::make_shared<SettingsPreferencesStore>(folder.filePath(QStringLiteral("quorin.conf")));
    auto memory = std::make_shared<MemoryPreferencesStore>();
    const QString key = QString::fromLatin1(PrefsController::zorrelAutoStartKey);
    // Builds a service over the given preference store. Each candidate is destroyed at the end of
    // its loop turn, which stops it before the next case.
    auto serviceOver = [this](std::shared_ptr<PreferencesStore> store, quint16 port = 0) {
        ZorrelService::Options options;
        options.port = port;
        options.unlocker = keyFileUnlocker(keyFile);
        options.preferences = std::move(store);
        return std::make_unique<ZorrelService>(vault, std::move(options));
    };
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        std::shared_ptr<PreferencesStore> store;
        bool starts;
    } cases[] = {
        {"absent", [] {}, settings, false},
        {"stored false", [&] { settings->setValue(key, false); }, settings, false},
        {"stored true", [&] { settings->setValue(key, true); }, settings, true},
        {"not a bool", [&] { memory->setValue(key, QStringLiteral("yes")); }, memory, false},
        {"unreadable", [&] { memory->setValue(key, true); memory->setFailReads(true); }, memory, false},
    };
    // Cases run in order over shared stores, so each arrange builds on the previous one. "stored
    // true" overwrites the earlier false in the settings file. In the memory store, a string value
    // or a failing read both count as not enabled, even when true is stored.
    for (const auto& c : cases) {
        c.arrange();
        const auto candidate = serviceOver(c.store);
        awaitResult(candidate->autoStartIfEnabled());
        EXPECT_EQ(candidate->isRunning(), c.starts) << c.name;
    }

    // Set, but the port is taken: silent, not running.
    QTcpServer squatter;
    ASSERT_TRUE(squatter.listen(QHostAddress::LocalHost, 0));
    // The settings store still holds true from the "stored true" case, so auto-start does try to
    // bind here and must swallow the failure.
    const auto blocked = serviceOver(settings, squatter.serverPort());
    EXPECT_NO_THROW(awaitResult(blocked->autoStartIfEnabled()));
    EXPECT_FALSE(blocked->isRunning());
}

// For every route, including unknown ones, a missing, altered or 42-character token gives 403
// before any routing. With the right token, no or an unknown session gives 401 "locked". A valid
// session with a foreign, "null", https or wrong-port Origin, or with Sec-Fetch-Site other than
// same-origin, gives 403.
TEST_F(ZorrelServiceTest, ApiNeedsTokenAllowedOriginAndSession)
{
    const QByteArray session = openSession();
    // A real entry id, so the per-entry routes below address an existing record.
    const QByteArray id = addEntry(QStringLiteral("t"), QStringLiteral("zorrel"), QStringLiteral("pw")).toLatin1();
    const QByteArray entryJson = R"({"title":"t","url":"https://a.example","userId":"u","note":""})";
    const struct
    {
        QByteArray method;
        QByteArray path;
        std::optional<QByteArray> body;
        int withSession;
    } routes[] = {
        {"POST", "/api/lock", std::nullopt, 200},
        {"POST", "/api/keepalive", std::nullopt, 200},
        {"GET", "/api/entries", std::nullopt, 200},
        {"POST", "/api/entries", entryJson, 200},
        {"POST", "/api/entries/" + id + "/password", std::nullopt, 200},
        {"PUT", "/api/entries/" + id, entryJson, 200},
        {"DELETE", "/api/entries/" + id, std::nullopt, 200},
        {"GET", "/api/entries/" + id, std::nullopt, 404},
        {"PUT", "/api/entries/" + id + "/password", entryJson, 404},
        {"GET", "/api/other", std::nullopt, 404},
    };
    QByteArray wrongToken = token();
    // Changes only the first character, so the wrong token has the right length and differs in one
    // position.
    wrongToken[0] = wrongToken[0] == 'A' ? 'B' : 'A';
    const QByteArray p = QByteArray::number(port);
    for (const auto& r : routes) {
        const std::string what = (r.method + ' ' + r.path).toStdString();
        auto send = [&](Headers headers) {
            auto answer = exchange(port, buildRequest(r.method, r.path, port, headers, r.body));
            EXPECT_TRUE(answer) << what;
            if (answer)
                expectSecurityHeaders(*answer, what);
            return answer.value_or(HttpAnswer{});
        };
        EXPECT_EQ(send({}).status, 403) << what << " without token";
        EXPECT_EQ(send({{"x-zorrel-token", wrongToken}}).status, 403) << what << " wrong token";
        // The right token cut to 42 characters must not match.
        EXPECT_EQ(send({{"x-zorrel-token", token().left(42)}}).status, 403) << what << " short token";
        const HttpAnswer noSession = send({{"x-zorrel-token", token()}});
        EXPECT_EQ(noSession.status, 401) << what;
        EXPECT_EQ(noSession.body, R"({"error":"locked"})") << what;
        EXPECT_EQ(send({{"x-zorrel-token", token()}, {"x-zorrel-session", "nope"}}).status, 401) << what;
        for (const QByteArray& origin : {QByteArray("http://evil.example"), QByteArray("null"),
                                        QByteArray("https://127.0.0.1:") + p,
                                        QByteArray("http://127.0.0.1:1")})
            EXPECT_EQ(send({{"x-zorrel-token", token()}, {"x-zorrel-session", session}, {"Origin", origin}}).status, 403)
                << what << ' ' << origin.constData();
        for (const QByteArray& site : {QByteArray("cross-site"), QByteArray("same-site")})
            EXPECT_EQ(send({{"x-zorrel-token", token()}, {"x-zorrel-session", session}, {"Sec-Fetch-Site", site}}).status, 403)
                << what << ' ' << site.constData();
    }
    // With the session (and the page's own origin) every route answers; lock goes last.
    for (std::size_t i = 1; i <= std::size(routes); ++i) {
        const auto& r = routes[i % std::size(routes)];
        const HttpAnswer answer = call(r.method, r.path, r.body, session,
                                       {{"Origin", "http://localhost:" + p}, {"Sec-Fetch-Site", "same-origin"}});
        EXPECT_EQ(answer.status, r.withSession) << (r.method + ' ' + r.path).toStdString();
    }
    // The lock in the loop ended the session, so even a plain list call is now refused.
    EXPECT_EQ(call("GET", "/api/entries", std::nullopt, session).status, 401); // locked
}

TEST_F(ZorrelServiceTest, WrongPasswordsBackOffAndASuccessResetsTheSharedThrottle)
{
    // The first four wrong guesses get 401 with no wait set.
    for (int i = 1; i <= 4; ++i) {
        const HttpAnswer answer = unlock(QStringLiteral("wrong"));
        EXPECT_EQ(answer.status, 401);
        EXPECT_EQ(answer.body, R"({"retryAfter":null})") << i;
    }
    // The fifth failure starts a 10-second back-off.
    const HttpAnswer fifth = unlock(QStringLiteral("wrong"));
    EXPECT_EQ(fifth.status, 401);
    EXPECT_EQ(fifth.body, R"({"retryAfter":11})"); // 10 s left: whole seconds plus one
    const int checked = *unlockCalls;
    EXPECT_EQ(checked, 5);

    // Five seconds into the wait, even the right password is refused with 429 and 5 s + 1 = 6, and
    // the unlocker is not run. Six more seconds makes 11 s, past the 10 s wait, so the unlock
    // proceeds.
    clock.advance(5s);
    const HttpAnswer waiting = unlock(zorrelPassword);
    EXPECT_EQ(waiting.status, 429);
    EXPECT_EQ(waiting.body, R"({"retryAfter":6})");
    EXPECT_EQ(*unlockCalls, checked); // not even tried
    EXPECT_EQ(throttle.failures(), 5);

    clock.advance(6s);
    EXPECT_EQ(unlock(zorrelPassword).status, 200);
    // The success resets the throttle the service shares with the rest of the app.
    EXPECT_EQ(throttle.failures(), 0); // the unlock screen's back-off is cleared too

    // An empty password or an absent body is a failure without a derivation.
    const int before = *unlockCalls;
    // These four bodies each count as a failure without running the unlocker, which brings the
    // counter from 0 to 4. That stays below five, so none of them meets a back-off and all get
    // 401.
    for (const std::optional<QByteArray>& body :
         {std::optional<QByteArray>(R"({"password":""})"), std::optional<QByteArray>(R"({"password":7})"),
          std::optional<QByteArray>("not json"), std::optional<QByteArray>()}) {
        const HttpAnswer answer = call("POST", "/api/unlock", body);
        EXPECT_EQ(answer.status, 401);
    }
    EXPECT_EQ(*unlockCalls, before);
    EXPECT_EQ(throttle.failures(), 4);
}

TEST_F(ZorrelServiceTest, ParallelWrongUnlocksCannotPassTheBackOff)
{
    // Fifty identical wrong unlocks are opened before any answer is awaited, so they race inside
    // the service.
    auto burst = [this]() -> QCoro::Task<std::vector<int>> {
        std::vector<QCoro::Task<std::optional<HttpAnswer>>> pending;
        const QByteArray request = buildRequest("POST", "/api/unlock", port, {{"x-zorrel-token", token()}},
                                                QByteArray(R"({"password":"guess"})"));
        for (int i = 0; i < 50; ++i)
            pending.push_back(exchangeAsync(port, request));
        std::vector<int> statuses;
        for (auto& task : pending) {
            const auto answer = co_await std::move(task);
            statuses.push_back(answer ? answer->status : 0);
        }
        co_return statuses;
    };
    for (int wave = 0; wave < 3; ++wave) {
        // Every answer must be 401 or 429; a lost connection gives 0 and fails the check.
        for (int status : awaitResult(burst()))
            EXPECT_TRUE(status == 401 || status == 429) << status;
    }
    // Four failures without a wait, the fifth sets the wait: no more guesses than that got in.
    EXPECT_LE(*unlockCalls, 5);
    // Each guess that reached the unlocker was counted by the throttle exactly once.
    EXPECT_EQ(throttle.failures(), *unlockCalls);
}

TEST_F(ZorrelServiceTest, SessionsExpireOnTheMonotonicClock)
{
    const QByteArray session = openSession();
    // Each request 299 s after the last one keeps the session alive and restarts its idle time. A
    // 301 s gap ends it, so the idle limit lies between those two values. The expired session is
    // removed, not just refused.
    clock.advance(299s);
    EXPECT_EQ(call("POST", "/api/keepalive", std::nullopt, session).status, 200);
    clock.advance(299s);
    EXPECT_EQ(call("GET", "/api/entries", std::nullopt, session).status, 200);
    clock.advance(301s);
    const HttpAnswer expired = call("GET", "/api/entries", std::nullopt, session);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(expired.body, R"({"error":"locked"})");
    EXPECT_EQ(service->sessions().count(), 0);

    // Never presented again: the sweep drops it all the same.
    openSession();
    openSession();
    clock.advance(150s);
    const QByteArray fresh = openSession();
    clock.advance(151s);
    service->sessions().sweepExpired();
    EXPECT_EQ(service->sessions().count(), 1);
    EXPECT_EQ(call("POST", "/api/keepalive", std::nullopt, fresh).status, 200);

    // Lock ends that session at once; a later keepalive with it is 401.
    EXPECT_EQ(call("POST", "/api/lock", std::nullopt, fresh).status, 200);
    EXPECT_EQ(call("POST", "/api/keepalive", std::nullopt, fresh).status, 401);
}

TEST_F(ZorrelServiceTest, SessionsOfAnEarlierVaultEnd)
{
    const QByteArray session = openSession();
    // The app unlocked under its own key: the session's key still opens the same vault.
    vault.openKey = keyFile->dataKey;
    EXPECT_EQ(call("GET", "/api/entries", std::nullopt, session).status, 200);
    // Reset and set up anew: a different key is open now.
    vault.openKey = CryptoService::instance().newDataKey();
    EXPECT_EQ(call("GET", "/api/entries", std::nullopt, session).status, 401);
    EXPECT_EQ(service->sessions().count(), 0);

    // With no key open on the app side, a new unlock works again.
    vault.openKey.reset();
    const QByteArray again = openSession();
    service->destroyAllSessions(); // a factory reset or a password change
    EXPECT_EQ(call("GET", "/api/entries", std::nullopt, again).status, 401);
}

TEST_F(ZorrelServiceTest, UnlockThatEndsAfterStopMakesNoSessionAndOnlyOneRunsAtATime)
{
    // The unlocker sleeps 300 ms before handing back the key, so a derivation can be caught while
    // in flight.
    auto slowKey = std::make_shared<std::optional<SecretKey>>(keyFile->dataKey);
    makeService([slowKey](QString) -> QCoro::Task<SecretKey> {
        co_await QCoro::sleepFor(300ms);
        co_return slowKey->value();
    });
    const QByteArray request = buildRequest("POST", "/api/unlock", port, {{"x-zorrel-token", token()}},
                                            QByteArray(R"({"password":"any"})"));
    // The second request starts 100 ms into the first one's 300 ms derivation. It is refused with
    // 429 while the first finishes with 200, so one session exists.
    auto run = [&]() -> QCoro::Task<std::pair<int, int>> {
        auto first = exchangeAsync(port, request);
        co_await QCoro::sleepFor(100ms);
        const auto second = co_await exchangeAsync(port, request);
        const auto firstAnswer = co_await std::move(first);
        co_return std::pair{firstAnswer ? firstAnswer->status : 0, second ? second->status : 0};
    };
    const auto [first, second] = awaitResult(run());
    EXPECT_EQ(first, 200);
    EXPECT_EQ(second, 429);
    EXPECT_EQ(service->sessions().count(), 1);

    // The stop comes 100 ms into a derivation, and the 400 ms sleep lets that derivation finish
    // afterwards. Its result must not create a session, neither right away nor after the next
    // start.
    auto stopMidway = [&]() -> QCoro::Task<void> {
        auto pending = exchangeAsync(port, request, 2000);
        co_await QCoro::sleepFor(100ms);
        co_await service->stop();
        co_await std::move(pending);
        co_await QCoro::sleepFor(400ms); // the derivation ends after the stop
    };
    awaitResult(stopMidway());
    EXPECT_EQ(service->sessions().count(), 0);
    ASSERT_TRUE(awaitResult(service->start()));
    EXPECT_EQ(service->sessions().count(), 0);
}

TEST_F(ZorrelServiceTest, EntriesListCreateReadUpdateDelete)
{
    const QByteArray session = openSession();
    auto post = [&](const Json& body) {
        return call("POST", "/api/entries", QByteArray::fromStdString(body.dump()), session);
    };
    auto listed = [&] {
        const Json list = bodyJson(call("GET", "/api/entries", std::nullopt, session)).at("entries");
        QStringList titles;
        for (const Json& entry : list)
            titles.append(QString::fromStdString(entry.at("title").get<std::string>()));
        return titles;
    };

    // Each of these is 400 and stores nothing. The cases are: a URL without a scheme, one with a
    // fragment, an ftp URL, a blank title, a numeric title, a JSON array body and a body with an
    // invalid UTF-8 byte.
    EXPECT_EQ(post({{"title", "a"}, {"url", "example.com"}, {"userId", "u"}, {"password", "p"}}).status, 400);
    EXPECT_EQ(post({{"title", "a"}, {"url", "https://x.example#frag"}, {"userId", "u"}, {"password", "p"}}).status, 400);
    EXPECT_EQ(post({{"title", "a"}, {"url", "ftp://x.example"}, {"userId", "u"}, {"password", "p"}}).status, 400);
    EXPECT_EQ(post({{"title", "  "}, {"url", "https://x.example"}, {"userId", "u"}, {"password", "p"}}).status, 400);
    EXPECT_EQ(post({{"title", 5}, {"url", "https://x.example"}, {"userId", "u"}, {"password", "p"}}).status, 400);
    EXPECT_EQ(call("POST", "/api/entries", QByteArray("[1,2]"), session).status, 400);
    EXPECT_EQ(call("POST", "/api/entries", QByteArray("{\"title\":\"\xff\"}"), session).status, 400);
    EXPECT_TRUE(vault.vault.passwords.isEmpty());

    // A blank userId is stored but not listed.
    const HttpAnswer unlisted = post({{"title", "no user"}, {"url", " https://x.example "}, {"userId", ""}, {"password", "p"}});
    EXPECT_EQ(unlisted.status, 200);
    EXPECT_TRUE(listed().isEmpty());
    ASSERT_EQ(vault.vault.categories.size(), 1);
    EXPECT_EQ(vault.vault.categories[0].name, QStringLiteral("조렐"));

    // The title is stored trimmed. The answer lists exactly these seven keys in this order, with
    // hasPassword in place of the password, which must not appear anywhere in the body.
    const HttpAnswer created = post({{"title", " 은행 계정 "}, {"url", "https://bank.example/login"},
                                     {"userId", "me@example.com"}, {"password", "s3cret"}, {"note", "메모"}});
    ASSERT_EQ(created.status, 200);
    const Json entry = bodyJson(created).at("entry");
    std::vector<std::string> keys;
    for (const auto& item : entry.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "title", "url", "userId", "note", "hasPassword", "updatedAt"}));
    EXPECT_EQ(entry.at("title"), "은행 계정");
    EXPECT_EQ(entry.at("hasPassword"), true);
    EXPECT_FALSE(created.body.contains("s3cret"));
    const QByteArray id = QByteArray::fromStdString(entry.at("id").get<std::string>());
    EXPECT_EQ(listed(), QStringList{QStringLiteral("은행 계정")});

    // Only this POST route returns the stored password.
    const HttpAnswer password = call("POST", "/api/entries/" + id + "/password", std::nullopt, session);
    EXPECT_EQ(password.body, R"({"password":"s3cret"})");

    // No "password" key: the stored one stays.
    const QByteArray edit = R"({"title":"Bank","url":"https://bank.example","userId":"me","note":"n"})";
    // A PUT without a "password" key leaves the stored password unchanged.
    const HttpAnswer updated = call("PUT", "/api/entries/" + id, edit, session);
    ASSERT_EQ(updated.status, 200);
    EXPECT_EQ(bodyJson(updated).at("entry").at("title"), "Bank");
    EXPECT_EQ(vault.find(QString::fromLatin1(id))->password, QStringLiteral("s3cret"));
    // An empty password clears it, and the record leaves the list.
    const QByteArray clear = R"({"title":"Bank","url":"https://bank.example","userId":"me","note":"n","password":""})";
    // An empty password is stored as empty. That drops the record from the list and makes the
    // password route return an empty string.
    EXPECT_EQ(call("PUT", "/api/entries/" + id, clear, session).status, 200);
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(call("POST", "/api/entries/" + id + "/password", std::nullopt, session).body, R"({"password":""})");

    // An id in the right shape that no record has. PUT on it is 400, DELETE answers notFound and
    // the password route is 404.
    const QByteArray unknown = "00000000-0000-4000-8000-000000000000";
    EXPECT_EQ(call("PUT", "/api/entries/" + unknown, edit, session).status, 400);
    EXPECT_EQ(call("DELETE", "/api/entries/" + unknown, std::nullopt, session).body, R"({"error":"notFound"})");
    EXPECT_EQ(call("POST", "/api/entries/" + unknown + "/password", std::nullopt, session).status, 404);
    // An update goes through the same URL check as a create.
    EXPECT_EQ(call("PUT", "/api/entries/" + id, R"({"title":"Bank","url":"bank.example"})", session).status, 400);

    // Records of another category are reachable by id.
    const QByteArray other = addEntry(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("pw")).toLatin1();
    EXPECT_EQ(call("PUT", "/api/entries/" + other, edit, session).status, 200);
    EXPECT_EQ(vault.find(QString::fromLatin1(other))->title, QStringLiteral("Bank"));
    EXPECT_EQ(call("DELETE", "/api/entries/" + other, std::nullopt, session).body, R"({"ok":true})");
    EXPECT_EQ(vault.find(QString::fromLatin1(other)), nullptr);
    EXPECT_EQ(call("DELETE", "/api/entries/" + id, std::nullopt, session).status, 200);
}

TEST_F(ZorrelServiceTest, ListsEveryBrowserVaultCategoryLatestFirst)
{
    const QByteArray session = openSession();
    // The list takes entries from categories whose names differ from the default only in case or
    // surrounding spaces, not from "Work". It skips a password of only spaces and sorts by
    // updatedAt, newest first. "old" is moved two days back so that "new" comes first.
    addEntry(QStringLiteral("old"), QStringLiteral("ZORREL"), QStringLiteral("p"));
    vault.vault.passwords.last().updatedAt = QDateTime::currentDateTime().addDays(-2);
    addEntry(QStringLiteral("new"), QStringLiteral("  조렐 "), QStringLiteral("p"));
    addEntry(QStringLiteral("blank password"), QStringLiteral("zorrel"), QStringLiteral(" "));
    addEntry(QStringLiteral("elsewhere"), QStringLiteral("Work"), QStringLiteral("p"));
    const Json list = bodyJson(call("GET", "/api/entries", std::nullopt, session)).at("entries");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].at("title"), "new");
    EXPECT_EQ(list[1].at("title"), "old");
}

TEST_F(ZorrelServiceTest, BodyLimitIsExact)
{
    const QByteArray session = openSession();
    // Pads the note with 'n' so the whole body is exactly the requested size. 65536 bytes is
    // accepted and one byte more is 400 with nothing stored, so exactly one entry exists.
    auto bodyOfSize = [](qsizetype size) {
        QByteArray body = R"({"title":"t","url":"https://a.example","userId":"u","password":"p","note":")";
        const QByteArray tail = "\"}";
        body += QByteArray(size - body.size() - tail.size(), 'n');
        return body + tail;
    };
    EXPECT_EQ(call("POST", "/api/entries", bodyOfSize(65536), session).status, 200);
    EXPECT_EQ(call("POST", "/api/entries", bodyOfSize(65537), session).status, 400);
    EXPECT_EQ(vault.vault.passwords.size(), 1);
}

TEST_F(ZorrelServiceTest, VaultFailureIs500WithTheHeaders)
{
    const QByteArray session = openSession();
    // failNext fails a single vault call. The answer is 500 with the security headers and an empty
    // body, and the next call works again.
    vault.failNext = true;
    const HttpAnswer failed = call("GET", "/api/entries", std::nullopt, session);
    EXPECT_EQ(failed.status, 500);
    expectSecurityHeaders(failed, "500");
    EXPECT_TRUE(failed.body.isEmpty());
    EXPECT_EQ(call("GET", "/api/entries", std::nullopt, session).status, 200);

    // Locked app, a session key that no longer opens the vault file: the load fails.
    vault.dataKey = CryptoService::instance().newDataKey();
    EXPECT_EQ(call("GET", "/api/entries", std::nullopt, session).status, 500);
}

TEST_F(ZorrelServiceTest, UnlocksWithTheKeyFileThroughAKeyManagerOfItsOwn)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("keyfile.json"));
    // A separate KeyManager writes the key file for the password and returns the data key that the
    // vault is set to.
    KeyManager owner(CryptoService::instance(), std::make_shared<MemorySecretStore>(), path);
    vault.dataKey = awaitResult(owner.initialize(zorrelPassword));
    // The service's unlocker has its own KeyManager with an empty secret store. Its path provider
    // is a coroutine that yields the same file path.
    makeService(ZorrelService::keyManagerUnlocker(std::make_shared<MemorySecretStore>(), [path] {
        return [](QString p) -> QCoro::Task<QString> { co_return p; }(path);
    }));
    EXPECT_EQ(unlock(QStringLiteral("not it")).status, 401);
    const QByteArray session = openSession();
    EXPECT_EQ(call("GET", "/api/entries", std::nullopt, session).status, 200); // the key opens the vault
    // Once the key file is gone, the right password fails with 401, the same as a wrong guess.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(unlock(zorrelPassword).status, 401); // no key file: a failure like a wrong password
}

TEST(ZorrelApiTest, ListTextIsTheEntryObjectsCompactJson)
{
    PasswordEntryOptions options;
    // The tricky entry has quotes, a backslash, control characters, DEL, a closing script tag,
    // non-ASCII text with an emoji and a lone surrogate as its note. The fast writer must give the
    // same bytes as dumping the JSON object compactly, with invalid UTF-8 replaced.
    options.userId = QStringLiteral("a\"b\\c\u0001\u001f\u007f");
    options.url = QStringLiteral("https://x.example/?q=</script>");
    const PasswordEntry tricky(QStringLiteral("은행 \n\t\r\b\f 😀"), QString(QChar(0xD800)), QString(), options);
    const PasswordEntry plain(QStringLiteral("plain"), QStringLiteral("note"), QStringLiteral("pw"));
    for (const PasswordEntry* entry : {&tricky, &plain}) {
        QByteArray text;
        ZorrelApi::appendListJson(text, *entry);
        EXPECT_EQ(text.toStdString(), ZorrelApi::toListJson(*entry).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

TEST(ZorrelSecurityTest, SafeSiteUrls)
{
    const struct
    {
        const char* text;
        bool safe;
    } cases[] = {
        {"https://example.com", true},      {"  http://example.com/a?b=c  ", true},
        {"HTTPS://Example.com", true},      {"https://127.0.0.1:8443/x", true},
        {"example.com", false},             {"example.com:8080", false},
        {"https://example.com/#top", false}, {"https://example.com#", false},
        {"ftp://example.com", false},       {"javascript:alert(1)", false},
        {"https://", false},                {"http:///path", false},
        {"", false},                        {"   ", false},
        {"mailto:me@example.com", false},   {"https://exa mple.com", false},
    };
    // Only http and https URLs with a host pass. The scheme may be in any case and surrounding
    // spaces are ignored. Any fragment, even an empty one, inner spaces, no scheme, other schemes
    // and blank text are rejected.
    for (const auto& c : cases)
        EXPECT_EQ(ZorrelSecurity::isSafeSiteUrl(QString::fromUtf8(c.text)), c.safe) << c.text;
}

} // namespace
