/*
 * Forwards the zorrel operations to the VaultController, moving each key and argument into the
 * controller method of the same name and returning its result unchanged. followVaultController
 * ties a ZorrelService to the controller's lifecycle signals, so that sessions and kept lists do
 * not outlive the key or the unlocked state they depend on.
 */
#include "features/zorrel/controller_zorrel_operations.h"

#include "features/zorrel/zorrel_service.h"
#include "state/vault_controller.h"

namespace quorin {

QCoro::Task<QList<PasswordEntry>> ControllerZorrelOperations::zorrelList(SecretKey key)
{
    co_return co_await controller_.zorrelList(std::move(key));
}

QCoro::Task<void> ControllerZorrelOperations::zorrelListKept(SecretKey key, ZorrelListKeeper& keeper)
{
    // keeper is passed by reference, so it must stay alive until this task completes.
    co_await controller_.zorrelListKept(std::move(key), keeper);
}

QCoro::Task<void> ControllerZorrelOperations::zorrelCreate(SecretKey key, PasswordEntry entry)
{
    co_await controller_.zorrelCreate(std::move(key), std::move(entry));
}

QCoro::Task<std::optional<PasswordEntry>> ControllerZorrelOperations::zorrelUpdate(SecretKey key, QString id,
                                                                                   EntryChange change)
{
    co_return co_await controller_.zorrelUpdate(std::move(key), std::move(id), std::move(change));
}

QCoro::Task<bool> ControllerZorrelOperations::zorrelDelete(SecretKey key, QString id)
{
    co_return co_await controller_.zorrelDelete(std::move(key), std::move(id));
}

QCoro::Task<std::optional<QString>> ControllerZorrelOperations::zorrelReadPassword(SecretKey key, QString id)
{
    co_return co_await controller_.zorrelReadPassword(std::move(key), std::move(id));
}

bool ControllerZorrelOperations::isForeignSessionKey(const SecretKey& key) const
{
    return controller_.isForeignSessionKey(key);
}

void followVaultController(VaultController& controller, ZorrelService& service)
{
    // A replaced master key ends every session. The service is the connection's context object, so
    // Qt removes the connection when the service is destroyed.
    QObject::connect(&controller, &VaultController::masterKeyReplaced, &service,
                     &ZorrelService::destroyAllSessions);
    // Locking drops the kept lists but leaves the sessions as they are.
    QObject::connect(&controller, &VaultController::locked, &service, &ZorrelService::dropKeptLists);
}

} // namespace quorin
