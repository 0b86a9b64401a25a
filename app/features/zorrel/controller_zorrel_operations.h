#pragma once

#include "features/zorrel/zorrel_vault_operations.h"

namespace quorin {

class VaultController;
class ZorrelService;

/// The browser vault's operations over the VaultController, each with the session's key.
class ControllerZorrelOperations : public ZorrelVaultOperations
{
public:
    explicit ControllerZorrelOperations(VaultController& controller) : controller_(controller) {}

    QCoro::Task<QList<PasswordEntry>> zorrelList(SecretKey key) override;
    QCoro::Task<void> zorrelListKept(SecretKey key, ZorrelListKeeper& keeper) override;
    QCoro::Task<void> zorrelCreate(SecretKey key, PasswordEntry entry) override;
    QCoro::Task<std::optional<PasswordEntry>> zorrelUpdate(SecretKey key, QString id, EntryChange change) override;
    QCoro::Task<bool> zorrelDelete(SecretKey key, QString id) override;
    QCoro::Task<std::optional<QString>> zorrelReadPassword(SecretKey key, QString id) override;
    /// The controller's rule (VaultController::isForeignSessionKey).
    [[nodiscard]] bool isForeignSessionKey(const SecretKey& key) const override;

private:
    VaultController& controller_;
};

/// Ends every browser session whenever the controller replaces its master key (a master-password
/// change, a factory reset): a session opened with the old password must not outlive it. Drops the
/// sessions' kept lists whenever the controller locks.
void followVaultController(VaultController& controller, ZorrelService& service);

} // namespace quorin
