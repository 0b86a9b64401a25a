#pragma once

#include <QDBusConnection>
#include <QString>
#include <QCoroTask>

#include <chrono>

namespace quorin {

/// Owner authentication on the Linux desktop. "Available" means fprintd has a reader with at least
/// one finger enrolled for this user and polkit answers; "authenticate" asks polkit to authenticate
/// the owner for the app's own action (auth_self: the user's password or a fingerprint). Any failure
/// of the services reads as false.
class BiometricService
{
public:
    static constexpr const char* actionId = "org.quorin.authenticate-owner";

    /// The process-wide instance, over the system bus.
    static BiometricService& instance();

    /// fprintBus carries net.reactivated.Fprint, polkitBus org.freedesktop.PolicyKit1 (both the
    /// system bus in the app; tests use their private session bus). promptTimeout bounds how long
    /// a prompt may stay open before it is cancelled and counts as refused.
    BiometricService(QDBusConnection fprintBus, QDBusConnection polkitBus,
                     std::chrono::milliseconds promptTimeout = std::chrono::minutes(5));

    /// True when a fingerprint reader has fingers enrolled for the current user.
    QCoro::Task<bool> isAvailable();
    /// Shows the authentication prompt with reason; true only when the owner passed it.
    QCoro::Task<bool> authenticate(QString reason);

private:
    QCoro::Task<bool> polkitAnswers();

    QDBusConnection fprintBus_;
    QDBusConnection polkitBus_;
    std::chrono::milliseconds promptTimeout_;
    quint64 requests_ = 0;
};

} // namespace quorin
