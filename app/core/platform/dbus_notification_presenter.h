#pragma once

#include "core/platform/notification_presenter.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>

#include <optional>

namespace quorin {

/// Notices through the freedesktop notification service (org.freedesktop.Notifications) on the
/// session bus. The memo id travels in the hint "x-quorin-memo-id".
class DBusNotificationPresenter final : public QObject, public NotificationPresenter
{
    Q_OBJECT

public:
    static constexpr const char* memoIdHint = "x-quorin-memo-id";

    /// On the session bus, connected at the first notice: start-up does not wait for the bus.
    explicit DBusNotificationPresenter(QObject* parent = nullptr);
    explicit DBusNotificationPresenter(QDBusConnection connection, QObject* parent = nullptr);

    void present(const ReminderNotice& notice) override;

    /// The body escaped for a server that reads markup in bodies (a memo's "<" or "&" would
    /// otherwise be taken as markup, links and images included).
    [[nodiscard]] static QString bodyText(const QString& body, bool serverReadsMarkup);

private:
    enum class Markup { unknown, asking, known };

    void askCapabilities();
    void send(const ReminderNotice& notice);
    QDBusConnection& connection();

    std::optional<QDBusConnection> connection_;
    Markup markup_ = Markup::unknown;
    bool serverReadsMarkup_ = true;
    QList<ReminderNotice> waiting_;
};

} // namespace quorin
