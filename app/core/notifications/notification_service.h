#pragma once

// Reminders for the vault's dated memos: the service mirrors the memo list into the application's
// reminder schedule, touching only the memos whose reminder data changed since it last looked.

#include "core/notifications/reminder_scheduler.h"
#include "data/models/password_entry.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QCoroTask>

#include <chrono>
#include <cstdint>
#include <optional>

namespace quorin {

class NotificationService
{
public:
    /// What a pass changes: memos whose reminders go, and memos to schedule (in list order).
    struct Diff
    {
        QSet<QString> toCancel;
        QList<PasswordEntry> toSchedule;
    };

    /// Slots per memo: the event and up to three pre-alarms.
    static constexpr int slotCount = 4;

    NotificationService(WallClock& clock, NotificationPresenter& presenter);

    /// The process's service over the system clock and the desktop's notification service.
    [[nodiscard]] static NotificationService& instance();

    /// Takes the local time zone for the schedule (UTC when it cannot be determined). Runs once.
    QCoro::Task<> init();

    /// Brings the schedule in line with the whole memo list. The first pass of a run (nothing
    /// remembered) cancels everything and schedules every dated memo. When passes overlap, the one
    /// started last wins: an older pass that finds a newer one begun stops where it is.
    /// A memo whose reminders cannot be worked out is left without reminders and the pass goes on.
    QCoro::Task<> syncAll(QList<PasswordEntry> memos);

    [[nodiscard]] static Diff diff(const QHash<QString, QString>& signatures, const QList<PasswordEntry>& memos);
    /// The reminder data of a dated memo as one text; none without an event date.
    [[nodiscard]] static std::optional<QString> signatureOf(const PasswordEntry& memo);
    /// The notification id of a memo's slot: slot 0 a multiple of 8, slots 1 to 3 after it.
    [[nodiscard]] static int id(const QString& memoId, int slot);

    /// Schedules the memo's event and pre-alarms from its next occurrence (nothing when undated).
    void scheduleMemo(const PasswordEntry& memo);
    /// Slot s of the memo at t, then every year on the same month, day and time.
    void yearly(const PasswordEntry& memo, int slot, const QDateTime& t);
    /// Slot s of the memo once at t, when t is still ahead.
    void oneShot(const PasswordEntry& memo, int slot, const QDateTime& t);

    /// How long a pass works before it lets the event loop run (zero: after every memo).
    void setPassSlice(std::chrono::milliseconds slice) { passSlice_ = slice; }

    [[nodiscard]] bool initialized() const { return initialized_; }
    /// Memo id to the signature last scheduled for it in this run.
    [[nodiscard]] const QHash<QString, QString>& signatures() const { return signatures_; }
    [[nodiscard]] ReminderScheduler& scheduler() { return scheduler_; }
    [[nodiscard]] const ReminderScheduler& scheduler() const { return scheduler_; }

private:
    // The clock read once for all slots of a memo.
    void yearlyAt(const PasswordEntry& memo, int slot, const QDateTime& t, const QDateTime& now);
    void oneShotAt(const PasswordEntry& memo, int slot, const QDateTime& t, const QDateTime& now);
    void cancelMemo(const QString& memoId);
    // Schedules one memo of a pass; false when its reminders could not be worked out.
    bool scheduleInPass(const PasswordEntry& memo);

    WallClock& clock_;
    ReminderScheduler scheduler_;
    bool initialized_ = false;
    QHash<QString, QString> signatures_;
    std::uint64_t generation_ = 0;
    std::chrono::milliseconds passSlice_{10};
};

} // namespace quorin
