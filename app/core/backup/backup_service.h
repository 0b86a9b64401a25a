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

    /// The bytes of a new backup file (a fresh salt and nonce each time). Attachments handed over
    /// alone (moved in) are freed one by one as they are written.
    [[nodiscard]] QCoro::Task<QByteArray> exportBackup(AttachmentBytes attachments,
                                                       QString password, Vault vault);

    /// Fails with InvalidBackupException for a file that is not a backup, DecryptionException for
    /// a wrong password, FormatException for a backup whose contents do not read. A file handed
    /// over alone (moved in) is decoded and opened in its own buffer; a shared one is left as it is.
    [[nodiscard]] QCoro::Task<RestoreResult> restore(QByteArray file, QString password);

    /// "quorin-backup-YYYYMMDD-HHMM.quorin" at the present local time.
    [[nodiscard]] static QString suggestedFileName();
    [[nodiscard]] static QString suggestedFileName(const QDateTime& localTime);

private:
    CryptoService& crypto_;
};

} // namespace quorin
