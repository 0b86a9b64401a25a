// The General section: the language tile and the two switches.

#include "features/settings/settings_screen_state.h"

#include "l10n/failure_messages.h"
#include "state/locale_controller.h"
#include "state/prefs_controller.h"

#include <QHash>

namespace quorin {

// Static, so it reads no screen state; the names hash is built once, on the first call.
QString SettingsScreenState::languageLabelFor(const QString& code)
{
    if (code.isEmpty())
        //% "System default"
        return qtTrId("settings.language.system");
    // Each language by its own name, whatever the interface language.
    static const QHash<QString, QString> names{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("vi"), QStringLiteral("Tiếng Việt")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
    };
    // A code with no entry, e.g. "fr", is shown as the code itself.
    return names.value(code, code);
}

QString SettingsScreenState::languageLabel() const
{
    // With no locale controller this falls back to the empty code, so "System default" is shown.
    return languageLabelFor(locale_ ? locale_->localeCode() : QString());
}

// Only writes the preference. The switch is rebuilt when the prefs controller emits changed, which
// readServices connects to refreshed; only a failed write is reported here.
QCoro::Task<> SettingsScreenState::setHideGuideFlow(bool value)
{
    auto self = guard(this);
    try {
        co_await prefs_->setHideGuide(value);
    } catch (const std::exception& error) {
        if (self)
            //% "Couldn't save the setting: %1"
            self->toast(qtTrId("settings.prefsFailed").arg(FailureMessages::describe(error)));
    }
}

// Works like setHideGuideFlow, for the lunar calendar switch.
QCoro::Task<> SettingsScreenState::setLunarCalendarFlow(bool value)
{
    auto self = guard(this);
    try {
        co_await prefs_->setLunarCalendar(value);
    } catch (const std::exception& error) {
        if (self)
            self->toast(qtTrId("settings.prefsFailed").arg(FailureMessages::describe(error)));
    }
}

} // namespace quorin
