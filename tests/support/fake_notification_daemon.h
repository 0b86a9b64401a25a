#pragma once

// A fake desktop notification service for integration tests: python3-dbusmock's
// notification_daemon template on a private bus of its own, so that tests running side by side
// never share the well-known name.

#include <QDBusConnection>
#include <QProcess>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace quorin::test {

/// One org.freedesktop.Notifications.Notify call as the daemon received it.
struct NotifyCall
{
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

class FakeNotificationDaemon
{
public:
    /// Starts the bus and the daemon; capabilities replace the template's defaults (which include
    /// "body-markup"). Throws std::runtime_error when either does not come up.
    explicit FakeNotificationDaemon(std::optional<QStringList> capabilities = std::nullopt);
    /// The daemon on the session bus the test runs in, for a test whose child process reaches
    /// the keychain and the notifications on the same bus; no other test may do the same.
    [[nodiscard]] static std::unique_ptr<FakeNotificationDaemon> onSessionBus();
    ~FakeNotificationDaemon();
    FakeNotificationDaemon(const FakeNotificationDaemon&) = delete;
    FakeNotificationDaemon& operator=(const FakeNotificationDaemon&) = delete;

    /// A connection to the private bus.
    [[nodiscard]] QDBusConnection connection() const;
    /// The bus's address, for further connections of their own (each with its own unique name).
    [[nodiscard]] QString address() const { return address_; }

    /// The Notify calls received so far (the mock's GetMethodCalls).
    [[nodiscard]] QList<NotifyCall> notifyCalls() const;
    /// Runs the event loop until at least count Notify calls arrived or the timeout passed.
    [[nodiscard]] QList<NotifyCall> waitForNotifyCalls(int count, int timeoutMs = 10'000) const;

private:
    struct SessionBus
    {
    };
    explicit FakeNotificationDaemon(SessionBus);
    void startDaemon(std::optional<QStringList> capabilities);

    QString address_;
    QProcess bus_;
    QProcess daemon_;
    QString connectionName_;
};

} // namespace quorin::test
