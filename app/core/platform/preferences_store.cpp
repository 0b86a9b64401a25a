/*
 * Builds typed reads on top of the virtual value(). Each returns none for an absent key, or for a
 * value of an unexpected type or text. platform() creates one process-wide settings-backed store
 * on first use.
 */
#include "core/platform/preferences_store.h"

#include "core/platform/settings_preferences_store.h"

#include <limits>

namespace quorin {

// The INI format keeps every value as text, so a stored bool or int comes back as a string.
std::optional<bool> PreferencesStore::boolValue(const QString& key) const
{
    const std::optional<QVariant> stored = value(key);
    if (!stored)
        return std::nullopt;
    if (stored->typeId() == QMetaType::Bool)
        return stored->toBool();
    if (stored->typeId() == QMetaType::QString) {
        const QString text = stored->toString();
        // Only the exact lower-case words count: "True" or "1" read as absent.
        if (text == QLatin1String("true"))
            return true;
        if (text == QLatin1String("false"))
            return false;
    }
    return std::nullopt;
}

std::optional<int> PreferencesStore::intValue(const QString& key) const
{
    const std::optional<QVariant> stored = value(key);
    if (!stored)
        return std::nullopt;
    bool ok = false;
    qlonglong number = 0;
    switch (stored->typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        number = stored->toLongLong(&ok);
        break;
    case QMetaType::QString:
        number = stored->toString().toLongLong(&ok);
        break;
    // Other types, such as a double, leave ok false and read as absent.
    default:
        break;
    }
    // The range check comes before narrowing. For example, "3000000000" parses as a qlonglong but
    // exceeds int, so it reads as absent instead of wrapping.
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<QString> PreferencesStore::stringValue(const QString& key) const
{
    const std::optional<QVariant> stored = value(key);
    if (!stored || stored->typeId() != QMetaType::QString)
        return std::nullopt;
    return stored->toString();
}

std::shared_ptr<PreferencesStore> PreferencesStore::platform()
{
    // A function-local static: it is created once, on the first call, and that initialisation is
    // thread-safe.
    static const std::shared_ptr<PreferencesStore> store = std::make_shared<SettingsPreferencesStore>();
    return store;
}

} // namespace quorin
