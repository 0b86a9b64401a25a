#include "core/platform/settings_preferences_store.h"

#include <QSettings>
#include <QStandardPaths>

#include <functional>

namespace quorin {

namespace {

// The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config), organisation and application "quorin".
QString defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/quorin/quorin.conf");
}

// QSettings keeps its first error for the object's life, so each operation opens its own; the
// file itself is cached and shared by Qt. Keys at the top level are written in [General].
void modify(const QString& path, const std::function<void(QSettings&)>& change)
{
    QSettings settings(path, QSettings::IniFormat);
    change(settings);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        throw PreferencesException(PreferencesException::Operation::save, path);
}

} // namespace

SettingsPreferencesStore::SettingsPreferencesStore() : filePath_(defaultFilePath()) {}

SettingsPreferencesStore::SettingsPreferencesStore(QString filePath) : filePath_(std::move(filePath)) {}

std::optional<QVariant> SettingsPreferencesStore::value(const QString& key) const
{
    const QSettings settings(filePath_, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        throw PreferencesException(PreferencesException::Operation::read, filePath_);
    const QVariant stored = settings.value(key);
    if (!stored.isValid())
        return std::nullopt;
    return stored;
}

void SettingsPreferencesStore::setValue(const QString& key, const QVariant& value)
{
    modify(filePath_, [&](QSettings& settings) { settings.setValue(key, value); });
}

void SettingsPreferencesStore::remove(const QString& key)
{
    modify(filePath_, [&](QSettings& settings) { settings.remove(key); });
}

void SettingsPreferencesStore::clear()
{
    modify(filePath_, [](QSettings& settings) { settings.clear(); });
}

} // namespace quorin
