/*
 * Names the automatic backups by their local time, decides whether one is due once per local day,
 * and writes a backup before pruning the older ones. Pruning chooses files by name alone, so only
 * files with the automatic prefix and suffix are ever deleted.
 */
#include "core/backup/auto_backup_service.h"

#include "core/platform/user_folder_target.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace quorin {

namespace {

const QString namePrefix = QStringLiteral("quorin-auto-");
const QString nameSuffix = QStringLiteral(".quorin");

QString twoDigits(int value)
{
    // Pads to a fixed width, so 7 becomes "07" and every name has the same length.
    return QString::number(value).rightJustified(2, u'0');
}

} // namespace

QString AutoBackupService::fileName(const QDateTime& moment)
{
    const QDateTime local = moment.toLocalTime();
    const QDate date = local.date();
    const QTime time = local.time();
    return namePrefix + QString::number(date.year()) + twoDigits(date.month()) + twoDigits(date.day()) + u'-'
           + twoDigits(time.hour()) + twoDigits(time.minute()) + twoDigits(time.second()) + nameSuffix;
}

QList<UserFolderFile> AutoBackupService::pruneTargets(const QList<UserFolderFile>& files, int keep)
{
    QList<UserFolderFile> backups;
    for (const UserFolderFile& file : files) {
        if (file.name.startsWith(namePrefix) && file.name.endsWith(nameSuffix))
            backups.append(file);
    }
    // QString compares code units; the fixed-width names sort by their times.
    std::sort(backups.begin(), backups.end(),
              [](const UserFolderFile& a, const UserFolderFile& b) { return a.name < b.name; });
    if (backups.size() <= keep)
        return {};
    // The sorted list is oldest first, so this drops the newest keep from its end. With 16 backups
    // and keep 14 it returns the two oldest, and a negative keep counts as zero.
    return backups.first(backups.size() - std::max(keep, 0));
}

bool AutoBackupService::isDue(const std::optional<QDateTime>& lastRun, const QDateTime& now)
{
    // Only the local calendar dates are compared, so runs at 23:59 and 00:01 fall on different
    // days.
    return !lastRun || lastRun->toLocalTime().date() != now.toLocalTime().date();
}

QCoro::Task<QString> AutoBackupService::run(QByteArray bytes, QDateTime now, const UserFolderTarget& target)
{
    const QString name = fileName(now);
    // A failed write reaches the caller and nothing is pruned; after this point, failures are only
    // logged.
    co_await target.write(name, std::move(bytes), FolderWriteMode::Replace);

    try {
        QList<UserFolderFile> files = co_await target.list();
        // The file just written is taken out, so it never counts toward keepOlder and is never
        // deleted.
        files.removeIf([&name](const UserFolderFile& file) { return file.name == name; });
        for (const UserFolderFile& old : pruneTargets(files, keepOlder)) {
            try {
                // Each deletion fails on its own, and the remaining old backups are still tried.
                co_await target.deleteFile(old);
            } catch (const std::exception& failure) {
                qWarning() << "Automatic backup: an old backup could not be deleted:" << failure.what();
            }
        }
    } catch (const std::exception& failure) {
        qWarning() << "Automatic backup: the folder could not be listed:" << failure.what();
    }
    co_return name;
}

} // namespace quorin
