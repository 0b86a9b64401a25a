/*
 * Asks fprintd over D-Bus whether any reader has fingers enrolled for the current user, checks
 * that polkit replies, and asks polkit to authorize this app's action. Every D-Bus call goes
 * through call, which awaits a QDBusPendingCallWatcher so the event loop keeps running. The polkit
 * structs, together with their QDBusArgument operators, marshal the subject as (sa{sv}) and read
 * the result as (bba{ss}). The constructor runs registerTypes, which registers these types once
 * per process. requests_ numbers each authenticate call so that its cancellation id is unique
 * within the process.
 */
#include "core/crypto/biometric_service.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QCoroSignal>

#include <pwd.h>
#include <unistd.h>

#include <memory>

namespace {

// polkit's subject: (sa{sv})
struct PolkitSubject
{
    // kind names how polkit should read details; authenticate sets it to a bus name.
    QString kind;
    QVariantMap details;
};

// polkit's authorization result: (bba{ss})
struct PolkitResult
{
    // authorized is the only field of the result that authenticate uses.
    bool authorized = false;
    bool challenge = false;
    QMap<QString, QString> details;
};

} // namespace

Q_DECLARE_METATYPE(PolkitSubject)
Q_DECLARE_METATYPE(PolkitResult)

namespace {

QDBusArgument& operator<<(QDBusArgument& out, const PolkitSubject& subject)
{
    // The field order must match the D-Bus signature, because the struct is marshalled by
    // position.
    out.beginStructure();
    out << subject.kind << subject.details;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PolkitSubject& subject)
{
    in.beginStructure();
    in >> subject.kind >> subject.details;
    in.endStructure();
    return in;
}

QDBusArgument& operator<<(QDBusArgument& out, const PolkitResult& result)
{
    out.beginStructure();
    out << result.authorized << result.challenge << result.details;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, PolkitResult& result)
{
    in.beginStructure();
    in >> result.authorized >> result.challenge >> result.details;
    in.endStructure();
    return in;
}

void registerTypes()
{
    // A function-local static is initialised only once, and thread-safely, so building several
    // services registers the types just once.
    static const bool registered = [] {
        qDBusRegisterMetaType<PolkitSubject>();
        qDBusRegisterMetaType<PolkitResult>();
        // QMap<QString, QString> is registered for the a{ss} used both in the request details and
        // in the result.
        qDBusRegisterMetaType<QMap<QString, QString>>();
        return true;
    }();
    (void)registered;
}

const QString fprintService = QStringLiteral("net.reactivated.Fprint");
const QString fprintManagerPath = QStringLiteral("/net/reactivated/Fprint/Manager");
const QString fprintManager = QStringLiteral("net.reactivated.Fprint.Manager");
const QString fprintDevice = QStringLiteral("net.reactivated.Fprint.Device");
const QString noEnrolledPrints = QStringLiteral("net.reactivated.Fprint.Error.NoEnrolledPrints");
const QString polkitService = QStringLiteral("org.freedesktop.PolicyKit1");
const QString polkitPath = QStringLiteral("/org/freedesktop/PolicyKit1/Authority");
const QString polkitAuthority = QStringLiteral("org.freedesktop.PolicyKit1.Authority");

// Status queries get 5 seconds, while the prompt itself is bounded by promptTimeout_ instead.
constexpr int queryTimeoutMs = 5000;
// This CheckAuthorization flag lets polkit show an interactive prompt instead of answering only
// from what it already knows.
constexpr uint allowUserInteraction = 0x1;

QString currentUserName()
{
    // getpwuid can return null for a uid with no passwd entry; the name is then empty.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return {};
}

// Sends the call and waits for its reply without blocking the event loop.
QCoro::Task<QDBusMessage> call(QDBusConnection bus, QDBusMessage message, int timeoutMs)
{
    // The watcher lives in the coroutine frame, so it stays alive across the suspension.
    QDBusPendingCallWatcher watcher(bus.asyncCall(message, timeoutMs));
    // A call that has already finished will not emit finished again, so awaiting it would never
    // resume.
    if (!watcher.isFinished())
        co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    // On failure or timeout this is an error message, so callers check its type.
    co_return watcher.reply();
}

} // namespace

namespace quorin {

BiometricService& BiometricService::instance()
{
    static BiometricService service(QDBusConnection::systemBus(), QDBusConnection::systemBus());
    return service;
}

BiometricService::BiometricService(QDBusConnection fprintBus, QDBusConnection polkitBus,
                                   std::chrono::milliseconds promptTimeout)
    : fprintBus_(std::move(fprintBus))
    , polkitBus_(std::move(polkitBus))
    , promptTimeout_(promptTimeout)
{
    registerTypes();
}

QCoro::Task<bool> BiometricService::polkitAnswers()
{
    // (Messages are built as named locals: GCC 12 mishandles temporaries inside co_await.)
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        polkitService, polkitPath, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    const QDBusMessage reply = co_await call(polkitBus_, ping, queryTimeoutMs);
    // Any ordinary reply to Ping shows that polkit is running; an error or a timeout reads as
    // false.
    co_return reply.type() == QDBusMessage::ReplyMessage;
}

QCoro::Task<bool> BiometricService::isAvailable()
{
    // A bus that is not connected means no services can be reached, so the answer is false without
    // sending any call.
    if (!fprintBus_.isConnected() || !polkitBus_.isConnected())
        co_return false;
    const QDBusMessage listDevices = QDBusMessage::createMethodCall(
        fprintService, fprintManagerPath, fprintManager, QStringLiteral("GetDevices"));
    const QDBusMessage devices = co_await call(fprintBus_, listDevices, queryTimeoutMs);
    // GetDevices must return exactly one argument, the array of device object paths.
    if (devices.type() != QDBusMessage::ReplyMessage || devices.arguments().size() != 1)
        co_return false;
    const auto paths = qdbus_cast<QList<QDBusObjectPath>>(devices.arguments().constFirst());

    const QString user = currentUserName();
    bool enrolled = false;
    for (const QDBusObjectPath& path : paths) {
        QDBusMessage request = QDBusMessage::createMethodCall(fprintService, path.path(), fprintDevice,
                                                              QStringLiteral("ListEnrolledFingers"));
        request << user;
        const QDBusMessage fingers = co_await call(fprintBus_, request, queryTimeoutMs);
        // A NoEnrolledPrints error from one reader just moves on to the next reader.
        if (fingers.type() == QDBusMessage::ErrorMessage && fingers.errorName() == noEnrolledPrints)
            continue;
        // Any other error, or a malformed reply, ends the whole check with false, even if a later
        // reader would have prints.
        if (fingers.type() != QDBusMessage::ReplyMessage || fingers.arguments().size() != 1)
            co_return false;
        // The first reader with a non-empty finger list is enough.
        if (!qdbus_cast<QStringList>(fingers.arguments().constFirst()).isEmpty()) {
            enrolled = true;
            break;
        }
    }
    if (!enrolled)
        co_return false;
    // polkit is asked only after an enrolled finger has been found.
    const bool answers = co_await polkitAnswers();
    co_return answers;
}

QCoro::Task<bool> BiometricService::authenticate(QString reason)
{
    if (!polkitBus_.isConnected())
        co_return false;
    // The subject is this connection's bus name, which polkit resolves to our process and user
    // itself (no pid/uid of our choosing that it would have to trust).
    const PolkitSubject subject{QStringLiteral("system-bus-name"),
                                {{QStringLiteral("name"), polkitBus_.baseService()}}};
    // The policy's message shows the reason through $(reason).
    const QMap<QString, QString> details{{QStringLiteral("reason"), reason}};
    // For example, process 4242 on its third call uses "quorin-4242-3".
    const QString cancellationId = QStringLiteral("quorin-%1-%2").arg(getpid()).arg(++requests_);

    QDBusMessage request = QDBusMessage::createMethodCall(polkitService, polkitPath, polkitAuthority,
                                                          QStringLiteral("CheckAuthorization"));
    request << QVariant::fromValue(subject) << QString::fromLatin1(actionId) << QVariant::fromValue(details)
            << allowUserInteraction << cancellationId;
    // The prompt timeout doubles as the D-Bus call timeout, so a prompt left unanswered surfaces
    // here as NoReply.
    const QDBusMessage reply = co_await call(polkitBus_, request, static_cast<int>(promptTimeout_.count()));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) {
        // Only a timeout sends a cancellation; any other error just reads as false.
        if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
            // Timed out: take the prompt down rather than leave it open with nobody waiting.
            QDBusMessage cancel = QDBusMessage::createMethodCall(polkitService, polkitPath, polkitAuthority,
                                                                 QStringLiteral("CancelCheckAuthorization"));
            cancel << cancellationId;
            // NoBlock sends the cancellation without waiting for its reply.
            polkitBus_.call(cancel, QDBus::NoBlock);
        }
        co_return false;
    }
    const QVariant answer = reply.arguments().constFirst();
    // The result struct arrives wrapped as a QDBusArgument; any other shape reads as refused.
    if (!answer.canConvert<QDBusArgument>())
        co_return false;
    const auto result = qdbus_cast<PolkitResult>(answer.value<QDBusArgument>());
    // challenge and details are ignored; only authorized decides.
    co_return result.authorized;
}

} // namespace quorin
