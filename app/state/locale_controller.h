#pragma once

// The interface language the user chose, kept in the preferences store.

#include "core/platform/preferences_store.h"

#include <QObject>
#include <QString>
#include <QCoroTask>

#include <memory>
#include <optional>

namespace quorin {

class LocaleController : public QObject
{
    Q_OBJECT
    /// The chosen language code ("en", "ko", "ja", "vi"); empty when the system language applies.
    Q_PROPERTY(QString locale READ localeCode NOTIFY changed)

public:
    static constexpr const char* localeKey = "quorin_locale";

    explicit LocaleController(std::shared_ptr<PreferencesStore> store, QObject* parent = nullptr);

    /// Reads the stored language code (absent or empty: none), then notifies.
    QCoro::Task<> load();
    /// Assigns, notifies, then stores the language code, or removes the key for none (an empty
    /// code counts as none). A failed write propagates after the change has taken effect.
    QCoro::Task<> setLocale(std::optional<QString> languageCode);

    /// The chosen language code; none means the system language.
    [[nodiscard]] const std::optional<QString>& locale() const { return locale_; }
    [[nodiscard]] QString localeCode() const { return locale_.value_or(QString()); }

signals:
    void changed();

private:
    std::shared_ptr<PreferencesStore> store_;
    std::optional<QString> locale_;
};

} // namespace quorin
