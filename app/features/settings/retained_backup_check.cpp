#include "features/settings/retained_backup_check.h"

#include "core/backup/backup_service.h"
#include "core/storage/app_paths.h"
#include "core/storage/run_in_background.h"
#include "core/storage/temp_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace quorin {

namespace {

// The canonical form of a path that may not exist yet: its deepest existing folder resolved, the
// rest appended.
QString canonicalOf(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList rest;
    while (!existing.isEmpty() && !QFileInfo::exists(existing)) {
        const int slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        rest.prepend(existing.mid(slash + 1));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = existing;
    for (const QString& part : rest)
        canonical = QDir::cleanPath(canonical + QLatin1Char('/') + part);
    return canonical;
}

QSet<QString> recordIds(const Vault& vault)
{
    QSet<QString> ids;
    for (const PasswordEntry& entry : vault.passwords)
        ids.insert(QStringLiteral("p:") + entry.id);
    for (const ArchiveEntry& item : vault.archives)
        ids.insert(QStringLiteral("a:") + item.id);
    return ids;
}

} // namespace

bool RetainedBackupCheck::isInside(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path == folder || path.startsWith(base);
}

QCoro::Task<> RetainedBackupCheck::checkTarget(QString path)
{
    const QString dataFolder = co_await AppPaths::root();
    QStringList forbidden{canonicalOf(dataFolder)};
    try {
        forbidden.append(canonicalOf(TempFiles::folder()));
    } catch (...) {
        // Without a temporary folder there is nothing there to erase.
    }
    const QString target = canonicalOf(path);
    for (const QString& folder : forbidden) {
        if (isInside(target, folder))
            //% "Save the backup outside the app's own folders, which the erase deletes (%1)"
            throw RetainedBackupException(qtTrId("settings.backupInsideAppFolders").arg(folder));
    }
}

QCoro::Task<> RetainedBackupCheck::verifyWritten(QString path, QByteArray written, QString password, Vault expected)
{
    struct ReadBack
    {
        QByteArray bytes;
        QString error;
    };
    // Named, not a temporary inside the co_await: GCC 12 destroys such a capture twice.
    auto readBack = [path] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return ReadBack{{}, file.errorString()};
        return ReadBack{file.readAll(), {}};
    };
    ReadBack read = co_await runInBackground(std::move(readBack));
    if (!read.error.isEmpty())
        //% "The saved backup cannot be read back: %1"
        throw RetainedBackupException(qtTrId("settings.backupUnreadable").arg(read.error));
    if (read.bytes != written)
        //% "The saved backup differs from what was written"
        throw RetainedBackupException(qtTrId("settings.backupDiffers"));
    BackupService backups;
    const RestoreResult restored = co_await backups.restore(std::move(read.bytes), std::move(password));
    if (recordIds(restored.vault) != recordIds(expected))
        //% "The saved backup does not hold the current data"
        throw RetainedBackupException(qtTrId("settings.backupMismatch"));
}

} // namespace quorin
