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

private:
    QString service_;
};

} // namespace quorin
