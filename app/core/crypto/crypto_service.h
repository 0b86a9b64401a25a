#pragma once

#include "core/crypto/kdf_params.h"
#include "core/crypto/secret_key.h"

#include <QByteArray>
#include <QString>
#include <QThreadPool>
#include <QCoroTask>

#include <mutex>

#include <openssl/types.h>

namespace quorin {

/// What one Argon2id derivation needs; handed to the derivation worker.
struct DeriveRequest
{
    QString password;
    QByteArray salt;
    std::uint32_t memory = 0;
    std::uint32_t iterations = 0;
    std::uint32_t parallelism = 0;
};

/// The one place where bytes are sealed and opened and keys are derived.
///
/// Sealed bytes are laid out as a 12-byte nonce, the 16-byte AES-256-GCM tag, then the ciphertext
/// (the plaintext's length); no header and no associated data. Argon2id runs on a small pool of at
/// most two workers, so crafted parameters cannot pile up memory; payloads over 64 KiB are sealed
/// and opened off the calling thread.
class CryptoService
{
public:
    static constexpr qsizetype nonceSize = 12;
    static constexpr qsizetype tagSize = 16;
    static constexpr qsizetype overhead = nonceSize + tagSize;
    static constexpr qsizetype saltSize = 16;
    /// Payloads larger than this are sealed and opened on a worker thread.
    static constexpr qsizetype inlineLimit = 64 * 1024;
    /// Derivations that may run at the same moment; further ones wait their turn.
    static constexpr int maxConcurrentDerivations = 2;

    /// The process-wide instance, created at first use.
    static CryptoService& instance();

    CryptoService();
    ~CryptoService();
    CryptoService(const CryptoService&) = delete;
    CryptoService& operator=(const CryptoService&) = delete;

    /// Seals the plaintext under the key with a fresh random nonce.
    QCoro::Task<QByteArray> encrypt(QByteArray plaintext, const SecretKey& key);
    /// Opens sealed bytes; throws DecryptionException when they are too short or do not verify.
    QCoro::Task<QByteArray> decrypt(QByteArray sealed, const SecretKey& key);
    /// Argon2id (version 0x13) of the password's UTF-8 bytes and the salt, 32 bytes of output.
    /// Throws FormatException for parameters or a salt out of bounds, std::runtime_error when the
    /// derivation itself fails.
    QCoro::Task<SecretKey> deriveKey(KdfParams params, QString password, QByteArray salt);

    /// The same as encrypt/decrypt, on the calling thread (for code already on a worker).
    [[nodiscard]] QByteArray encryptNow(const QByteArray& plaintext, const SecretKey& key) const;
    [[nodiscard]] QByteArray decryptNow(const QByteArray& sealed, const SecretKey& key) const;

    /// Seals a plaintext that is handed over in pieces, so that it need never be held whole: the
    /// layout of encrypt (nonce, tag, ciphertext), written by the caller where it wants it. On the
    /// calling thread.
    class Sealer
    {
    public:
        Sealer(Sealer&& other) noexcept;
        Sealer(const Sealer&) = delete;
        Sealer& operator=(const Sealer&) = delete;
        Sealer& operator=(Sealer&&) = delete;
        ~Sealer();

        /// The fresh random nonce, nonceSize bytes.
        [[nodiscard]] const unsigned char* nonce() const { return nonce_; }
        /// Encrypts the next size bytes of the plaintext from in to out (out may be in).
        void update(const char* in, qsizetype size, char* out);
        /// Ends the plaintext and writes the tagSize bytes of the tag to tag.
        void finish(unsigned char* tag);

    private:
        friend class CryptoService;
        Sealer(const CryptoService& crypto, const SecretKey& key);

        EVP_CIPHER_CTX* context_ = nullptr;
        unsigned char nonce_[nonceSize] = {};
    };

    [[nodiscard]] Sealer sealer(const SecretKey& key) const { return Sealer(*this, key); }

    /// decryptNow where the sealed bytes lie: the plaintext takes the ciphertext's place (from
    /// overhead on). Throws DecryptionException as decryptNow does, with the bytes wiped.
    void openInPlace(char* sealed, qsizetype size, const SecretKey& key) const;
    /// The derivation itself, on the calling thread (the worker's body).
    [[nodiscard]] static SecretKey deriveNow(const DeriveRequest& request);

    /// n bytes from the secure random source.
    [[nodiscard]] QByteArray randomBytes(qsizetype n) const;
    /// 16 random bytes.
    [[nodiscard]] QByteArray newSalt() const { return randomBytes(saltSize); }
    /// A random 32-byte key.
    [[nodiscard]] SecretKey newDataKey() const;
    /// The key's 32 raw bytes (to store or seal it); wipe the copy (wipeBytes) when done.
    [[nodiscard]] QByteArray keyBytes(const SecretKey& key) const { return key.toByteArray(); }

    /// Looks the cipher up now: start-up calls it on a worker, so that no later caller waits for
    /// OpenSSL to read its configuration and load its provider.
    void warmUp() const { (void)cipher(); }

private:
    /// AES-256-GCM, looked up at the first use.
    [[nodiscard]] EVP_CIPHER* cipher() const;

    mutable std::once_flag cipherLookup_;
    mutable EVP_CIPHER* cipher_ = nullptr;
    QThreadPool derivationPool_;
};

} // namespace quorin
