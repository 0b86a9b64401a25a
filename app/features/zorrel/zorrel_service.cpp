/*
 * Runs the browser vault's HTTP server on the local host and routes each request through
 * safeHandle, then handle, then routeApi, then ZorrelApi or the unlock step. handle sets the
 * security headers, checks Host and serves the page assets. routeApi checks origin, page token and
 * session before any vault call. start loads the assets, binds, makes a fresh page token and moves
 * generation_; stop clears the token and sessions and moves generation_ again. Until start
 * succeeds, and after stop, every API call gets 403 because no token exists.
 */
#include "features/zorrel/zorrel_service.h"

#include "features/zorrel/zorrel_security.h"

#include "core/crypto/crypto_service.h"
#include "core/crypto/key_manager.h"
#include "core/storage/app_paths.h"
#include "state/prefs_controller.h"

#include <QCoroSignal>
#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QUtf8StringView>

#include <stdexcept>
#include <utility>

namespace quorin {

namespace {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// Set on every answer before anything else, in this order; the last two keep other sites from
// embedding the answers or sharing a window with the page.
const HeaderList& securityHeaders()
{
    // Built once and also given to the server as its error headers, so error answers carry the
    // same set.
    static const HeaderList headers{
        {"Content-Security-Policy",
         "default-src 'self'; frame-ancestors 'none'; base-uri 'none'; form-action 'self'; "
         "object-src 'none'"},
        {"X-Content-Type-Options", "nosniff"},
        {"Referrer-Policy", "no-referrer"},
        {"Cache-Control", "no-store"},
        {"X-Frame-Options", "DENY"},
        {"Cross-Origin-Resource-Policy", "same-origin"},
        {"Cross-Origin-Opener-Policy", "same-origin"},
    };
    return headers;
}

void setSecurityHeaders(HttpResponse& response)
{
    for (const auto& [name, value] : securityHeaders())
        response.setHeader(name, value);
}

// Always status 200; callers use it only for the static page, script and style sheet.
void sendText(HttpResponse& response, const QByteArray& contentType, const QByteArray& body)
{
    response.status = 200;
    response.setHeader("Content-Type", contentType);
    response.body = body;
}

void sendJson(HttpResponse& response, int status, const Json& value)
{
    response.status = status;
    ZorrelService::json(response, value);
}

const QRegularExpression& entryPath()
{
    // The anchored pattern must match the whole path: 36 hex digits or hyphens, then an optional
    // "/password". Only the characters and length are checked, not where the hyphens sit.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("/api/entries/([0-9a-fA-F-]{36})(/password)?")));
    return pattern;
}

// A body that is too large, not UTF-8, not JSON or not an object counts as absent.
std::optional<Json> readBody(const HttpRequest& request)
{
    // Size and UTF-8 are checked before parsing, so oversized or malformed bytes never reach the
    // parser.
    if (request.bodyTooLarge || !QUtf8StringView(request.body).isValidUtf8())
        return std::nullopt;
    // The final false makes parse return a discarded value on bad JSON instead of throwing.
    Json value = Json::parse(request.body.constBegin(), request.body.constEnd(), nullptr, false);
    if (value.is_discarded() || !value.is_object())
        return std::nullopt;
    return value;
}

Json retryAfter(std::optional<int> seconds)
{
    Json value = Json::object();
    // Gives {"retryAfter":5} for a 5-second wait and {"retryAfter":null} when there is no wait.
    value["retryAfter"] = seconds ? Json(*seconds) : Json(nullptr);
    return value;
}

Json lockedError()
{
    return Json{{"error", "locked"}};
}

QByteArray readAsset(const QString& path)
{
    QFile file(path);
    // The error names the file; start clears its starting state and rethrows it.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString() + ": "
                                 + file.errorString().toStdString());
    return file.readAll();
}

QCoro::Task<SecretKey> unlockWithKeyManager(std::shared_ptr<SecretStore> store,
                                            std::function<QCoro::Task<QString>()> keyfilePath,
                                            QString password)
{
    // The key file path is read anew at each unlock, and a fresh KeyManager is built for each call
    // over the shared store.
    const QString path = co_await keyfilePath();
    KeyManager keyManager(CryptoService::instance(), std::move(store), path);
    co_return co_await keyManager.unlockWithPassword(std::move(password));
}

ZorrelService::Options appOptions()
{
    ZorrelService::Options options;
    options.port = ZorrelSecurity::defaultPort;
    options.unlocker = ZorrelService::keyManagerUnlocker(SecretStore::platform(),
                                                         [] { return AppPaths::keyfile(); });
    return options;
}

} // namespace

ZorrelApi::Unlocker ZorrelService::keyManagerUnlocker(
    std::shared_ptr<SecretStore> store, std::function<QCoro::Task<QString>()> keyfilePath)
{
    // Coroutine parameters are copied into the coroutine frame, so each unlock keeps its own store
    // and path function after this lambda returns.
    return [store = std::move(store), keyfilePath = std::move(keyfilePath)](QString password) {
        return unlockWithKeyManager(store, keyfilePath, std::move(password));
    };
}

ZorrelService::ZorrelService(ZorrelVaultOperations& vault, QObject* parent)
    : ZorrelService(vault, appOptions(), parent)
{
}

// api_ uses vault_ and options_.unlocker, so it relies on vault_ and options_ being declared
// before it.
ZorrelService::ZorrelService(ZorrelVaultOperations& vault, Options options, QObject* parent)
    : QObject(parent), vault_(vault), options_(std::move(options)),
      api_(vault_, options_.unlocker),
      sessions_(options_.clock ? *options_.clock : Clock::steady(),
                options_.throttle ? *options_.throttle : UnlockThrottle::shared())
{
    sweepTimer_.setInterval(sweepIntervalMs);
    // Sweeps expired sessions even when no request arrives.
    connect(&sweepTimer_, &QTimer::timeout, this, [this] { sessions_.sweepExpired(); });
}

ZorrelService::~ZorrelService()
{
    // Sessions are destroyed first, so keys are wiped even if the server is still open.
    sessions_.destroyAll();
    if (server_)
        server_->close();
}

quint16 ZorrelService::port() const
{
    // With port 0 in the options, this is the free port chosen at bind; the Host and Origin checks
    // use this value.
    return server_ ? server_->serverPort() : options_.port;
}

QCoro::Task<bool> ZorrelService::start()
{
    // An already running server keeps its token and assets.
    if (server_)
        co_return true;
    if (starting_) {
        // Two starts at once bind once: the later one takes the earlier one's outcome.
        co_await qCoro(this, &ZorrelService::startSettled);
        co_return server_ != nullptr;
    }
    starting_ = true;
    // Every exit path must call settle, whether an asset fails, the bind fails or the start
    // succeeds; otherwise a later start waits forever on startSettled.
    auto settle = [this] {
        starting_ = false;
        Q_EMIT startSettled();
    };
    try {
        co_await loadAssets();
    } catch (...) {
        settle();
        throw;
    }
    auto server = std::make_unique<HttpServer>(
        [this](const HttpRequest& request, HttpResponse& response) {
            // Requests go through safeHandle, so a throwing handler becomes a 500 answer.
            return safeHandle(request, response);
        },
        options_.limits);
    server->setErrorHeaders(securityHeaders());
    // Binds only the loopback address, 127.0.0.1.
    if (!server->listen(QHostAddress(QHostAddress::LocalHost), options_.port)) {
        settle();
        co_return false;
    }
    server_ = std::move(server);
    // A new token at each start makes pages served by an earlier run fail the token check.
    token_ = ZorrelSecurity::newToken();
    ++generation_;
    sweepTimer_.start();
    settle();
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<void> ZorrelService::loadAssets()
{
    // Each asset is read once and kept across stops; after a failed read, the assets already
    // loaded stay and only the missing ones are read at the next start.
    if (!page_)
        page_ = readAsset(options_.assetFolder + QStringLiteral("/zorrel.html"));
    if (!script_)
        script_ = readAsset(options_.assetFolder + QStringLiteral("/app.js"));
    if (!styleSheet_)
        styleSheet_ = readAsset(options_.assetFolder + QStringLiteral("/style.css"));
    co_return;
}

QCoro::Task<void> ZorrelService::stop()
{
    // Moving the server out first makes isRunning false before closing. Releasing it to
    // deleteLater defers its deletion to the event loop.
    std::unique_ptr<HttpServer> old = std::move(server_);
    // Without a token, routeApi answers 403 to every API call that arrives after the stop.
    token_.reset();
    ++generation_;
    sweepTimer_.stop();
    sessions_.destroyAll();
    if (old) {
        old->close();
        old.release()->deleteLater();
    }
    Q_EMIT changed();
    co_return;
}

bool ZorrelService::storedAutoStart() const
{
    const std::shared_ptr<PreferencesStore> store =
        options_.preferences ? options_.preferences : PreferencesStore::platform();
    try {
        // An absent value gives false, and a preferences exception also gives false.
        return store->boolValue(QString::fromLatin1(PrefsController::zorrelAutoStartKey)).value_or(false);
    } catch (const PreferencesException&) {
        return false;
    }
}

QCoro::Task<void> ZorrelService::autoStartIfEnabled()
{
    try {
        // A supplied autoStartEnabled function takes the place of the stored preference.
        const bool enabled = options_.autoStartEnabled ? options_.autoStartEnabled() : storedAutoStart();
        if (enabled)
            co_await start();
    } catch (...) {
        // A taken port or an unreadable asset at start-up stays silent.
    }
}

void ZorrelService::destroyAllSessions()
{
    sessions_.destroyAll();
}

void ZorrelService::dropKeptLists()
{
    sessions_.dropKeptLists();
}

void ZorrelService::json(HttpResponse& response, const Json& value)
{
    response.setHeader("Content-Type", "application/json");
    // An indent of -1 gives compact text; the replace handler puts U+FFFD in place of invalid
    // UTF-8 instead of throwing.
    response.body = QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QCoro::Task<void> ZorrelService::safeHandle(const HttpRequest& request, HttpResponse& response)
{
    try {
        co_await handle(request, response);
    } catch (...) {
        // Whatever headers were set stay; nothing half-built is sent.
        response.status = 500;
        response.body.clear();
    }
}

QCoro::Task<void> ZorrelService::handle(const HttpRequest& request, HttpResponse& response)
{
    // Set first, so every answer carries them, including 403 and 404.
    setSecurityHeaders(response);
    const std::optional<QByteArray> host = request.header("host");
    // The && order ensures host is dereferenced only when exactly one Host header exists. A
    // duplicate or missing Host header is refused.
    const bool hostAccepted = request.headerCount("host") == 1
        && ZorrelSecurity::isAllowedHost(*host, port());
    // OPTIONS is always refused, so no preflight succeeds; a target such as "*" or an absolute URL
    // is refused too.
    if (!hostAccepted || request.method == "OPTIONS" || !request.target.startsWith('/')) {
        response.status = 403;
        co_return;
    }
    const QByteArray path = request.path();
    if (request.method == "GET") {
        if (path == "/ping") {
            sendJson(response, 200, Json{{"app", "quorin"}, {"service", "zorrel"}});
            co_return;
        }
        if (path == "/") {
            response.status = 302;
            response.setHeader("Location", "/zorrel");
            co_return;
        }
        // The token is put into a copy, so page_ stays a template. Without a token, the request
        // falls through to 404.
        if (path == "/zorrel" && page_ && token_) {
            QByteArray page = *page_;
            page.replace("%TOKEN%", token_->toLatin1());
            sendText(response, "text/html; charset=utf-8", page);
            co_return;
        }
        if (path == "/zorrel/app.js" && script_) {
            sendText(response, "application/javascript", *script_);
            co_return;
        }
        if (path == "/zorrel/style.css" && styleSheet_) {
            sendText(response, "text/css", *styleSheet_);
            co_return;
        }
    }
    // Any method on an /api/ path goes to routeApi; other unmatched paths get 404.
    if (path.startsWith("/api/")) {
        co_await routeApi(request, response);
        co_return;
    }
    response.status = 404;
}

bool ZorrelService::isAcceptedOrigin(const HttpRequest& request) const
{
    // A missing Origin is accepted, but one that is present must match exactly. A missing
    // Sec-Fetch-Site also passes, as do "same-origin" and "none".
    if (const auto origin = request.header("origin");
        origin && !ZorrelSecurity::isAllowedOrigin(*origin, port()))
        return false;
    const QByteArray site = request.header("sec-fetch-site").value_or(QByteArray()).toLower();
    return site != "cross-site" && site != "same-site";
}

QCoro::Task<void> ZorrelService::routeApi(const HttpRequest& request, HttpResponse& response)
{
    const std::optional<QByteArray> presented = request.header("x-zorrel-token");
    // The page token is required before every route, unlock included.
    if (!isAcceptedOrigin(request) || !token_ || !presented
        || !ZorrelSecurity::constantTimeEquals(token_->toLatin1(), *presented)) {
        response.status = 403;
        co_return;
    }
    const QByteArray& method = request.method;
    const QByteArray path = request.path();
    if (method == "POST" && path == "/api/unlock") {
        co_await unlock(request, response);
        co_return;
    }

    const auto sessionId = request.header("x-zorrel-session");
    std::optional<ZorrelSession> session =
        sessions_.validate(sessionId ? std::optional<QByteArrayView>(*sessionId) : std::nullopt);
    // The check runs before any route below, lock and keepalive included.
    if (session && vault_.isForeignSessionKey(session->key)) {
        // Opened before the vault was reset and set up again: it must not reach the new vault.
        sessions_.destroy(session->sessionId);
        session.reset();
    }
    if (!session) {
        sendJson(response, 401, lockedError());
        co_return;
    }
    const SecretKey& key = session->key;

    if (method == "POST" && path == "/api/lock") {
        sessions_.destroy(session->sessionId);
        sendJson(response, 200, Json{{"ok", true}});
        co_return;
    }
    if (method == "POST" && path == "/api/keepalive") {
        sendJson(response, 200, Json{{"ok", true}});
        co_return;
    }
    if (method == "GET" && path == "/api/entries") {
        const QString sessionId = session->sessionId;
        // The lambdas capture the session id, not the session, so the kept list is looked up by id
        // at each call.
        ZorrelListSlot slot{
            .kept = [this, sessionId] { return sessions_.keptList(sessionId); },
            .keep = [this, sessionId](ZorrelKeptList list) { sessions_.keepList(sessionId, std::move(list)); },
        };
        const QByteArray body = co_await api_.listEntries(key, std::move(slot));
        response.status = 200;
        response.setHeader("Content-Type", "application/json");
        response.body = body;
        co_return;
    }
    if (method == "POST" && path == "/api/entries") {
        const std::optional<Json> body = readBody(request);
        const ZorrelReply reply = co_await api_.createEntry(key, body);
        sendJson(response, reply.status, reply.body);
        co_return;
    }
    const QRegularExpressionMatch match = entryPath().match(QString::fromLatin1(path));
    if (match.hasMatch()) {
        const QString id = match.captured(1);
        // The length is 0 when the "/password" group did not take part in the match.
        const bool passwordSuffix = match.capturedLength(2) > 0;
        if (method == "POST" && passwordSuffix) {
            const ZorrelReply reply = co_await api_.readPassword(key, id);
            sendJson(response, reply.status, reply.body);
            co_return;
        }
        if (method == "PUT" && !passwordSuffix) {
            const std::optional<Json> body = readBody(request);
            const ZorrelReply reply = co_await api_.updateEntry(key, id, body);
            sendJson(response, reply.status, reply.body);
            co_return;
        }
        if (method == "DELETE" && !passwordSuffix) {
            const ZorrelReply reply = co_await api_.deleteEntry(key, id);
            sendJson(response, reply.status, reply.body);
            co_return;
        }
    }
    // A matched id path with the wrong method also gets 404.
    response.status = 404;
}

QCoro::Task<void> ZorrelService::unlock(const HttpRequest& request, HttpResponse& response)
{
    // An active back-off is answered before the body is read.
    if (const auto wait = sessions_.retryAfterSeconds()) {
        sendJson(response, 429, retryAfter(wait));
        co_return;
    }
    // The flag is set around the awaited derivation; a request arriving meanwhile gets a 1-second
    // retry.
    if (unlockRunning_) {
        // One derivation at a time, so parallel guesses cannot slip past the back-off.
        sendJson(response, 429, retryAfter(1));
        co_return;
    }
    // An empty or missing password skips derivation but still counts as a failure below.
    const QString password = zorrelTextField(readBody(request), "password");
    std::optional<SecretKey> key;
    if (!password.isEmpty()) {
        // The snapshot is compared after the await, so a stop or restart during derivation
        // discards the key.
        const quint64 generation = generation_;
        unlockRunning_ = true;
        key = co_await api_.unlock(password);
        unlockRunning_ = false;
        if (generation != generation_) {
            // The server stopped meanwhile: its sessions are gone and this one is not made.
            sendJson(response, 401, lockedError());
            co_return;
        }
    }
    if (key) {
        const ZorrelSession& session = sessions_.create(*key);
        sendJson(response, 200, Json{{"session", quorin::json::toUtf8(session.sessionId)}});
        co_return;
    }
    // The failure is recorded before the wait is read, so the answer gives the back-off this
    // failure caused; the wait may be null.
    sessions_.recordFailure();
    sendJson(response, 401, retryAfter(sessions_.retryAfterSeconds()));
}

} // namespace quorin
