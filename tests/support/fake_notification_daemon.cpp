/*
 * Gives integration tests a notification daemon they can query: it starts a private dbus-daemon,
 * or takes the address of the session bus the test runs in, then runs python3-dbusmock's
 * notification_daemon template against that address. The test reads the Notify calls back through
 * the mock's GetMethodCalls. Both constructors must set address_ before startDaemon, because the
 * mock's environment and the named connection are built from it. The destructor drops that
 * connection and then stops the daemon and the bus, in that order.
 */
#include "support/fake_notification_daemon.h"

#include "support/test_support.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUuid>

#include <stdexcept>

namespace quorin::test {

namespace {

const QString notificationsName = QStringLiteral("org.freedesktop.Notifications");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");

// Unwraps nested QDBusVariant layers recursively, so a variant that holds a variant that holds a
// string comes back as that string.
QVariant plain(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        return plain(qvariant_cast<QDBusVariant>(value).variant());
    return value;
}

// Container arguments such as a string list or a map can still be a QDBusArgument after
// unwrapping, and those need qdbus_cast to demarshal them; plain values convert directly.
template <typename T>
T demarshalled(const QVariant& value)
{
    const QVariant inner = plain(value);
    if (inner.userType() == qMetaTypeId<QDBusArgument>())
        return qdbus_cast<T>(qvariant_cast<QDBusArgument>(inner));
    return inner.value<T>();
}

} // namespace

FakeNotificationDaemon::FakeNotificationDaemon(std::optional<QStringList> capabilities)
    : connectionName_(QStringLiteral("fake-notifications-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    // --print-address makes the daemon write its address on stdout, ending with a newline, and
    // --nofork keeps it a child that terminate() can reach.
    bus_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address"});
    if (!bus_.waitForStarted(10'000))
        throw std::runtime_error("dbus-daemon did not start");
    QByteArray address;
    const QDeadlineTimer busDeadline(10'000);
    // The address can arrive in pieces, so output is gathered until a newline, the 10 s deadline,
    // or the process exiting.
    while (!address.contains('\n') && !busDeadline.hasExpired() && bus_.state() == QProcess::Running) {
        bus_.waitForReadyRead(100);
        address += bus_.readAllStandardOutput();
    }
    address = address.trimmed();
    if (address.isEmpty())
        throw std::runtime_error("dbus-daemon printed no address");
    address_ = QString::fromUtf8(address);
    startDaemon(std::move(capabilities));
}

FakeNotificationDaemon::FakeNotificationDaemon(SessionBus)
    : connectionName_(QStringLiteral("fake-notifications-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    address_ = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (address_.isEmpty())
        throw std::runtime_error("no session bus");
    startDaemon(std::nullopt);
}

std::unique_ptr<FakeNotificationDaemon> FakeNotificationDaemon::onSessionBus()
{
    return std::unique_ptr<FakeNotificationDaemon>(new FakeNotificationDaemon(SessionBus{}));
}

void FakeNotificationDaemon::startDaemon(std::optional<QStringList> capabilities)
{
    QStringList arguments{"-m", "dbusmock", "--template", "notification_daemon"};
    // The capabilities go in as the template's parameter: a compact JSON object with one
    // space-joined string, so {"body", "actions"} becomes {"capabilities":"body actions"}.
    if (capabilities)
        arguments << "-p" << QString::fromUtf8(QJsonDocument(QJsonObject{{"capabilities", capabilities->join(' ')}}).toJson(QJsonDocument::Compact));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The mock must register on this bus rather than on the test's own session bus.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address_);
    daemon_.setProcessEnvironment(environment);
    daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon_.start(systemPython(), arguments);
    if (!daemon_.waitForStarted(10'000))
        throw std::runtime_error("dbusmock did not start");

    // The connection is registered under connectionName_, which is unique per instance through its
    // UUID, so connection() can find it again later.
    const QDBusConnection bus = QDBusConnection::connectToBus(address_, connectionName_);
    if (!bus.isConnected())
        throw std::runtime_error("cannot connect to the private bus");
    const QDeadlineTimer deadline(20'000);
    // Polls every 50 ms for up to 20 s, and gives up early if the mock process has exited.
    while (!bus.interface()->isServiceRegistered(notificationsName)) {
        if (deadline.hasExpired() || daemon_.state() != QProcess::Running)
            throw std::runtime_error("the fake notification daemon did not claim its name");
        QTest::qWait(50);
    }
}

FakeNotificationDaemon::~FakeNotificationDaemon()
{
    QDBusConnection::disconnectFromBus(connectionName_);
    // The daemon is stopped before the bus; each process gets 5 s after terminate before it is
    // killed.
    for (QProcess* process : {&daemon_, &bus_}) {
        process->terminate();
        if (!process->waitForFinished(5'000)) {
            process->kill();
            process->waitForFinished(5'000);
        }
    }
}

QDBusConnection FakeNotificationDaemon::connection() const
{
    return QDBusConnection(connectionName_);
}

QList<NotifyCall> FakeNotificationDaemon::notifyCalls() const
{
    QDBusMessage call = QDBusMessage::createMethodCall(notificationsName, notificationsPath,
                                                       QStringLiteral("org.freedesktop.DBus.Mock"),
                                                       QStringLiteral("GetMethodCalls"));
    // The method name filters the recorded calls down to Notify alone.
    call << QStringLiteral("Notify");
    const QDBusMessage reply = connection().call(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        throw std::runtime_error("GetMethodCalls failed: " + reply.errorMessage().toStdString());

    // a(tav): a time stamp and the call's arguments.
    QList<NotifyCall> calls;
    const QDBusArgument list = qvariant_cast<QDBusArgument>(reply.arguments().first());
    list.beginArray();
    while (!list.atEnd()) {
        qulonglong stamp = 0;
        QList<QVariant> args;
        list.beginStructure();
        list >> stamp;
        list.beginArray();
        while (!list.atEnd()) {
            QDBusVariant value;
            list >> value;
            args.append(value.variant());
        }
        list.endArray();
        list.endStructure();
        // Notify takes eight arguments, which are mapped by position onto NotifyCall's fields in
        // declaration order.
        if (args.size() != 8)
            throw std::runtime_error("Notify with an unexpected number of arguments");
        calls.append({plain(args[0]).toString(), plain(args[1]).toUInt(), plain(args[2]).toString(),
                      plain(args[3]).toString(), plain(args[4]).toString(), demarshalled<QStringList>(args[5]),
                      demarshalled<QVariantMap>(args[6]), plain(args[7]).toInt()});
    }
    list.endArray();
    return calls;
}

QList<NotifyCall> FakeNotificationDaemon::waitForNotifyCalls(int count, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    QList<NotifyCall> calls = notifyCalls();
    // Polls every 20 ms; on timeout it returns whatever has arrived, which may be fewer than
    // count, so callers must check the size.
    while (calls.size() < count && !deadline.hasExpired()) {
        QTest::qWait(20);
        calls = notifyCalls();
    }
    return calls;
}

} // namespace quorin::test
