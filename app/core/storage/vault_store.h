#pragma once

#include "core/crypto/crypto_service.h"
#include "core/crypto/secret_key.h"
#include "core/storage/file_stamp.h"
#include "data/models/vault.h"

#include <QCoroTask>

#include <optional>

namespace quorin {

/// A vault as loaded, and the stamp of the file it was read from.
struct StampedVault
{
    Vault vault;
    /// None when there was no file or it changed while it was read: then nothing tells whether a
    /// later file is the same.
    std::optional<FileStamp> stamp;
};

/// Seals the vault into `vault.enc` (the compact JSON of Vault::toJson, sealed under the data key)
/// and opens it again. A save replaces the file durably through `vault.enc.tmp`: a failed or
/// interrupted save leaves the previous vault readable. Serialising, sealing and file I/O run on a
/// worker thread.
class VaultStore
{
public:
    /// A vault file larger than this is refused, by load before reading it and by save before
    /// writing it, so that no vault is ever written that could not be opened again.
    static constexpr qint64 maxFileSize = 64 * 1024 * 1024;

    explicit VaultStore(CryptoService& crypto = CryptoService::instance()) : crypto_(crypto) {}

    QCoro::Task<void> save(Vault vault, SecretKey key);
    /// An empty Vault when the file is missing or has no bytes. Throws DecryptionException for a
    /// wrong key or a damaged file, FormatException for content that does not read as a vault,
    /// FileSystemException for a file that cannot be read or is too large. Never changes the disk.
    QCoro::Task<Vault> load(SecretKey key);
    /// load, with the stamp of the file read (its head is the sealed nonce and tag).
    QCoro::Task<StampedVault> loadStamped(SecretKey key);
    /// The vault file's stamp now, as loadStamped gives it; none when there is no file. A few
    /// bytes read on the calling thread.
    QCoro::Task<std::optional<FileStamp>> stamp();
    /// Deletes `vault.enc` and its temporary file when they exist.
    QCoro::Task<void> deleteVault();

private:
    /// The vault that sealed file bytes hold (none for no bytes); the plaintext is wiped.
    static Vault open(const QByteArray& sealed, const SecretKey& key, const CryptoService& crypto);

    CryptoService& crypto_;
};

} // namespace quorin
