/*
 * An in-memory PreferencesStore over a QHash. Reads throw while failReads_ is set. Every mutation
 * first goes through checkWritable, which throws while failWrites_ is set and leaves the hash
 * untouched.
 */
#include "core/platform/memory_preferences_store.h"

namespace quorin {

std::optional<QVariant> MemoryPreferencesStore::value(const QString& key) const
{
    if (failReads_)
        throw PreferencesException(PreferencesException::Operation::read, QStringLiteral("memory"));
    // An absent key gives none rather than a default-constructed QVariant.
    const auto found = values_.constFind(key);
    if (found == values_.constEnd())
        return std::nullopt;
    return *found;
}

void MemoryPreferencesStore::setValue(const QString& key, const QVariant& value)
{
    checkWritable();
    values_.insert(key, value);
}

void MemoryPreferencesStore::remove(const QString& key)
{
    checkWritable();
    values_.remove(key);
}

void MemoryPreferencesStore::clear()
{
    checkWritable();
    values_.clear();
}

void MemoryPreferencesStore::checkWritable() const
{
    if (failWrites_)
        throw PreferencesException(PreferencesException::Operation::save, QStringLiteral("memory"));
}

} // namespace quorin
