// The key file on disk: Keyfile::parse, and KeyManager reading the file and, for inputs whose key
// derivation is cheap, unwrapping the data key with a fixed master password. The seeds are real
// key files sealed under this password, so the unwrapping is reached as well as refused. Beyond
// not crashing:
// - parsing fails only with FormatException, and the key manager refuses the same files with it;
// - a key file that parses, written back and parsed again, holds the same fields;
// - an unlock gives a 32-byte key or fails with DecryptionException or FormatException, and the
//   hint the key manager reads is the parsed one.

#include "fuzz_support.h"

#include "core/crypto/crypto_service.h"
#include "core/crypto/decryption_exception.h"
#include "core/crypto/key_manager.h"
#include "core/crypto/keyfile.h"
#include "core/platform/memory_secret_store.h"
#include "data/models/json_fields.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

const QString masterPassword = QStringLiteral("fuzz-master-password");

QString keyfilePath()
{
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    return folder.filePath(QStringLiteral("keyfile.json"));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    quorin::fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace quorin;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = keyfilePath();
    KeyManager keyManager(CryptoService::instance(), std::make_shared<MemorySecretStore>(), path);

    Keyfile keyfile;
    try {
        keyfile = Keyfile::parse(text);
    } catch (const FormatException&) {
        writeFile(path, text);
        try {
            (void)fuzz::await(keyManager.unlockWithPassword(masterPassword));
            FUZZ_CHECK(!"the key manager refuses a key file that does not parse");
        } catch (const FormatException&) {
        }
        return 0;
    }

    const Keyfile reread = Keyfile::parse(keyfile.serialize());
    FUZZ_CHECK(reread.salt == keyfile.salt);
    FUZZ_CHECK(reread.kdf == keyfile.kdf);
    FUZZ_CHECK(reread.wrappedKey == keyfile.wrappedKey);
    FUZZ_CHECK(reread.hint.value_or(QString()) == keyfile.hint.value_or(QString()));
    FUZZ_CHECK(reread.serialize() == keyfile.serialize());

    if (!fuzz::isCheapKdf(keyfile.kdf))
        return 0;
    writeFile(path, text);
    const std::optional<QString> hint = fuzz::await(keyManager.readHint());
    const QString parsedHint = keyfile.hint.value_or(QString());
    FUZZ_CHECK(hint.value_or(QString()) == parsedHint);
    FUZZ_CHECK(!hint || !hint->isEmpty());
    try {
        const SecretKey key = fuzz::await(keyManager.unlockWithPassword(masterPassword));
        FUZZ_CHECK(CryptoService::instance().keyBytes(key).size() == qsizetype(SecretKey::size));
    } catch (const DecryptionException&) {
    } catch (const FormatException&) {
    }
    return 0;
}
