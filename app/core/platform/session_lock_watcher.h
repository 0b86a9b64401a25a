#pragma once

// Whether the desktop session's screen is locked, as desktop password managers learn it: logind's
// Lock and Unlock signals and LockedHint property of this process's session (system bus), and the
// ActiveChanged signal of the freedesktop and GNOME screen savers (session bus). A service that is
// not there simply never reports.

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace quorin {

class SessionLockWatcher : public QObject
{
    Q_OBJECT

public:
    /// The desktop's own buses: logind on the system bus, the screen savers on the session bus.
    explicit SessionLockWatcher(QObject* parent = nullptr);
    /// logind on loginBus (tests give their private session bus), the screen savers on sessionBus.
    SessionLockWatcher(QDBusConnection loginBus, QDBusConnection sessionBus, QObject* parent = nullptr);

    /// Locked by logind or by a screen saver.
    [[nodiscard]] bool locked() const { return loginLocked_ || freedesktopSaver_ || gnomeSaver_; }
    /// The logind session object followed, once found ("" before).
    [[nodiscard]] QString sessionPath() const { return sessionPath_; }

Q_SIGNALS:
    void lockedChanged(bool locked);
    /// The logind session was found and its signals are followed (tests wait for it).
    void sessionFound();

private Q_SLOTS:
    void onSessionLock();
    void onSessionUnlock();
    void onSessionProperties(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void onFreedesktopSaver(bool active);
    void onGnomeSaver(bool active);

private:
    void findSession();
    void followSession(const QString& path);
    void set(bool& flag, bool value);

    QDBusConnection loginBus_;
    QDBusConnection sessionBus_;
    QString sessionPath_;
    bool loginLocked_ = false;
    bool freedesktopSaver_ = false;
    bool gnomeSaver_ = false;
};

} // namespace quorin
