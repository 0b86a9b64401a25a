#pragma once

// Reminders fire while the app is closed only from the schedule the app keeps sealed on disk, under
// a key in the keychain. When that schedule cannot be written (no keychain, a full disk), the user
// is told once, in the active language, as soon as it happens: reminders then show only while the
// app runs. Told again only after the schedule has been written once more in between.

#include "core/notifications/reminder_schedule_keeper.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace quorin {

class SnackBarService;

class ReminderKeepingNotice : public QObject
{
    Q_OBJECT

public:
    ReminderKeepingNotice(ReminderScheduleKeeper& keeper, SnackBarService& snackBars, QObject* parent = nullptr);

    /// The text told for that failure.
    [[nodiscard]] static QString text(const ReminderScheduleKeeper::Failure& failure);

private:
    void failureChanged();

    QPointer<ReminderScheduleKeeper> keeper_;
    QPointer<SnackBarService> snackBars_;
};

} // namespace quorin
