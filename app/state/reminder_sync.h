#pragma once

#include "data/models/password_entry.h"

#include <QList>
#include <QCoroTask>

#include <memory>

namespace quorin {

/// Brings the scheduled reminders in line with a memo list; the vault controller's view of the
/// notification service, so its tests can watch and fail the passes.
class ReminderSync
{
public:
    virtual ~ReminderSync() = default;

    virtual QCoro::Task<> init() = 0;
    /// The whole memo list of the vault in question; an empty list cancels every reminder.
    virtual QCoro::Task<> syncAll(QList<PasswordEntry> memos) = 0;

    /// Over the process-wide notification service.
    [[nodiscard]] static std::shared_ptr<ReminderSync> platform();
};

} // namespace quorin
