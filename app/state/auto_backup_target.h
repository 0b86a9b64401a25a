#pragma once

#include "state/backup_builder.h"

#include <QCoroTask>

namespace quorin {

/// What the vault controller asks of the daily automatic backup controller.
class AutoBackupTarget
{
public:
    virtual ~AutoBackupTarget() = default;

    virtual void attachBackupBuilder(BackupBuilder builder) = 0;
    /// Drops the builder and abandons a running backup.
    virtual void detachBackupBuilder() = 0;
    /// Runs the day's backup when one is due.
    virtual QCoro::Task<> maybeRunAfterUnlock() = 0;
    /// Drops the builder and forgets every setting (factory reset).
    virtual void reset() = 0;
};

} // namespace quorin
