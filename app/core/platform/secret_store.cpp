/*
 * Gives contains a default built on read, and creates the process-wide keychain store under the
 * service name quorin.
 */
#include "core/platform/secret_store.h"

#include "core/crypto/secret_key.h"
#include "core/platform/keychain_secret_store.h"

namespace quorin {

QCoro::Task<bool> SecretStore::contains(QString key)
{
    std::optional<QByteArray> value = co_await read(std::move(key));
    if (!value)
        co_return false;
    // The secret itself is not needed, so the fetched copy goes straight to wipeBytes.
    wipeBytes(*value);
    co_return true;
}

std::shared_ptr<SecretStore> SecretStore::platform()
{
    static const std::shared_ptr<SecretStore> store =
        std::make_shared<KeychainSecretStore>(QStringLiteral("quorin"));
    return store;
}

} // namespace quorin
