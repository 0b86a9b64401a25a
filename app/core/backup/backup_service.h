#pragma once

#include "core/backup/restore_result.h"
#include "data/models/vault.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <QCoroTask>

namespace quorin {

class CryptoService;

/// Turns the vault and its attachments' plain bytes into one backup file sealed under a backup
/// password, and opens such a file again. Writes nothing to disk: the caller does.
class BackupService
{
public:
    /// Over the process-wide CryptoService.
    BackupService();
    explicit BackupService(CryptoService& crypto);

    /// The bytes of a new backup file (a fresh salt and nonce each time).
    [[nodiscard]] QCoro::Task<QByteArray> exportBackup(AttachmentBytes attachments,
                                                       QString password, Vault vault);

    /// Fails with InvalidBackupException for a file that is not a backup, DecryptionException for
    /// a wrong password, FormatException for a backup whose contents do not read.
    [[nodiscard]] QCoro::Task<RestoreResult> restore(QByteArray file, QString password);

    /// "quorin-backup-YYYYMMDD-HHMM.quorin" at the present local time.
    [[nodiscard]] static QString suggestedFileName();
    [[nodiscard]] static QString suggestedFileName(const QDateTime& localTime);

private:
    CryptoService& crypto_;
};

} // namespace quorin
