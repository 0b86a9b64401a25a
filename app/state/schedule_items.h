#pragma once

// The schedule as it stands at a moment: every memo with an event date that has an occurrence, at
// its next occurrence after that moment, earliest first.

#include "data/models/password_entry.h"
#include "state/schedule_item.h"

#include <QDateTime>
#include <QList>

namespace quorin {

[[nodiscard]] QList<ScheduleItem> scheduleItemsAt(const QList<PasswordEntry>& memos, const QDateTime& now);

} // namespace quorin
