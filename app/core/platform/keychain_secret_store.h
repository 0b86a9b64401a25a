#pragma once

#include "core/platform/secret_store.h"

namespace quorin {

/// SecretStore over QtKeychain (the Secret Service on Linux). Its insecure plain-file fallback is
/// switched off on every job: without a working keychain every operation fails instead.
class KeychainSecretStore final : public SecretStore
{
public:
    explicit KeychainSecretStore(QString service);

    QCoro::Task<std::optional<QByteArray>> read(QString key) override;
    QCoro::Task<> write(QString key, QByteArray value) override;
    QCoro::Task<> remove(QString key) override;
    /// Looks up an item that is never stored, on the keychain thread: that loads the Secret Service
    /// library and opens its session while the caller goes on.
    void prepare() override;

private:
    QString service_;
};

} // namespace quorin
