#pragma once

// The reminder schedule kept between runs, so that the reminder agent can fire it while the app is
// closed. Titles and notes never reach the disk in the clear: the file "reminders.enc" in the data
// folder is sealed with AES-256-GCM under a random key kept in the keychain item
// "reminder_schedule_key". An empty schedule is no file and no key.

#include "core/crypto/secret_key.h"
#include "core/notifications/scheduled_reminder.h"
#include "core/platform/secret_store.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QCoroTask>

#include <memory>
#include <optional>

namespace quorin {

class ReminderScheduleStore
{
public:
    static inline const QString keyItem = QStringLiteral("reminder_schedule_key");
    /// A larger file is not read (bounded memory).
    static constexpr qint64 maxFileSize = 64 * 1024 * 1024;

    struct Loaded
    {
        QList<SavedReminder> reminders;
        /// When the schedule was written.
        QDateTime savedAt;
    };

    explicit ReminderScheduleStore(std::shared_ptr<SecretStore> secrets);

    /// Seals and writes the schedule durably (a fresh key the first time); an empty schedule
    /// removes the file and the key. Keychain and file failures propagate.
    QCoro::Task<> save(QList<SavedReminder> reminders, QDateTime savedAt = QDateTime::currentDateTime());
    /// The stored schedule; none when nothing is stored, or when the file or its key is missing or
    /// does not open (a damaged schedule is dropped: the next unlock rebuilds it from the vault).
    /// Keychain failures propagate (the keychain may not be open yet).
    QCoro::Task<std::optional<Loaded>> load();
    /// Removes the file and the key.
    QCoro::Task<> remove();

    /// The schedule's plain form (JSON), as sealed in the file.
    [[nodiscard]] static QByteArray encode(const QList<SavedReminder>& reminders, const QDateTime& savedAt);
    /// Throws std::invalid_argument when the bytes are not a schedule.
    [[nodiscard]] static Loaded decode(const QByteArray& json);

private:
    QCoro::Task<std::optional<SecretKey>> readKey();

    std::shared_ptr<SecretStore> secrets_;
};

} // namespace quorin
