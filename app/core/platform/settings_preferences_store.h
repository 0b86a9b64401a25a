#pragma once

#include "core/platform/preferences_store.h"

namespace quorin {

/// Preferences in an INI file through QSettings: by default "quorin/quorin.conf" under the user's
/// configuration folder, every key in the group "General".
class SettingsPreferencesStore final : public PreferencesStore
{
public:
    SettingsPreferencesStore();
    /// A store over the given INI file (tests).
    explicit SettingsPreferencesStore(QString filePath);

    [[nodiscard]] std::optional<QVariant> value(const QString& key) const override;
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    void clear() override;

    [[nodiscard]] QString fileName() const { return filePath_; }

private:
    QString filePath_;
};

} // namespace quorin
