#pragma once

#include <QString>
#include <QCoroTask>

#include <memory>

namespace quorin {

/// The owner's biometric or device-password check, as the vault controller uses it; any failure
/// of the platform reads as false.
class OwnerAuthenticator
{
public:
    virtual ~OwnerAuthenticator() = default;

    virtual QCoro::Task<bool> isAvailable() = 0;
    virtual QCoro::Task<bool> authenticate(QString reason) = 0;

    /// Over the process-wide BiometricService.
    [[nodiscard]] static std::shared_ptr<OwnerAuthenticator> platform();
};

} // namespace quorin
