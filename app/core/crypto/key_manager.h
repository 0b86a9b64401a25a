#pragma once

#include "core/crypto/crypto_service.h"
#include "core/crypto/keyfile.h"
#include "core/platform/secret_store.h"

#include <QString>
#include <QCoroTask>

#include <memory>
#include <optional>

namespace quorin {

/// Owns the key file (the data key sealed under a key derived from the master password) and the
/// keychain copy of the data key that biometric unlock uses. Holds no state of its own: every
/// operation reads the key file anew, so several managers over one file stay consistent.
class KeyManager
{
public:
    static constexpr const char* biometricItem = "quorin_dek";
    static constexpr const char* patternItem = "quorin_pattern";

    /// Over the key file at keyfilePath.
    KeyManager(CryptoService& crypto, std::shared_ptr<SecretStore> storage, QString keyfilePath);

    /// Makes a new data key, seals it under the password, writes the key file (replacing any) and
    /// returns the data key.
    QCoro::Task<SecretKey> initialize(QString password, QString hint = {});
    /// The data key. Throws DecryptionException for a wrong password, FormatException for a key
    /// file that cannot be read as one, the file system's failure when there is none.
    QCoro::Task<SecretKey> unlockWithPassword(QString password);
    /// Re-seals the same data key under the new password with a new salt and the default
    /// parameters, keeping the hint. A wrong old password fails before anything is written.
    QCoro::Task<> changeMasterPassword(QString oldPassword, QString newPassword);
    /// Rewrites the key file with the new hint, everything else unchanged.
    QCoro::Task<> updateHint(QString hint);
    /// The hint; none when there is no key file or the hint is empty or absent.
    QCoro::Task<std::optional<QString>> readHint();
    /// Whether the key file exists.
    QCoro::Task<bool> isInitialized();
    /// Deletes the keychain items "quorin_dek" and "quorin_pattern", then the key file if any.
    QCoro::Task<> reset();

    /// Stores the data key in the keychain for biometric unlock.
    QCoro::Task<> enableBiometric(const SecretKey& dataKey);
    QCoro::Task<> disableBiometric();
    /// The keychain copy of the data key, none when absent. Does not prompt: the caller does.
    QCoro::Task<std::optional<SecretKey>> unlockWithBiometric();
    QCoro::Task<bool> isBiometricEnabled();
    QCoro::Task<bool> isPatternEnabled();
    QCoro::Task<> disablePattern();

    /// The parsed key file; throws like unlockWithPassword.
    QCoro::Task<Keyfile> readKeyfile();

private:
    QCoro::Task<> writeKeyfile(QString hint, KdfParams kdf, QByteArray salt, QByteArray wrappedKey);
    QCoro::Task<QByteArray> seal(const SecretKey& dataKey, const SecretKey& kek);
    QCoro::Task<SecretKey> unwrap(const Keyfile& keyfile, QString password);

    CryptoService& crypto_;
    std::shared_ptr<SecretStore> storage_;
    QString keyfilePath_;
};

} // namespace quorin
