// The key file against an independent implementation (python3-argon2 and python3-cryptography),
// and the biometric copy of the data key in the real keychain.
#include "core/crypto/key_manager.h"
#include "core/platform/keychain_secret_store.h"
#include "core/platform/memory_secret_store.h"
#include "support/test_support.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace quorin;
using quorin::test::await;

namespace {

// argv: keyfile path; stdin: password. Prints the unwrapped data key as hex.
const char* pythonUnwrap = R"(
import base64, json, sys
from argon2.low_level import hash_secret_raw, Type
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
doc = json.load(open(sys.argv[1], encoding='utf-8'))
kdf = doc['kdf']
assert kdf['algo'] == 'argon2id'
kek = hash_secret_raw(sys.stdin.buffer.read(), base64.b64decode(doc['salt']), kdf['iterations'],
                      kdf['memory'], kdf['parallelism'], 32, Type.ID, 19)
sealed = base64.b64decode(doc['wrappedKey'])
print(AESGCM(kek).decrypt(sealed[:12], sealed[28:] + sealed[12:28], None).hex())
)";

// argv: keyfile path; stdin: password. Writes a key file with a fresh data key, prints it as hex.
const char* pythonWrite = R"(
import base64, json, os, sys
from argon2.low_level import hash_secret_raw, Type
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
salt, key, nonce = os.urandom(16), os.urandom(32), os.urandom(12)
kdf = {'algo': 'argon2id', 'memory': 65536, 'iterations': 2, 'parallelism': 2}
kek = hash_secret_raw(sys.stdin.buffer.read(), salt, kdf['iterations'], kdf['memory'], kdf['parallelism'],
                      32, Type.ID, 19)
out = AESGCM(kek).encrypt(nonce, key, None)
doc = {'version': 2, 'kdf': kdf, 'salt': base64.b64encode(salt).decode(),
       'wrappedKey': base64.b64encode(nonce + out[-16:] + out[:-16]).decode(), 'hint': 'from python'}
with open(sys.argv[1], 'w', encoding='utf-8') as f:
    f.write(json.dumps(doc, separators=(',', ':')))
print(key.hex())
)";

// Runs one of the scripts with the system Python and returns its standard output with whitespace
// trimmed, which is the data key as lowercase hex. The argument goes after the script as
// sys.argv[1] and the input goes to stdin. It throws with Python's stderr text if the process
// exits with a nonzero code or does not finish within 120 seconds.
QByteArray pythonWithArgument(const char* script, const QString& argument, const QByteArray& input)
{
    QProcess process;
    process.start(quorin::test::systemPython(), {"-c", QString::fromLatin1(script), argument});
    process.write(input);
    // Closing stdin lets sys.stdin.buffer.read() return. Without it the script would block until
    // the 120-second timeout.
    process.closeWriteChannel();
    // waitForFinished returns false on timeout. A failed assert or a decryption error in the
    // script gives a nonzero exit code.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        throw std::runtime_error("python failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput().trimmed();
}

} // namespace

// Checks both directions. Python decodes a file that KeyManager wrote, and KeyManager opens a file
// that Python wrote with its own KDF parameters. Both scripts store wrappedKey as the 12-byte
// nonce, then the 16-byte tag, then the ciphertext. That differs from the ciphertext-then-tag
// order AESGCM uses, which is why the unwrap script reorders the slices.
TEST(KeyManagerInterop, KeyFilesOpenBothWays)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("keyfile.json");
    KeyManager manager(CryptoService::instance(), std::make_shared<MemorySecretStore>(), path);
    // A non-ASCII password checks that both sides hash the same UTF-8 bytes.
    const QString password = QString::fromUtf8("pässwörd 비밀");

    const SecretKey written = await(manager.initialize(password, "hint"));
    EXPECT_EQ(pythonWithArgument(pythonUnwrap, path, password.toUtf8()), written.toByteArray().toHex());

    // The script overwrites the file the manager just wrote. The unlock and hint read that follow
    // must therefore see the Python-written file, with its different parameters and the hint "from
    // python".
    const QByteArray fromPython = pythonWithArgument(pythonWrite, path, password.toUtf8());
    EXPECT_EQ(await(manager.unlockWithPassword(password)).toByteArray().toHex(), fromPython);
    EXPECT_EQ(await(manager.readHint()), QString("from python"));
}

// Runs against the platform keychain instead of the in-memory store. The random service name keeps
// runs apart from each other.
TEST(KeyManagerKeychain, BiometricCopyLivesInTheKeychain)
{
    QTemporaryDir folder;
    auto keychain = std::make_shared<KeychainSecretStore>("quorin-test-" + QUuid::createUuid().toString());
    KeyManager manager(CryptoService::instance(), keychain, folder.filePath("keyfile.json"));

    const SecretKey dataKey = CryptoService::instance().newDataKey();
    await(manager.enableBiometric(dataKey));
    EXPECT_TRUE(await(manager.isBiometricEnabled()));
    EXPECT_EQ(await(manager.unlockWithBiometric()), dataKey);

    // Writes the pattern item behind the manager's back. This shows that isPatternEnabled only
    // looks for the item's presence and that reset removes it as well.
    await(keychain->write("quorin_pattern", "legacy"));
    EXPECT_TRUE(await(manager.isPatternEnabled()));
    await(manager.reset());
    EXPECT_FALSE(await(manager.isBiometricEnabled()));
    EXPECT_FALSE(await(manager.isPatternEnabled()));
    // With the item gone, biometric unlock yields an empty optional instead of throwing.
    EXPECT_EQ(await(manager.unlockWithBiometric()), std::nullopt);
}
