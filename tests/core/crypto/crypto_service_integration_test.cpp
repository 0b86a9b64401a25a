// CryptoService against independent implementations: Debian's argon2 command and python3-cryptography.
#include "core/crypto/crypto_service.h"
#include "support/await_result.h"
#include "support/test_support.h"

#include <QProcess>

#include <gtest/gtest.h>

using quorin::CryptoService;
using quorin::KdfParams;
using quorin::SecretKey;
using quorin::test::awaitResult;

namespace {

QByteArray run(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    // Writes the input to stdin and closes it so the program sees end of input. It throws if the
    // program cannot start or exits abnormally. Trimming drops the newline the program prints.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString());
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput().trimmed();
}

QByteArray python(const char* script, const QByteArray& input)
{
    // Runs the script with python -c, using the system Python chosen by the test support.
    return run(quorin::test::systemPython(), {QStringLiteral("-c"), QString::fromLatin1(script)}, input);
}

// Reads "keyhex sealedhex" and prints the plaintext as hex; sealed bytes are nonce | tag | ciphertext.
const char* pythonOpen = R"(
import sys
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
key, sealed = (bytes.fromhex(p) for p in sys.stdin.read().split())
print(AESGCM(key).decrypt(sealed[:12], sealed[28:] + sealed[12:28], None).hex())
)";

// Reads "keyhex plaintexthex" and prints the sealed bytes as hex.
const char* pythonSeal = R"(
import os, sys
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
key, plain = (bytes.fromhex(p) for p in sys.stdin.read().split())
nonce = os.urandom(12)
out = AESGCM(key).encrypt(nonce, plain, None)
print((nonce + out[-16:] + out[:-16]).hex())
)";

} // namespace

TEST(CryptoServiceInterop, DeriveKeyMatchesTheArgon2Command)
{
    struct Case
    {
        QString password;
        QByteArray salt;
        KdfParams params;
    };
    // The cases include the smallest memory setting, several lanes, and a password outside ASCII,
    // which is hashed as UTF-8.
    const std::vector<Case> cases = {
        {"correct horse battery staple", "somesalt12345678", KdfParams::defaults()},
        {"p", "saltsalt", KdfParams{64, 1, 1}},
        {QString::fromUtf8("비밀번호 ünïcode"), "0123456789abcdef0123", KdfParams{65536, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.password.toStdString());
        const SecretKey key = awaitResult(CryptoService::instance().deriveKey(c.params, c.password, c.salt));
        // The salt is passed as an argument, the password on stdin. -id selects Argon2id, -t, -k
        // and -p set iterations, memory in KiB and lanes, -l 32 gives a 32-byte key, and -r prints
        // it as raw hex, which is compared with the key in hex.
        const QByteArray expected = run(
            QStringLiteral("argon2"),
            {QString::fromLatin1(c.salt), "-id", "-t", QString::number(c.params.iterations), "-k",
             QString::number(c.params.memory), "-p", QString::number(c.params.parallelism), "-l", "32", "-r"},
            c.password.toUtf8());
        EXPECT_EQ(key.toByteArray().toHex(), expected);
    }
}

TEST(CryptoServiceInterop, SealedBytesOpenInPythonAndTheOtherWayRound)
{
    CryptoService& crypto = CryptoService::instance();
    const SecretKey key = crypto.newDataKey();
    const QByteArray keyHex = key.toByteArray().toHex();
    // A one-byte and a 100000-byte plaintext, each sealed here and opened in Python, then sealed
    // in Python and opened here.
    for (const QByteArray& plaintext : {QByteArray("x"), crypto.randomBytes(100000)}) {
        const QByteArray sealed = awaitResult(crypto.encrypt(plaintext, key));
        // The Python script reorders nonce, tag and ciphertext into ciphertext followed by tag,
        // the order AESGCM expects.
        EXPECT_EQ(python(pythonOpen, keyHex + ' ' + sealed.toHex()), plaintext.toHex());

        const QByteArray fromPython = QByteArray::fromHex(python(pythonSeal, keyHex + ' ' + plaintext.toHex()));
        // 28 bytes of overhead: a 12-byte nonce and a 16-byte tag.
        EXPECT_EQ(fromPython.size(), plaintext.size() + 28);
        EXPECT_EQ(awaitResult(crypto.decrypt(fromPython, key)), plaintext);
    }
}
