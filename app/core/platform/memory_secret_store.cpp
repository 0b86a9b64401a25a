/*
 * Keeps secrets in a QHash and checks the set failure before any operation touches it. Every value
 * it drops or replaces goes to wipeBytes, as the destructor does for whatever is left.
 */
#include "core/platform/memory_secret_store.h"

#include "core/crypto/secret_key.h"

namespace quorin {

MemorySecretStore::~MemorySecretStore()
{
    for (auto& value : items_)
        wipeBytes(value);
}

void MemorySecretStore::throwIfFailing(const char* operation, const QString& key) const
{
    if (failure_)
        throw SecretStoreException::failed(operation, key, *failure_);
}

QCoro::Task<std::optional<QByteArray>> MemorySecretStore::read(QString key)
{
    throwIfFailing("read", key);
    const auto it = items_.constFind(key);
    if (it == items_.constEnd())
        co_return std::nullopt;
    // A deep copy, so the caller can wipe its own.
    co_return QByteArray(it->constData(), it->size());
}

QCoro::Task<> MemorySecretStore::write(QString key, QByteArray value)
{
    throwIfFailing("write", key);
    auto it = items_.find(key);
    // The old bytes pass through wipeBytes before insert replaces them.
    if (it != items_.end())
        wipeBytes(*it);
    // The store keeps its own deep copy, and only then does the caller's argument go to wipeBytes.
    items_.insert(key, QByteArray(value.constData(), value.size()));
    wipeBytes(value);
    co_return;
}

QCoro::Task<> MemorySecretStore::remove(QString key)
{
    throwIfFailing("delete", key);
    auto it = items_.find(key);
    if (it != items_.end()) {
        wipeBytes(*it);
        items_.erase(it);
    }
    co_return;
}

} // namespace quorin
