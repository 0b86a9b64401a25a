/*
 * Tests CryptoService sealing and opening, Argon2 key derivation, KdfParams JSON reading and
 * SecretKey handling. Sealed bytes are a 12-byte nonce, a 16-byte tag and the ciphertext, so they
 * are always 28 bytes longer than the plaintext. The seal and open helpers wait on the coroutine
 * through awaitResult, which passes failures on as exceptions. Sizes straddle inlineLimit, so both
 * the inline path and the worker path run.
 */
#include "core/crypto/crypto_service.h"
#include "core/crypto/decryption_exception.h"
#include "support/await_result.h"

#include <gtest/gtest.h>

#include <new>

using quorin::CryptoService;
using quorin::DecryptionException;
using quorin::FormatException;
using quorin::Json;
using quorin::KdfParams;
using quorin::SecretKey;
using quorin::test::awaitResult;

namespace {

// Every test shares the single service instance.
CryptoService& crypto() { return CryptoService::instance(); }

QByteArray seal(const QByteArray& plaintext, const SecretKey& key)
{
    return awaitResult(crypto().encrypt(plaintext, key));
}

QByteArray open(const QByteArray& sealed, const SecretKey& key)
{
    return awaitResult(crypto().decrypt(sealed, key));
}

// Cheap parameters for tests that only need a derivation to run.
const KdfParams cheap{64, 1, 1};

} // namespace

TEST(CryptoService, SealedBytesAreNonceTagCiphertextAndOpen)
{
    const SecretKey key = crypto().newDataKey();
    // Empty, small, at and just over the size where the work moves to a worker, and large.
    for (const qsizetype size : {qsizetype(0), qsizetype(1), qsizetype(1000), CryptoService::inlineLimit,
                                 CryptoService::inlineLimit + 1, qsizetype(3) << 20}) {
        SCOPED_TRACE(size);
        const QByteArray plaintext = crypto().randomBytes(size);
        const QByteArray sealed = seal(plaintext, key);
        EXPECT_EQ(sealed.size(), size + 28);
        EXPECT_EQ(open(sealed, key), plaintext);
    }
}

TEST(CryptoService, SamePlaintextSealsDifferentlyEachTime)
{
    const SecretKey key = crypto().newDataKey();
    const QByteArray first = seal("same", key);
    const QByteArray second = seal("same", key);
    // The first 12 bytes are the nonce, which differs on each seal.
    EXPECT_NE(first.left(12), second.left(12));
    EXPECT_NE(first, second);
    EXPECT_EQ(open(first, key), "same");
    EXPECT_EQ(open(second, key), "same");
}

TEST(CryptoService, ShortInputIsTooShort)
{
    const SecretKey key = crypto().newDataKey();
    // Anything under 28 bytes cannot hold a nonce and a tag. 27 is one byte short.
    for (const int size : {0, 1, 27}) {
        try {
            open(QByteArray(size, 'x'), key);
            ADD_FAILURE() << size << " bytes opened";
        } catch (const DecryptionException& e) {
            // what() prefixes the class name, while message() gives the bare text.
            EXPECT_STREQ(e.what(), "DecryptionException: Ciphertext too short");
            EXPECT_EQ(e.message(), "Ciphertext too short");
        }
    }
}

TEST(CryptoService, AnyFlippedBitOrOtherKeyFailsToOpen)
{
    const SecretKey key = crypto().newDataKey();
    const QByteArray sealed = seal("twelve bytes", key);
    // The 12-byte plaintext seals to 40 bytes, so 320 altered copies are tried, each with a single
    // bit flipped, and every one must fail.
    for (qsizetype bit = 0; bit < sealed.size() * 8; ++bit) {
        QByteArray altered = sealed;
        altered[bit / 8] = char(altered[bit / 8] ^ (1 << (bit % 8)));
        EXPECT_THROW(open(altered, key), DecryptionException) << "bit " << bit;
    }
    // An extra trailing byte, or one missing, fails as well.
    EXPECT_THROW(open(sealed + 'x', key), DecryptionException);
    EXPECT_THROW(open(sealed.chopped(1), key), DecryptionException);

    const SecretKey other = crypto().newDataKey();
    try {
        open(sealed, other);
        ADD_FAILURE() << "opened with another key";
    } catch (const DecryptionException& e) {
        // A wrong key gives the same message as corrupted data.
        EXPECT_STREQ(e.what(), "DecryptionException: Wrong password or corrupted data");
    }
    // The same on the worker path.
    QByteArray large = seal(QByteArray(CryptoService::inlineLimit * 2, 'a'), key);
    large[large.size() - 1] = char(large[large.size() - 1] ^ 1);
    EXPECT_THROW(open(large, key), DecryptionException);
}

TEST(CryptoService, SealWorksWhenTheCallersKeyIsGoneBeforeTheWorkerRuns)
{
    auto key = std::make_unique<SecretKey>(crypto().newDataKey());
    const SecretKey copy = *key;
    // The key is freed after encrypt() is called but before the task is awaited. The copy then
    // opens the result.
    QCoro::Task<QByteArray> task = crypto().encrypt(QByteArray(1 << 20, 'k'), *key);
    key.reset();
    EXPECT_EQ(open(awaitResult(std::move(task)), copy), QByteArray(1 << 20, 'k'));
}

TEST(KdfParams, JsonOfTheDefaults)
{
    // dump() writes the keys in the order algo, memory, iterations, parallelism.
    EXPECT_EQ(KdfParams::defaults().toJson().dump(),
              R"({"algo":"argon2id","memory":19456,"iterations":3,"parallelism":1})");
    // The algorithm name is not checked on read: "scrypt" is accepted, and so is a missing algo.
    const KdfParams read = KdfParams::fromJson(
        Json::parse(R"({"algo":"scrypt","memory":65536,"iterations":4,"parallelism":2})"));
    EXPECT_EQ(read, (KdfParams{65536, 4, 2}));
    EXPECT_EQ(KdfParams::fromJson(Json::parse(R"({"memory":19456,"iterations":3,"parallelism":1})")),
              KdfParams::defaults());
}

TEST(KdfParams, BoundsAreInclusive)
{
    // The limits, all inclusive: memory from 8 to 1048576, iterations from 1 to 64, lanes from 1
    // to 16, and memory at least 8 per lane, so 128 with 16 lanes passes.
    for (const char* text : {R"({"memory":8,"iterations":1,"parallelism":1})",
                             R"({"memory":1048576,"iterations":64,"parallelism":16})",
                             R"({"memory":128,"iterations":1,"parallelism":16})"}) {
        EXPECT_NO_THROW((void)KdfParams::fromJson(Json::parse(text))) << text;
    }
}

TEST(KdfParams, MissingWrongTypeOrOutOfBoundsFailsTheRead)
{
    for (const char* text : {
             R"({"iterations":3,"parallelism":1})",                       // memory missing
             R"({"memory":null,"iterations":3,"parallelism":1})",         // null reads as absent
             R"({"memory":19456.0,"iterations":3,"parallelism":1})",      // not an integer
             R"({"memory":"19456","iterations":3,"parallelism":1})",
             R"({"memory":19456,"iterations":true,"parallelism":1})",
             R"({"memory":1048577,"iterations":3,"parallelism":1})",      // too much memory
             R"({"memory":18446744073709551615,"iterations":3,"parallelism":1})",
             R"({"memory":-19456,"iterations":3,"parallelism":1})",
             R"({"memory":15,"iterations":3,"parallelism":2})",           // under 8 x lanes
             R"({"memory":19456,"iterations":0,"parallelism":1})",
             R"({"memory":19456,"iterations":65,"parallelism":1})",
             R"({"memory":19456,"iterations":3,"parallelism":0})",
             R"({"memory":19456,"iterations":3,"parallelism":17})",
             R"([19456,3,1])",
         }) {
        // Each case must fail with FormatException, not another exception type.
        EXPECT_THROW((void)KdfParams::fromJson(Json::parse(text)), FormatException) << text;
    }
}

TEST(CryptoService, DeriveKeyIsDeterministicAndDependsOnEveryInput)
{
    const QByteArray salt = "0123456789abcdef";
    const SecretKey key = awaitResult(crypto().deriveKey(cheap, "pässword", salt));
    // Identical inputs give an equal key. Changing any one input changes it: the password, one
    // letter's case in the salt, the iterations, the memory or the lanes.
    EXPECT_EQ(awaitResult(crypto().deriveKey(cheap, "pässword", salt)), key);
    EXPECT_FALSE(awaitResult(crypto().deriveKey(cheap, "password", salt)) == key);
    EXPECT_FALSE(awaitResult(crypto().deriveKey(cheap, "pässword", "0123456789abcdeF")) == key);
    EXPECT_FALSE(awaitResult(crypto().deriveKey(KdfParams{64, 2, 1}, "pässword", salt)) == key);
    EXPECT_FALSE(awaitResult(crypto().deriveKey(KdfParams{72, 1, 1}, "pässword", salt)) == key);
    EXPECT_FALSE(awaitResult(crypto().deriveKey(KdfParams{64, 1, 2}, "pässword", salt)) == key);
}

TEST(CryptoService, DeriveKeyRefusesBadSaltsAndParametersBeforeWorking)
{
    // Salts must be 8 to 64 bytes long. 7 and 65 are refused, while 8 and 64 work.
    EXPECT_THROW(awaitResult(crypto().deriveKey(cheap, "pw", QByteArray(7, 's'))), FormatException);
    EXPECT_THROW(awaitResult(crypto().deriveKey(cheap, "pw", QByteArray(65, 's'))), FormatException);
    EXPECT_NO_THROW(awaitResult(crypto().deriveKey(cheap, "pw", QByteArray(8, 's'))));
    EXPECT_NO_THROW(awaitResult(crypto().deriveKey(cheap, "pw", QByteArray(64, 's'))));
    // Would need 4 TiB of memory if it ran.
    EXPECT_THROW(awaitResult(crypto().deriveKey(KdfParams{0xFFFFFFFFu, 3, 1}, "pw", QByteArray(16, 's'))),
                 FormatException);
    // A million iterations is far over the limit of 64, so it is refused before any work starts.
    EXPECT_THROW(awaitResult(crypto().deriveKey(KdfParams{19456, 1000000, 1}, "pw", QByteArray(16, 's'))),
                 FormatException);
}

TEST(CryptoService, ManyDerivationsAtOnceAllFinishWithTheirOwnKeys)
{
    std::vector<QCoro::Task<SecretKey>> tasks;
    // All six derivations are started before any is awaited. Each result must then match a
    // derivation run on its own.
    for (int i = 0; i < 6; ++i)
        tasks.push_back(crypto().deriveKey(cheap, QString::number(i), "saltsalt"));
    std::vector<SecretKey> keys;
    for (auto& task : tasks)
        keys.push_back(awaitResult(std::move(task)));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(keys[i], awaitResult(crypto().deriveKey(cheap, QString::number(i), "saltsalt")));
    EXPECT_FALSE(keys[0] == keys[1]);
}

TEST(SecretKey, OnlyThirtyTwoBytesMakeAKey)
{
    // Only exactly 32 bytes make a key: 31 and 33 are both refused.
    EXPECT_THROW((void)SecretKey::fromBytes(QByteArray(31, 'k')), FormatException);
    EXPECT_THROW((void)SecretKey::fromBytes(QByteArray(33, 'k')), FormatException);
    const SecretKey key = SecretKey::fromBytes(QByteArray(32, 'k'));
    EXPECT_EQ(crypto().keyBytes(key), QByteArray(32, 'k'));
}

TEST(SecretKey, BytesAreWipedWhenTheKeyIsDropped)
{
    // Building the key in raw storage lets the test read that memory after the destructor runs.
    // The destructor must leave all 32 bytes zero.
    alignas(SecretKey) unsigned char storage[sizeof(SecretKey)];
    auto* key = new (storage) SecretKey(SecretKey::fromBytes(QByteArray(32, '\x5a')));
    ASSERT_EQ(key->data()[0], 0x5a);
    key->~SecretKey();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(storage), sizeof storage), QByteArray(32, '\0'));
}

TEST(CryptoService, RandomBytes)
{
    // Zero bytes requested gives an empty array. A salt is 16 bytes, and two 64-byte draws, or two
    // new data keys, must differ.
    EXPECT_EQ(crypto().randomBytes(0).size(), 0);
    EXPECT_EQ(crypto().newSalt().size(), 16);
    const QByteArray a = crypto().randomBytes(64);
    EXPECT_EQ(a.size(), 64);
    EXPECT_NE(a, crypto().randomBytes(64));
    EXPECT_FALSE(crypto().newDataKey() == crypto().newDataKey());
}
