// A backup file a user picks, through BackupService::restore with a fixed backup password: the
// header (JSON, "format", "kdf", Base64 salt and payload), then, for inputs whose key derivation
// is cheap, the derivation, the opening of the sealed payload (a wrong key or altered bytes are
// refused) and the payload's plaintext. The seeds are real backups sealed under this password,
// so the payload opens and its reader is reached. Beyond not crashing:
// - the header fails only with InvalidBackupException or FormatException, the restore only with
//   those or DecryptionException, and a header that reads is not refused as "not a backup" later;
// - a header that reads, written back and read again, gives the same parameters, salt and payload;
// - a restored backup's payload, written back and read again, gives the same vault and attachments.

#include "fuzz_support.h"

#include "core/backup/backup_format.h"
#include "core/backup/backup_service.h"
#include "core/backup/invalid_backup_exception.h"
#include "core/crypto/crypto_service.h"
#include "core/crypto/decryption_exception.h"
#include "data/models/json_fields.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <cstdint>

namespace {
const QString backupPassword = QStringLiteral("fuzz-backup-password");
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quorin::fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorin;
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    BackupHeader header;
    try {
        header = BackupFormat::readHeader(file);
    } catch (const InvalidBackupException&) {
        return 0;
    } catch (const FormatException&) {
        return 0;
    }

    const QDateTime createdAt(QDate(2027, 3, 1), QTime(9, 5));
    const QByteArray rewritten =
        BackupFormat::writeHeader(createdAt, header.kdf, header.salt, header.sealedPayload);
    const BackupHeader reread = BackupFormat::readHeader(rewritten);
    FUZZ_CHECK(reread.kdf == header.kdf);
    FUZZ_CHECK(reread.salt == header.salt);
    FUZZ_CHECK(reread.sealedPayload == header.sealedPayload);

    if (!fuzz::isCheapKdf(header.kdf))
        return 0;
    BackupService service(CryptoService::instance());
    RestoreResult result;
    try {
        result = fuzz::await(service.restore(file, backupPassword));
    } catch (const InvalidBackupException&) {
        FUZZ_CHECK(!"a header that reads is a backup");
    } catch (const DecryptionException&) {
        return 0;
    } catch (const FormatException&) {
        return 0;
    }

    const QByteArray written = BackupFormat::writePayload(result.vault, result.attachments);
    const RestoreResult again = BackupFormat::readPayload(written);
    FUZZ_CHECK(again.vault == result.vault);
    FUZZ_CHECK(again.attachments == result.attachments);
    return 0;
}
