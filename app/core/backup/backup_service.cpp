#include "core/backup/backup_service.h"

#include "core/backup/backup_format.h"
#include "core/crypto/crypto_service.h"
#include "core/platform/local_zone_pin.h"
#include "core/storage/run_in_background.h"

#include <memory>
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

    // The work is named: GCC 12 destroys a lambda written inside a co_await expression twice.
    const CryptoService* crypto = &crypto_;
    auto writeFile = [createdAt, kdf, salt, key, crypto, vault = std::move(vault),
                      attachments = std::move(attachments)]() mutable {
        return BackupFormat::writeFile(createdAt, kdf, salt, vault, std::move(attachments), key, *crypto);
    };
    co_return co_await runInBackground(std::move(writeFile));
}

QCoro::Task<RestoreResult> BackupService::restore(QByteArray file, QString password)
{
    LocalZonePin::follow();
    // The file's buffer passes from step to step by this pointer alone: a copy in a future's result
    // would make the next step copy it before working in it.
    auto buffer = std::make_shared<QByteArray>(std::move(file));
    auto readHeader = [buffer] {
        BackupHeader header = BackupFormat::readHeader(std::move(*buffer));
        *buffer = std::move(header.sealedPayload);
        header.sealedPayload = QByteArray();
        return header;
    };
    BackupHeader header = co_await runInBackground(std::move(readHeader));
    const SecretKey key =
        co_await crypto_.deriveKey(header.kdf, std::move(password), std::move(header.salt));
    const CryptoService* crypto = &crypto_;
    auto readPayload = [crypto, key, buffer] {
        // The payload is opened where it lies; its plaintext is wiped whatever happens next.
        QByteArray& sealed = *buffer;
        struct Wipe
        {
            QByteArray& bytes;
            ~Wipe() { wipeBytes(bytes); }
        } wipe{sealed};
        crypto->openInPlace(sealed.data(), sealed.size(), key);
        return BackupFormat::readPayload(sealed, CryptoService::overhead);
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
