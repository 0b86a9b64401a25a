#include "core/backup/backup_service.h"

#include "core/backup/backup_format.h"
#include "core/crypto/crypto_service.h"
#include "core/platform/local_zone_pin.h"
#include "core/storage/run_in_background.h"

#include <utility>

namespace quorin {

BackupService::BackupService() : BackupService(CryptoService::instance()) {}

BackupService::BackupService(CryptoService& crypto) : crypto_(crypto) {}

QCoro::Task<QByteArray> BackupService::exportBackup(AttachmentBytes attachments, QString password,
                                                    Vault vault)
{
    const QDateTime createdAt = QDateTime::currentDateTime();
    const KdfParams kdf = KdfParams::defaults();
    const QByteArray salt = crypto_.newSalt();
    const SecretKey key = co_await crypto_.deriveKey(kdf, std::move(password), salt);

    // The works are named: GCC 12 destroys a lambda written inside a co_await expression twice.
    auto writePayload = [vault = std::move(vault), attachments = std::move(attachments)] {
        return BackupFormat::writePayload(vault, attachments);
    };
    QByteArray plaintext = co_await runInBackground(std::move(writePayload));
    QByteArray sealed = co_await crypto_.encrypt(std::move(plaintext), key);
    auto writeFile = [createdAt, kdf, salt, sealed = std::move(sealed)] {
        return BackupFormat::writeHeader(createdAt, kdf, salt, sealed);
    };
    co_return co_await runInBackground(std::move(writeFile));
}

QCoro::Task<RestoreResult> BackupService::restore(QByteArray file, QString password)
{
    LocalZonePin::follow();
    auto readHeader = [file = std::move(file)] { return BackupFormat::readHeader(file); };
    BackupHeader header = co_await runInBackground(std::move(readHeader));
    const SecretKey key =
        co_await crypto_.deriveKey(header.kdf, std::move(password), std::move(header.salt));
    QByteArray plaintext = co_await crypto_.decrypt(std::move(header.sealedPayload), key);
    auto readPayload = [plaintext = std::move(plaintext)] {
        return BackupFormat::readPayload(plaintext);
    };
    co_return co_await runInBackground(std::move(readPayload));
}

QString BackupService::suggestedFileName()
{
    return suggestedFileName(QDateTime::currentDateTime());
}

QString BackupService::suggestedFileName(const QDateTime& localTime)
{
    return QStringLiteral("quorin-backup-%1.quorin")
        .arg(localTime.toString(QStringLiteral("yyyyMMdd-HHmm")));
}

} // namespace quorin
