#pragma once

#include "features/unlock/unlock_vault.h"

#include <functional>

namespace quorin {

class VaultController;

/// The unlock screen's vault: the VaultController, and whether cloud auto-backup is on.
class ControllerUnlockVault : public UnlockVault
{
public:
    /// cloudEnabled reads CloudController::enabled; empty while the application has no cloud backup.
    explicit ControllerUnlockVault(VaultController& controller, std::function<bool()> cloudEnabled = {});

    QCoro::Task<> setupMasterPassword(QString password, QString hint) override;
    QCoro::Task<> setupAndRestore(QByteArray backupBytes, QString backupPassword) override;
    QCoro::Task<bool> unlockWithPassword(QString password) override;
    QCoro::Task<bool> unlockWithBiometric(QString reason) override;
    QCoro::Task<std::optional<QString>> readHint() override;
    QCoro::Task<> factoryReset() override;
    [[nodiscard]] bool biometricEnabled() const override;
    [[nodiscard]] bool cloudBackupEnabled() const override;

private:
    VaultController& controller_;
    std::function<bool()> cloudEnabled_;
};

} // namespace quorin
