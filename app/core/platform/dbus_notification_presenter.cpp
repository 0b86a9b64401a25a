/*
 * Shows reminder notices through the freedesktop notification service, asking the server for its
 * capabilities before the first notice so the body can be escaped when the server reads markup.
 * present sends at once when the answer is known and otherwise queues the notice; the capabilities
 * reply then sends the whole queue. A failed query or a failed send puts the state back to
 * unknown, so the next notice asks again.
 */
#include "core/platform/dbus_notification_presenter.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace quorin {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

DBusNotificationPresenter::DBusNotificationPresenter(QObject* parent)
    : QObject(parent)
{
}

DBusNotificationPresenter::DBusNotificationPresenter(QDBusConnection connection, QObject* parent)
    : QObject(parent)
    , connection_(std::move(connection))
{
}

QDBusConnection& DBusNotificationPresenter::connection()
{
    if (!connection_)
        connection_ = QDBusConnection::sessionBus();
    return *connection_;
}

QString DBusNotificationPresenter::bodyText(const QString& body, bool serverReadsMarkup)
{
    return serverReadsMarkup ? body.toHtmlEscaped() : body;
}

void DBusNotificationPresenter::present(const ReminderNotice& notice)
{
    if (markup_ == Markup::known) {
        send(notice);
        return;
    }
    waiting_.append(notice);
    // While a query is pending (asking), the notice only waits in the queue; no second query is
    // started.
    if (markup_ == Markup::unknown)
        askCapabilities();
}

void DBusNotificationPresenter::askCapabilities()
{
    markup_ = Markup::asking;
    const QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("GetCapabilities"));
    auto* watcher = new QDBusPendingCallWatcher(connection().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<QStringList> reply = *finished;
        // Without an answer the body is escaped: stray entities are better than live markup.
        serverReadsMarkup_ = reply.isError() || reply.value().contains(QStringLiteral("body-markup"));
        // After an error the queued notices are still sent, escaped, and the next present asks
        // again.
        markup_ = reply.isError() ? Markup::unknown : Markup::known;
        // Taking the queue also empties waiting_, so each of these notices is sent only once.
        const QList<ReminderNotice> waiting = std::exchange(waiting_, {});
        for (const ReminderNotice& notice : waiting)
            send(notice);
    });
}

void DBusNotificationPresenter::send(const ReminderNotice& notice)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    const QVariantMap hints{{QString::fromLatin1(memoIdHint), notice.memoId}};
    // Notify's arguments in order: application name, replaces-id 0 for a new notice, no icon,
    // summary, body, no actions, the hints, and timeout -1 for the server's default.
    call << QStringLiteral("Quorin") << 0u << QString() << notice.title << bodyText(notice.body, serverReadsMarkup_)
         << QStringList() << hints << -1;
    auto* watcher = new QDBusPendingCallWatcher(connection().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        // The service may have been replaced by one with other capabilities.
        if (finished->isError() && markup_ == Markup::known)
            markup_ = Markup::unknown;
    });
}

} // namespace quorin
