/*
 * Tracks whether the desktop session is locked by OR-ing three flags: logind's lock state for this
 * process's session on loginBus_, and the ActiveChanged reports of two screen-saver services on
 * sessionBus_. The constructor subscribes to the screen savers at once, then looks up the logind
 * session asynchronously. Only when that reply arrives does followSession subscribe to the
 * session's Lock, Unlock and PropertiesChanged signals and emit sessionFound. Every slot writes
 * its flag through set, which emits lockedChanged only when the combined value flips.
 */
#include "core/platform/session_lock_watcher.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace quorin {

namespace {

const QString loginService = QStringLiteral("org.freedesktop.login1");
const QString loginPath = QStringLiteral("/org/freedesktop/login1");
const QString loginManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString loginSession = QStringLiteral("org.freedesktop.login1.Session");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");

const QString freedesktopSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString gnomeSaver = QStringLiteral("org.gnome.ScreenSaver");

} // namespace

SessionLockWatcher::SessionLockWatcher(QObject* parent)
    : SessionLockWatcher(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), parent)
{
}

SessionLockWatcher::SessionLockWatcher(QDBusConnection loginBus, QDBusConnection sessionBus, QObject* parent)
    : QObject(parent), loginBus_(std::move(loginBus)), sessionBus_(std::move(sessionBus))
{
    // A bus that is not connected gets no subscriptions, so its flags stay false and locked()
    // depends only on the sources that can report.
    if (sessionBus_.isConnected()) {
        // KDE and others serve the freedesktop interface on both paths.
        for (const QString& path : {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")})
            sessionBus_.connect(freedesktopSaver, path, freedesktopSaver, QStringLiteral("ActiveChanged"), this,
                                SLOT(onFreedesktopSaver(bool)));
        sessionBus_.connect(gnomeSaver, QStringLiteral("/org/gnome/ScreenSaver"), gnomeSaver,
                            QStringLiteral("ActiveChanged"), this, SLOT(onGnomeSaver(bool)));
    }
    if (loginBus_.isConnected())
        findSession();
}

void SessionLockWatcher::findSession()
{
    // The session this process runs in: by the id the login gave it, else by the process.
    const QByteArray id = qgetenv("XDG_SESSION_ID");
    // With XDG_SESSION_ID unset or empty, the lookup goes by this process's pid. The argument
    // appended below must match the method chosen: uint for GetSessionByPID, string for
    // GetSession.
    QDBusMessage call = id.isEmpty()
                            ? QDBusMessage::createMethodCall(loginService, loginPath, loginManager,
                                                             QStringLiteral("GetSessionByPID"))
                            : QDBusMessage::createMethodCall(loginService, loginPath, loginManager,
                                                             QStringLiteral("GetSession"));
    if (id.isEmpty())
        call << static_cast<uint>(QCoreApplication::applicationPid());
    else
        call << QString::fromUtf8(id);
    // The call is asynchronous so construction never waits on the login bus. The watcher is
    // parented to this object, so it is freed with it if no reply ever comes.
    auto* watcher = new QDBusPendingCallWatcher(loginBus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
        // deleteLater, because the watcher is still inside its finished emission.
        done->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *done;
        // No logind (a container, another init): the screen savers still count.
        if (reply.isError())
            return;
        followSession(reply.value().path());
    });
}

void SessionLockWatcher::followSession(const QString& path)
{
    sessionPath_ = path;
    loginBus_.connect(loginService, path, loginSession, QStringLiteral("Lock"), this, SLOT(onSessionLock()));
    loginBus_.connect(loginService, path, loginSession, QStringLiteral("Unlock"), this, SLOT(onSessionUnlock()));
    // LockedHint changes arrive through the standard PropertiesChanged signal rather than Lock and
    // Unlock. Both routes write loginLocked_, so whichever report comes last wins.
    loginBus_.connect(loginService, path, properties, QStringLiteral("PropertiesChanged"), this,
                      SLOT(onSessionProperties(QString, QVariantMap, QStringList)));
    Q_EMIT sessionFound();
}

void SessionLockWatcher::set(bool& flag, bool value)
{
    // Compares the combined state before and after the write. Example: GNOME saver active
    // (locked), then logind Lock: locked() stays true, no signal. Saver goes inactive: still
    // locked, no signal. Then Unlock: lockedChanged(false).
    const bool was = locked();
    flag = value;
    if (locked() != was)
        Q_EMIT lockedChanged(locked());
}

void SessionLockWatcher::onSessionLock()
{
    set(loginLocked_, true);
}

void SessionLockWatcher::onSessionUnlock()
{
    set(loginLocked_, false);
}

void SessionLockWatcher::onSessionProperties(const QString& interface, const QVariantMap& changed,
                                             const QStringList&)
{
    // PropertiesChanged on the session path also covers other interfaces, hence the interface
    // check. Other keys and the invalidated list are ignored, so an invalidated LockedHint leaves
    // the flag as it was.
    const auto hint = changed.constFind(QStringLiteral("LockedHint"));
    if (interface == loginSession && hint != changed.constEnd())
        set(loginLocked_, hint->toBool());
}

void SessionLockWatcher::onFreedesktopSaver(bool active)
{
    set(freedesktopSaver_, active);
}

void SessionLockWatcher::onGnomeSaver(bool active)
{
    set(gnomeSaver_, active);
}

} // namespace quorin
