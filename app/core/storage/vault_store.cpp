/*
 * Reads and writes the sealed vault file. save turns the vault into JSON text, seals it, checks
 * its size and writes it through a fixed temporary name, all on a worker. load and loadStamped
 * read the sealed bytes on a worker and hand them to open, which decrypts them, parses them and
 * wipes the plaintext. stamp reads the file's head on the calling thread, and deleteVault removes
 * the file and its temporary.
 */
#include "core/storage/vault_store.h"

#include "core/platform/local_zone_pin.h"
#include "core/storage/app_paths.h"
#include "core/storage/durable_file.h"
#include "core/storage/file_system_exception.h"
#include "core/storage/regular_file.h"
#include "core/storage/run_in_background.h"
#include "core/storage/sealed_file.h"

#include <QFile>

#include <openssl/crypto.h>

#include <cerrno>

#include <unistd.h>

namespace quorin {

namespace {

// The fixed temporary name given to DurableFile::write, which deleteVault also removes:
// ".../vault.enc" gives ".../vault.enc.tmp".
QString temporaryOf(const QString& vaultFile)
{
    return vaultFile + QStringLiteral(".tmp");
}

// A missing file counts as success, so deleting with no vault does not throw; any other unlink
// failure throws with its errno.
void removeIfPresent(const QString& path)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
        throw FileSystemException(QStringLiteral("Cannot delete file"), path, errno);
}

} // namespace

QCoro::Task<void> VaultStore::save(Vault vault, SecretKey key)
{
    const QString path = co_await AppPaths::vaultFile();
    // The worker captures a pointer to the service rather than the store, so the service must stay
    // alive until the awaited work ends.
    CryptoService* crypto = &crypto_;
    auto work = [vault, key, path, crypto] {
        std::string text = vault.toJsonText();
        // The destructor cleanses the JSON text on every exit from the worker, including when
        // sealing, the size check or the write throws.
        struct Wipe
        {
            std::string& text;
            ~Wipe() { OPENSSL_cleanse(text.data(), text.size()); }
        } wipe{text};
        // Sealed from the text itself: no second copy of the plaintext to take and wipe.
        const QByteArray sealed =
            crypto->encryptNow(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())), key);
        // Compared on the sealed bytes, which is the size load checks, and before anything touches
        // the disk; EFBIG is reported as the errno.
        if (sealed.size() > maxFileSize)
            throw FileSystemException(
                QStringLiteral("Vault is larger than %1 bytes").arg(maxFileSize), path, EFBIG);
        DurableFile::write(path, sealed, temporaryOf(path));
    };
    co_await runInBackground(std::move(work));
}

Vault VaultStore::open(const QByteArray& sealed, const SecretKey& key, const CryptoService& crypto)
{
    // No bytes means a new, empty vault, with no decryption attempted.
    if (sealed.isEmpty())
        return Vault{};
    QByteArray plaintext = crypto.decryptNow(sealed, key);
    // Declared after plaintext, so it is destroyed first and wipes the bytes even when
    // fromJsonText throws.
    struct Wipe
    {
        QByteArray& bytes;
        ~Wipe() { wipeBytes(bytes); }
    } wipe{plaintext};
    return Vault::fromJsonText(std::string_view(plaintext.constData(), static_cast<size_t>(plaintext.size())));
}

QCoro::Task<Vault> VaultStore::load(SecretKey key)
{
    LocalZonePin::follow();
    const QString path = co_await AppPaths::vaultFile();
    CryptoService* crypto = &crypto_;
    auto work = [key, path, crypto] {
        // A missing file gives none here and so an empty Vault, not an error.
        const std::optional<QByteArray> sealed = readSealedFile(path, maxFileSize);
        return sealed ? open(*sealed, key, *crypto) : Vault{};
    };
    Vault vault = co_await runInBackground(std::move(work));
    co_return vault;
}

QCoro::Task<StampedVault> VaultStore::loadStamped(SecretKey key)
{
    LocalZonePin::follow();
    const QString path = co_await AppPaths::vaultFile();
    CryptoService* crypto = &crypto_;
    auto work = [key, path, crypto] {
        // The stamp covers the first CryptoService::overhead bytes; a file that changed during the
        // read still yields its vault, but with no stamp.
        const std::optional<StampedBytes> sealed = readStampedSealedFile(path, maxFileSize, CryptoService::overhead);
        if (!sealed)
            return StampedVault{};
        return StampedVault{open(sealed->bytes, key, *crypto), sealed->stamp};
    };
    StampedVault loaded = co_await runInBackground(std::move(work));
    co_return loaded;
}

QCoro::Task<std::optional<FileStamp>> VaultStore::stamp()
{
    const QString path = co_await AppPaths::vaultFile();
    // Runs on the calling thread, and a symbolic link is followed to its target.
    const std::optional<RegularFile> file = RegularFile::openIfExists(path, RegularFile::Links::follow);
    if (!file)
        co_return std::nullopt;
    co_return file->stamp(CryptoService::overhead);
}

QCoro::Task<void> VaultStore::deleteVault()
{
    const QString path = co_await AppPaths::vaultFile();
    // The vault file goes first; if removing it throws, the temporary is left in place.
    removeIfPresent(path);
    removeIfPresent(temporaryOf(path));
}

} // namespace quorin
