/*
 * Manages the master-password key file and the keychain items used for biometric and pattern
 * unlock. Each operation resolves the path through keyfilePath, then reads and parses the file
 * anew, and writes it only through writeKeyfile. The password paths derive a key-encryption key
 * with deriveKey, then seal or open the 32-byte data key through CryptoService. Keychain items are
 * reached through the SecretStore held in storage_.
 */
#include "core/crypto/key_manager.h"

#include "core/crypto/decryption_exception.h"

#include "core/storage/app_paths.h"
#include "core/storage/durable_file.h"
#include "core/storage/file_ops.h"
#include "core/storage/file_system_exception.h"
#include "core/storage/regular_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>


namespace quorin {

KeyManager::KeyManager()
    : KeyManager(CryptoService::instance(), SecretStore::platform())
{
}

KeyManager::KeyManager(CryptoService& crypto, std::shared_ptr<SecretStore> storage,
                       std::optional<QString> keyfilePath)
    : crypto_(crypto)
    , storage_(std::move(storage))
    , keyfilePath_(std::move(keyfilePath))
{
}

QCoro::Task<QString> KeyManager::keyfilePath()
{
    if (keyfilePath_)
        co_return QString(*keyfilePath_); // a copy: QCoro 0.8 moves from a non-const lvalue co_returned
    // Without a path given at construction, the platform's default key file location is awaited on
    // every call.
    const QString path = co_await AppPaths::keyfile();
    co_return path;
}

QCoro::Task<Keyfile> KeyManager::readKeyfile()
{
    const QString path = co_await keyfilePath();
    // The key file is small: one byte past the largest one accepted is read, so a huge or endless
    // file costs no memory and fails as a malformed key file.
    co_return Keyfile::parse(RegularFile::open(path, RegularFile::Links::follow).readAtMost(Keyfile::maxSize + 1));
}

QCoro::Task<> KeyManager::writeKeyfile(QString hint, KdfParams kdf, QByteArray salt, QByteArray wrappedKey)
{
    const Keyfile keyfile{std::move(salt), kdf, std::move(wrappedKey), std::move(hint)};
    const QString path = co_await keyfilePath();
    // Never rewritten in place: a temporary file, fsync, rename and folder sync, one writer at a time.
    co_await DurableFile::writeAsync(path, keyfile.serialize());
}

QCoro::Task<QByteArray> KeyManager::seal(const SecretKey& dataKey, const SecretKey& kek)
{
    // The raw copy is handed over and wiped by the sealing step.
    QByteArray raw = crypto_.keyBytes(dataKey);
    QByteArray sealed = co_await crypto_.encrypt(std::move(raw), kek);
    co_return sealed;
}

QCoro::Task<SecretKey> KeyManager::unwrap(const Keyfile& keyfile, QString password)
{
    // The KEK lives in this frame only and is wiped when it ends, also on a wrong password.
    const SecretKey kek = co_await crypto_.deriveKey(keyfile.kdf, std::move(password), keyfile.salt);
    QByteArray raw = co_await crypto_.decrypt(keyfile.wrappedKey, kek);
    // A sealed payload can verify under the right key yet hold some other length, for example 16
    // bytes; such a file is rejected as malformed, and the decrypted bytes are wiped before the
    // throw.
    if (raw.size() != qsizetype(SecretKey::size)) {
        wipeBytes(raw);
        throw FormatException("\"wrappedKey\": does not hold a 32-byte key");
    }
    const SecretKey dataKey = SecretKey::fromBytes(raw);
    wipeBytes(raw);
    co_return dataKey;
}

QCoro::Task<SecretKey> KeyManager::initialize(QString password, QString hint)
{
    const QByteArray salt = crypto_.newSalt();
    const KdfParams kdf = KdfParams::defaults();
    // The key file is written last, only after derivation and sealing have succeeded, so a failure
    // in either leaves any existing key file untouched.
    const SecretKey kek = co_await crypto_.deriveKey(kdf, std::move(password), salt);
    const SecretKey dataKey = crypto_.newDataKey();
    QByteArray wrappedKey = co_await seal(dataKey, kek);
    co_await writeKeyfile(std::move(hint), kdf, salt, std::move(wrappedKey));
    co_return dataKey;
}

QCoro::Task<SecretKey> KeyManager::unlockWithPassword(QString password)
{
    const Keyfile keyfile = co_await readKeyfile();
    SecretKey dataKey = co_await unwrap(keyfile, std::move(password));
    co_return dataKey;
}

QCoro::Task<> KeyManager::changeMasterPassword(QString oldPassword, QString newPassword)
{
    const SecretKey dataKey = co_await unlockWithPassword(std::move(oldPassword));
    // The file is read a second time only for its hint, since unlockWithPassword returns nothing
    // but the key.
    const Keyfile current = co_await readKeyfile();
    const QByteArray salt = crypto_.newSalt();
    const KdfParams kdf = KdfParams::defaults();
    const SecretKey kek = co_await crypto_.deriveKey(kdf, std::move(newPassword), salt);
    QByteArray wrappedKey = co_await seal(dataKey, kek);
    // An absent hint is written as an empty string, which readHint later reports as none.
    co_await writeKeyfile(current.hint.value_or(QString()), kdf, salt, std::move(wrappedKey));
}

QCoro::Task<> KeyManager::updateHint(QString hint)
{
    Keyfile keyfile = co_await readKeyfile();
    // The salt, the wrapped key and the KDF parameters are reused exactly as read, not reset to
    // the defaults, so the password still unlocks.
    co_await writeKeyfile(std::move(hint), keyfile.kdf, std::move(keyfile.salt), std::move(keyfile.wrappedKey));
}

QCoro::Task<std::optional<QString>> KeyManager::readHint()
{
    const QString path = co_await keyfilePath();
    // Checking for the file first makes a missing key file yield none instead of the file-system
    // failure readKeyfile would raise.
    if (!QFileInfo::exists(path))
        co_return std::nullopt;
    const Keyfile keyfile = co_await readKeyfile();
    if (!keyfile.hint || keyfile.hint->isEmpty())
        co_return std::nullopt;
    co_return keyfile.hint;
}

QCoro::Task<bool> KeyManager::isInitialized()
{
    const QString path = co_await keyfilePath();
    co_return QFileInfo::exists(path);
}

QCoro::Task<> KeyManager::reset()
{
    // Both keychain items are removed before the key file, so if either removal throws, the key
    // file is still there.
    co_await storage_->remove(QString::fromLatin1(biometricItem));
    co_await storage_->remove(QString::fromLatin1(patternItem));
    const QString path = co_await keyfilePath();
    FileOps& ops = FileOps::current();
    // A failed unlink with ENOENT means there was no key file; that counts as success and skips
    // the folder sync. Any other errno is raised with the path.
    if (ops.unlink(QFile::encodeName(path)) != 0) {
        if (errno != ENOENT)
            throw FileSystemException(QStringLiteral("Cannot delete file"), path, errno);
        co_return;
    }
    // Syncing the containing folder makes the removal itself durable.
    DurableFile::syncFolder(QFileInfo(path).absolutePath());
}

QCoro::Task<> KeyManager::enableBiometric(const SecretKey& dataKey)
{
    QByteArray raw = crypto_.keyBytes(dataKey);
    // The keychain holds the key as Base64 text, 44 characters for 32 bytes; the raw copy is wiped
    // as soon as it is encoded.
    QByteArray text = raw.toBase64();
    wipeBytes(raw);
    // The store wipes the value it is handed.
    co_await storage_->write(QString::fromLatin1(biometricItem), std::move(text));
}

QCoro::Task<> KeyManager::disableBiometric()
{
    co_await storage_->remove(QString::fromLatin1(biometricItem));
}

QCoro::Task<std::optional<SecretKey>> KeyManager::unlockWithBiometric()
{
    std::optional<QByteArray> text = co_await storage_->read(QString::fromLatin1(biometricItem));
    if (!text)
        co_return std::nullopt;
    // Strict decoding fails on any character outside Base64 instead of skipping it; the stored
    // text is wiped whether or not decoding succeeds.
    auto decoded = QByteArray::fromBase64Encoding(*text, QByteArray::AbortOnBase64DecodingErrors);
    wipeBytes(*text);
    if (!decoded)
        throw FormatException("\"quorin_dek\": not Base64");
    QByteArray raw = std::move(*decoded);
    // A value that decodes cleanly but to the wrong length, for example 16 bytes, is treated as
    // malformed, and the bytes are wiped first.
    if (raw.size() != qsizetype(SecretKey::size)) {
        wipeBytes(raw);
        throw FormatException("\"quorin_dek\": not a 32-byte key");
    }
    std::optional<SecretKey> key(SecretKey::fromBytes(raw));
    wipeBytes(raw);
    co_return key;
}

QCoro::Task<bool> KeyManager::isBiometricEnabled()
{
    const bool present = co_await storage_->contains(QString::fromLatin1(biometricItem));
    co_return present;
}

QCoro::Task<bool> KeyManager::isPatternEnabled()
{
    const bool present = co_await storage_->contains(QString::fromLatin1(patternItem));
    co_return present;
}

QCoro::Task<> KeyManager::disablePattern()
{
    co_await storage_->remove(QString::fromLatin1(patternItem));
}

} // namespace quorin
