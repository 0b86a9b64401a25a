#pragma once

// The browser-vault operations over a vault held in memory, for the server's tests and the page's
// test server. The "vault file" is sealed under dataKey: while locked, an operation with another
// key fails as a load with the wrong key would.

#include "features/zorrel/zorrel_api.h"
#include "features/zorrel/zorrel_vault_operations.h"

#include "core/crypto/kdf_params.h"
#include "core/crypto/secret_key.h"
#include "data/models/vault.h"

#include <QString>

#include <memory>
#include <optional>

namespace quorin::test {

class InMemoryZorrelVault : public ZorrelVaultOperations
{
public:
    explicit InMemoryZorrelVault(SecretKey dataKey) : dataKey(std::move(dataKey)) {}

    QCoro::Task<QList<PasswordEntry>> zorrelList(SecretKey key) override;
    QCoro::Task<void> zorrelCreate(SecretKey key, PasswordEntry entry) override;
    QCoro::Task<std::optional<PasswordEntry>> zorrelUpdate(SecretKey key, QString id,
                                                           EntryChange change) override;
    QCoro::Task<bool> zorrelDelete(SecretKey key, QString id) override;
    QCoro::Task<std::optional<QString>> zorrelReadPassword(SecretKey key, QString id) override;
    [[nodiscard]] bool isForeignSessionKey(const SecretKey& key) const override;

    /// The entry with that id, or none.
    [[nodiscard]] const PasswordEntry* find(const QString& id) const;

    Vault vault;
    /// The key the vault file is sealed under.
    SecretKey dataKey;
    /// The app's own state: unlocked with openKey.
    std::optional<SecretKey> openKey;
    /// The next operation fails (a broken vault file).
    bool failNext = false;

private:
    QCoro::Task<void> open(const SecretKey& key);
};

/// A sealed data key as a key file holds it, with cheap derivation parameters.
struct TestKeyFile
{
    KdfParams params;
    QByteArray salt;
    QByteArray wrappedKey;
    SecretKey dataKey;

    /// Seals a new data key under the password.
    [[nodiscard]] static TestKeyFile create(const QString& password);
};

/// Unwraps the key file's data key with a password as the key manager does (Argon2id, then
/// AES-GCM); counts its calls in calls when given.
[[nodiscard]] ZorrelApi::Unlocker keyFileUnlocker(std::shared_ptr<const TestKeyFile> keyFile,
                                                  std::shared_ptr<int> calls = nullptr);

/// True when the category name makes a browser-vault category.
[[nodiscard]] bool isZorrelCategoryName(const QString& name);

} // namespace quorin::test
