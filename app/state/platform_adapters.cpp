// The vault controller's views of the process-wide platform services.

#include "core/crypto/biometric_service.h"
#include "core/notifications/notification_service.h"
#include "core/platform/preferences_store.h"
#include "state/owner_authenticator.h"
#include "state/reminder_sync.h"
#include "state/vault_controller.h"


namespace quorin {

namespace {

// Hands each call to the BiometricService singleton and passes its result or exception through
// unchanged.
class BiometricAuthenticator final : public OwnerAuthenticator
{
public:
    QCoro::Task<bool> isAvailable() override { co_return co_await BiometricService::instance().isAvailable(); }
    QCoro::Task<bool> authenticate(QString reason) override
    {
        co_return co_await BiometricService::instance().authenticate(std::move(reason));
    }
};

// Hands each call to the NotificationService singleton; syncAll gives it the memo list by move.
class NotificationReminders final : public ReminderSync
{
public:
    QCoro::Task<> init() override { co_await NotificationService::instance().init(); }
    QCoro::Task<> syncAll(QList<PasswordEntry> memos) override
    {
        co_await NotificationService::instance().syncAll(std::move(memos));
    }
};

} // namespace

// A function-local static: every call returns the same instance, created on first use.
std::shared_ptr<ReminderSync> ReminderSync::platform()
{
    static const auto reminders = std::make_shared<NotificationReminders>();
    return reminders;
}

// When awaited, the step clears the platform preferences store at once; its Task shape is what the
// vault controller's factory reset runs as a step.
std::function<QCoro::Task<>()> platformClearPreferences()
{
    return []() -> QCoro::Task<> {
        PreferencesStore::platform()->clear();
        co_return;
    };
}

// As with the reminders, one shared authenticator is built once and returned on every call.
std::shared_ptr<OwnerAuthenticator> OwnerAuthenticator::platform()
{
    static const auto authenticator = std::make_shared<BiometricAuthenticator>();
    return authenticator;
}

} // namespace quorin
