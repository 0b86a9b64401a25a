#pragma once

#include "features/zorrel/http_limits.h"
#include "features/zorrel/http_request.h"
#include "features/zorrel/http_response.h"
#include "features/zorrel/http_server.h"
#include "features/zorrel/zorrel_api.h"
#include "features/zorrel/zorrel_sessions.h"
#include "features/zorrel/zorrel_vault_operations.h"

#include "core/platform/preferences_store.h"
#include "core/platform/secret_store.h"
#include "core/util/clock.h"
#include "core/util/unlock_throttle.h"
#include "data/models/json_fields.h"

#include <QCoroTask>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace quorin {

/// Zorrel, the browser vault: an HTTP server on 127.0.0.1 that serves the page, its script and
/// style sheet with a fresh page token at every start, and the JSON API over the vault's sign-in
/// records through browser sessions opened with the master password.
class ZorrelService : public QObject
{
    Q_OBJECT
    /// True while the server is bound and answering.
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
public:
    /// What the app fixes and tests replace.
    struct Options
    {
        /// 0 binds any free port (tests); the Host and Origin rules follow the bound port.
        quint16 port = 8787;
        /// Unwraps the data key with a password (the API's own key manager in the app).
        ZorrelApi::Unlocker unlocker;
        /// Session expiry and the back-off run on it; the steady clock when null.
        const Clock* clock = nullptr;
        /// The shared throttle when null.
        UnlockThrottle* throttle = nullptr;
        HttpLimits limits{};
        /// Reads the auto-start preference; "quorin_zorrel_autostart" of preferences when empty.
        std::function<bool()> autoStartEnabled;
        /// Where the auto-start preference is stored; the app's preferences store when null.
        std::shared_ptr<PreferencesStore> preferences;
        /// Where the page, script and style sheet are read from.
        QString assetFolder = QStringLiteral(":/assets/zorrel");
    };

    /// Expired sessions are dropped (their keys wiped) at least this often, presented or not.
    static constexpr int sweepIntervalMs = 30000;

    /// The app's service on port 8787, unlocking with a key manager of its own over the app's key
    /// file. The vault must outlive the service.
    explicit ZorrelService(ZorrelVaultOperations& vault, QObject* parent = nullptr);
    ZorrelService(ZorrelVaultOperations& vault, Options options, QObject* parent = nullptr);

    /// Unwraps the data key with a KeyManager over the key file that keyfilePath names (read anew
    /// at every unlock) and the given secure store.
    [[nodiscard]] static ZorrelApi::Unlocker keyManagerUnlocker(
        std::shared_ptr<SecretStore> store, std::function<QCoro::Task<QString>()> keyfilePath);
    ~ZorrelService() override;

    /// True when the server runs (also when it already ran); false when the port could not be
    /// bound. An asset that cannot be read fails it before anything is bound.
    QCoro::Task<bool> start();
    /// Drops every session (keys wiped) and closes the server with its open connections.
    QCoro::Task<void> stop();
    /// The stored auto-start preference: false when absent, not a bool or unreadable.
    [[nodiscard]] bool storedAutoStart() const;
    /// Starts when the auto-start preference is set; every failure is ignored.
    QCoro::Task<void> autoStartIfEnabled();

    /// For the vault controller: a factory reset or a master-password change ends every session.
    void destroyAllSessions();
    /// For the vault controller: at a lock, the sessions drop the list answers they keep.
    void dropKeptLists();

    QCoro::Task<void> safeHandle(const HttpRequest& request, HttpResponse& response);
    QCoro::Task<void> handle(const HttpRequest& request, HttpResponse& response);
    /// "application/json" with the compact JSON text of value.
    static void json(HttpResponse& response, const Json& value);

    [[nodiscard]] bool isRunning() const { return server_ != nullptr; }
    /// The bound port while running, else the configured one.
    [[nodiscard]] quint16 port() const;
    /// The page token while running.
    [[nodiscard]] std::optional<QString> token() const { return token_; }
    [[nodiscard]] ZorrelSessions& sessions() { return sessions_; }

Q_SIGNALS:
    void changed();
    /// A start call has settled (bound, failed or refused); a start that came meanwhile waits on it.
    void startSettled();

private:
    QCoro::Task<void> loadAssets();
    QCoro::Task<void> routeApi(const HttpRequest& request, HttpResponse& response);
    QCoro::Task<void> unlock(const HttpRequest& request, HttpResponse& response);
    [[nodiscard]] bool isAcceptedOrigin(const HttpRequest& request) const;

    ZorrelVaultOperations& vault_;
    Options options_;
    ZorrelApi api_;
    ZorrelSessions sessions_;
    std::unique_ptr<HttpServer> server_;
    std::optional<QString> token_;
    std::optional<QByteArray> page_;
    std::optional<QByteArray> script_;
    std::optional<QByteArray> styleSheet_;
    QTimer sweepTimer_;
    bool starting_ = false;
    bool unlockRunning_ = false;
    /// Moves at every start and stop: an unlock that ends in another run makes no session.
    quint64 generation_ = 0;
};

} // namespace quorin
