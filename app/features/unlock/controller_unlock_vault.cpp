/*
 * Adapts the unlock screen's vault interface onto a VaultController. Each asynchronous call moves
 * its arguments into the controller method of the same name and hands the result back unchanged.
 * The controller is held by reference, so it must outlive this object. Whether cloud backup is on
 * comes from a callable that may be supplied at construction.
 */
#include "features/unlock/controller_unlock_vault.h"

#include "state/vault_controller.h"

namespace quorin {

ControllerUnlockVault::ControllerUnlockVault(VaultController& controller, std::function<bool()> cloudEnabled)
    : controller_(controller), cloudEnabled_(std::move(cloudEnabled))
{
}

QCoro::Task<> ControllerUnlockVault::setupMasterPassword(QString password, QString hint)
{
    co_await controller_.setupMasterPassword(std::move(password), std::move(hint));
}

QCoro::Task<> ControllerUnlockVault::setupAndRestore(QByteArray backupBytes, QString backupPassword)
{
    co_await controller_.setupAndRestore(std::move(backupBytes), std::move(backupPassword));
}

QCoro::Task<bool> ControllerUnlockVault::unlockWithPassword(QString password)
{
    co_return co_await controller_.unlockWithPassword(std::move(password));
}

QCoro::Task<bool> ControllerUnlockVault::unlockWithBiometric(QString reason)
{
    co_return co_await controller_.unlockWithBiometric(std::move(reason));
}

QCoro::Task<std::optional<QString>> ControllerUnlockVault::readHint()
{
    co_return co_await controller_.readHint();
}

QCoro::Task<> ControllerUnlockVault::factoryReset()
{
    // The reset never fails; what it could not delete is the settings screen's to report.
    (void)co_await controller_.factoryReset();
}

bool ControllerUnlockVault::biometricEnabled() const
{
    return controller_.biometricEnabled();
}

bool ControllerUnlockVault::cloudBackupEnabled() const
{
    // An empty cloudEnabled_ (the constructor's default) reads as off and is never called, since
    // calling an empty std::function throws std::bad_function_call.
    return cloudEnabled_ && cloudEnabled_();
}

} // namespace quorin
