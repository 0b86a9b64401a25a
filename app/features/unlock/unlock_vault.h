#pragma once

// What the unlock and first-run setup screen asks of the vault. The app's implementation forwards
// to the VaultController (and the cloud controller once it exists); tests script their own.

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace quorin {

class UnlockVault
{
public:
    virtual ~UnlockVault() = default;

    virtual QCoro::Task<> setupMasterPassword(QString password, QString hint) = 0;
    virtual QCoro::Task<> setupAndRestore(QByteArray backupBytes, QString backupPassword) = 0;
    /// False for a wrong password; other failures raise.
    virtual QCoro::Task<bool> unlockWithPassword(QString password) = 0;
    virtual QCoro::Task<bool> unlockWithBiometric(QString reason) = 0;
    virtual QCoro::Task<std::optional<QString>> readHint() = 0;
    virtual QCoro::Task<> factoryReset() = 0;

    [[nodiscard]] virtual bool biometricEnabled() const = 0;
    /// Whether cloud auto-backup is on (the reset dialog then notes that the cloud copy remains).
    [[nodiscard]] virtual bool cloudBackupEnabled() const = 0;
};

} // namespace quorin
