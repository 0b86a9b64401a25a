#pragma once

#include "core/platform/secret_store.h"

#include <QHash>

namespace quorin {

/// SecretStore kept in memory, for unit tests of the logic above the keychain. setFailure makes
/// every operation fail as a broken keychain would.
class MemorySecretStore final : public SecretStore
{
public:
    ~MemorySecretStore() override;

    QCoro::Task<std::optional<QByteArray>> read(QString key) override;
    QCoro::Task<> write(QString key, QByteArray value) override;
    QCoro::Task<> remove(QString key) override;

    /// From now on every operation fails as the keychain does, with this as the keychain's reason
    /// (none: works again).
    void setFailure(std::optional<QString> message) { failure_ = std::move(message); }
    [[nodiscard]] const QHash<QString, QByteArray>& items() const { return items_; }

private:
    void throwIfFailing(const char* operation, const QString& key) const;

    QHash<QString, QByteArray> items_;
    std::optional<QString> failure_;
};

} // namespace quorin
