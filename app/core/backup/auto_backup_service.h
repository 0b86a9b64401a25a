#pragma once

#include "core/platform/user_folder.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace quorin {

class UserFolderTarget;

/// Names, writes and prunes the daily automatic backups in the chosen folder. Stateless.
class AutoBackupService
{
public:
    /// Automatic backups kept besides the one just written.
    static constexpr int keepOlder = 14;

    /// Writes the backup under its name (replacing a file of that name, durably), then deletes the
    /// oldest automatic backups beyond keepOlder; failures of the clean-up are ignored. The name.
    [[nodiscard]] static QCoro::Task<QString> run(QByteArray bytes, QDateTime now, const UserFolderTarget& target);
    /// "quorin-auto-YYYYMMDD-HHMMSS.quorin" of the local time.
    [[nodiscard]] static QString fileName(const QDateTime& moment);
    /// The oldest automatic backups beyond keep; every other file is left alone.
    [[nodiscard]] static QList<UserFolderFile> pruneTargets(const QList<UserFolderFile>& files, int keep);
    /// Whether a run is due: never run, or last run on another local calendar day (either way).
    [[nodiscard]] static bool isDue(const std::optional<QDateTime>& lastRun, const QDateTime& now);
};

} // namespace quorin
