#include "application/reminder_keeping_notice.h"

#include "l10n/failure_messages.h"
#include "widgets/snack_bar_service.h"

namespace quorin {

namespace {

// Long enough to read the whole text.
constexpr int noticeDurationMs = 10'000;

} // namespace

ReminderKeepingNotice::ReminderKeepingNotice(ReminderScheduleKeeper& keeper, SnackBarService& snackBars,
                                             QObject* parent)
    : QObject(parent), keeper_(&keeper), snackBars_(&snackBars)
{
    connect(&keeper, &ReminderScheduleKeeper::failureChanged, this, &ReminderKeepingNotice::failureChanged);
}

QString ReminderKeepingNotice::text(const ReminderScheduleKeeper::Failure& failure)
{
    if (failure.keychain)
        //% "Reminders can't be kept for when Quorin is closed: the keychain can't be used (%1). They appear only while Quorin is open."
        return qtTrId("background.reminders.keychainFailed").arg(FailureMessages::detail(failure.error));
    //% "Reminders can't be kept for when Quorin is closed (%1). They appear only while Quorin is open."
    return qtTrId("background.reminders.saveFailed").arg(FailureMessages::describe(failure.error));
}

void ReminderKeepingNotice::failureChanged()
{
    if (keeper_ && snackBars_ && keeper_->failure())
        snackBars_->show(text(*keeper_->failure()), noticeDurationMs);
}

} // namespace quorin
