#pragma once

#include "state/backup_builder.h"

#include <QCoroTask>

namespace quorin {

/// What the vault controller asks of the cloud backup controller.
class CloudBackupTarget
{
public:
    virtual ~CloudBackupTarget() = default;

    virtual void attachBackupBuilder(BackupBuilder builder) = 0;
    /// Drops the builder and cancels a pending upload delay.
    virtual void detachBackupBuilder() = 0;
    /// After a factory reset: back to a first start (the builder dropped as well).
    virtual void reset() { detachBackupBuilder(); }
    /// Uploads one backup now (when cloud backup is on).
    virtual QCoro::Task<> uploadNow() = 0;
    /// After every save of an ordinary edit: restarts the upload delay.
    virtual void onDataChanged() = 0;
};

} // namespace quorin
