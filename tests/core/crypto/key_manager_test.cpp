/*
 * Unit tests for KeyManager, run over a temporary key file and an in-memory secret store. The
 * fixture gives each test a fresh folder, a store and a manager bound to keyfile.json in that
 * folder. It also offers helpers to read, overwrite and parse the file, and to seal any payload
 * under a password without going through the manager. Tests await the manager's operations, then
 * inspect the returned keys, the exact file bytes and the store items. Together they pin down the
 * on-disk format, the store item names and which failures must leave the file untouched.
 */
#include "core/crypto/key_manager.h"
#include "core/crypto/decryption_exception.h"
#include "core/platform/memory_secret_store.h"
#include "support/await_result.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorin;
using quorin::test::awaitResult;

namespace {

class KeyManagerTest : public ::testing::Test
{
protected:
    // Every helper and the manager use this one path, so they all see the same file.
    QString path() const { return folder.filePath("keyfile.json"); }

    QByteArray fileBytes() const
    {
        QFile file(path());
        // A missing or unreadable file reads as empty bytes, which lets tests compare against "no
        // file".
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // ASSERT_TRUE can only stand in a void function, and it ends just this helper on failure. The
    // Truncate flag makes shorter contents fully replace longer ones.
    void writeFile(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    Json fileJson() const { return Json::parse(fileBytes().toStdString()); }

    // A key file sealing payload under the password, with the given parameters.
    void writeKeyfileSealing(const QString& password, const QByteArray& payload, KdfParams kdf)
    {
        CryptoService& crypto = CryptoService::instance();
        const QByteArray salt = crypto.newSalt();
        const SecretKey kek = awaitResult(crypto.deriveKey(kdf, password, salt));
        writeFile(Keyfile{salt, kdf, awaitResult(crypto.encrypt(payload, kek)), QString("hint")}.serialize());
    }

    // The declaration order matters. folder is initialised before manager, whose initializer calls
    // path() and so needs the folder to exist.
    QTemporaryDir folder;
    std::shared_ptr<MemorySecretStore> store = std::make_shared<MemorySecretStore>();
    KeyManager manager{CryptoService::instance(), store, path()};
};

} // namespace

// Covers the file written by initialize, field by field. Unlock must give back the same data key,
// from this manager and from a second one with its own empty store. A second initialize must
// replace the file and the key.
TEST_F(KeyManagerTest, InitializeWritesTheKeyFileAndUnlockGivesTheSameKey)
{
    EXPECT_FALSE(awaitResult(manager.isInitialized()));
    const SecretKey dataKey = awaitResult(manager.initialize("master password"));
    EXPECT_TRUE(awaitResult(manager.isInitialized()));

    const Json json = fileJson();
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    // The expected order is not alphabetical, so this passes only if Json keeps keys in file
    // order.
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "kdf", "salt", "wrappedKey", "hint"}));
    EXPECT_EQ(json["version"], 2);
    // The default parameters written on initialize are memory 19456, iterations 3 and parallelism
    // 1.
    EXPECT_EQ(json["kdf"].dump(), R"({"algo":"argon2id","memory":19456,"iterations":3,"parallelism":1})");
    // 24 Base64 characters decode to 16 bytes of salt.
    EXPECT_EQ(json["salt"].get<std::string>().size(), 24u);
    // 80 Base64 characters decode to 60 bytes: a 12-byte nonce, a 16-byte tag and the 32-byte key.
    EXPECT_EQ(json["wrappedKey"].get<std::string>().size(), 80u);
    EXPECT_EQ(json["hint"], "");
    // Re-dumping the parsed JSON without indentation reproduces the file exactly, so the file has
    // no whitespace and keeps the same key order.
    EXPECT_EQ(QByteArray::fromStdString(json.dump()), fileBytes()); // compact

    EXPECT_EQ(awaitResult(manager.unlockWithPassword("master password")), dataKey);
    // A second manager over the same file (the browser vault's) unlocks it too.
    KeyManager other(CryptoService::instance(), std::make_shared<MemorySecretStore>(), path());
    // The other manager has a fresh, empty store, so everything needed to unlock lives in the
    // file.
    EXPECT_EQ(awaitResult(other.unlockWithPassword("master password")), dataKey);

    // initialize replaces the file with a new data key.
    const SecretKey second = awaitResult(manager.initialize("another", QString::fromUtf8("힌트")));
    EXPECT_FALSE(second == dataKey);
    EXPECT_EQ(fileJson()["hint"], "힌트");
    EXPECT_EQ(awaitResult(manager.unlockWithPassword("another")), second);
}

// A wrong password must raise DecryptionException with exactly this message. Neither the failed
// unlock nor the failed password change may alter a byte of the file.
TEST_F(KeyManagerTest, WrongPasswordFailsAndChangesNothing)
{
    awaitResult(manager.initialize("right"));
    const QByteArray before = fileBytes();
    try {
        awaitResult(manager.unlockWithPassword("wrong"));
        FAIL() << "unlocked with a wrong password";
    } catch (const DecryptionException& e) {
        EXPECT_STREQ(e.what(), "DecryptionException: Wrong password or corrupted data");
    }
    EXPECT_THROW(awaitResult(manager.changeMasterPassword("wrong", "new")), DecryptionException);
    EXPECT_EQ(fileBytes(), before);
}

// Changing the password re-wraps the same data key, so data sealed before the change still
// decrypts. The hint is kept, and a new salt is drawn, so the salt field differs.
TEST_F(KeyManagerTest, ChangeMasterPasswordKeepsTheDataKeyAndHint)
{
    const SecretKey dataKey = awaitResult(manager.initialize("old", "the hint"));
    const QByteArray sealedVault = awaitResult(CryptoService::instance().encrypt("vault", dataKey));
    const Json before = fileJson();

    awaitResult(manager.changeMasterPassword("old", "new"));
    EXPECT_THROW(awaitResult(manager.unlockWithPassword("old")), DecryptionException);
    const SecretKey after = awaitResult(manager.unlockWithPassword("new"));
    EXPECT_EQ(after, dataKey);
    EXPECT_EQ(awaitResult(CryptoService::instance().decrypt(sealedVault, after)), "vault");
    EXPECT_EQ(fileJson()["hint"], "the hint");
    EXPECT_NE(fileJson()["salt"], before["salt"]);
}

// The file is sealed with parameters other than the defaults, so the successful unlock shows the
// manager reads parameters from the file. After the password change, the file holds
// KdfParams::defaults(), and the hint written by the helper survives.
TEST_F(KeyManagerTest, StoredParametersAreUsedAndAPasswordChangeBringsTheDefaults)
{
    const SecretKey dataKey = CryptoService::instance().newDataKey();
    writeKeyfileSealing("pw", dataKey.toByteArray(), KdfParams{65536, 2, 2});
    EXPECT_EQ(awaitResult(manager.unlockWithPassword("pw")), dataKey);
    awaitResult(manager.changeMasterPassword("pw", "pw2"));
    EXPECT_EQ(KdfParams::fromJson(fileJson()["kdf"]), KdfParams::defaults());
    EXPECT_EQ(awaitResult(manager.unlockWithPassword("pw2")), dataKey);
    EXPECT_EQ(fileJson()["hint"], "hint");
}

// readHint yields an empty optional in three cases: no file, an empty hint and a missing hint
// field. updateHint must change only the hint, leaving salt and wrappedKey as they were so the
// same password still unlocks.
TEST_F(KeyManagerTest, HintReadAndUpdate)
{
    EXPECT_EQ(awaitResult(manager.readHint()), std::nullopt); // no key file
    const SecretKey dataKey = awaitResult(manager.initialize("pw"));
    EXPECT_EQ(awaitResult(manager.readHint()), std::nullopt); // empty hint

    const Json before = fileJson();
    awaitResult(manager.updateHint("blue"));
    EXPECT_EQ(awaitResult(manager.readHint()), QString("blue"));
    Json expected = before;
    expected["hint"] = "blue";
    // Comparing whole documents shows that no other field was rewritten by the hint update.
    EXPECT_EQ(fileJson(), expected);
    EXPECT_EQ(awaitResult(manager.unlockWithPassword("pw")), dataKey);

    Json withoutHint = before;
    withoutHint.erase("hint");
    writeFile(QByteArray::fromStdString(withoutHint.dump()));
    // A file without a hint field is still valid for unlocking. Only the hint reads as absent.
    EXPECT_EQ(awaitResult(manager.readHint()), std::nullopt);
    EXPECT_EQ(awaitResult(manager.unlockWithPassword("pw")), dataKey);
}

// reset removes only quorin_dek and quorin_pattern from the store and then the key file. It
// succeeds with no key file and creates nothing in the folder.
TEST_F(KeyManagerTest, ResetDeletesBothItemsThenTheKeyFile)
{
    awaitResult(store->write("quorin_dek", "x"));
    awaitResult(store->write("quorin_pattern", "y"));
    awaitResult(store->write("unrelated", "z"));
    awaitResult(manager.reset()); // no key file: nothing on disk to delete
    EXPECT_EQ(store->items().keys(), QStringList{"unrelated"});
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    awaitResult(manager.initialize("pw"));
    awaitResult(manager.reset());
    EXPECT_FALSE(QFile::exists(path()));

    // A keychain failure reaches the caller before the key file is touched.
    awaitResult(manager.initialize("pw"));
    // With the store failing, reset throws SecretStoreException, and the key file must still be
    // there afterwards.
    store->setFailure(QString("keychain locked"));
    EXPECT_THROW(awaitResult(manager.reset()), SecretStoreException);
    EXPECT_TRUE(QFile::exists(path()));
}

// The biometric copy is the 32 raw key bytes in Base64 under quorin_dek. The pattern flag is just
// the presence of quorin_pattern, whatever its value. Store failures surface as
// SecretStoreException from both writes and reads.
TEST_F(KeyManagerTest, BiometricCopyOfTheDataKey)
{
    EXPECT_FALSE(awaitResult(manager.isBiometricEnabled()));
    EXPECT_EQ(awaitResult(manager.unlockWithBiometric()), std::nullopt);

    const SecretKey dataKey = CryptoService::instance().newDataKey();
    awaitResult(manager.enableBiometric(dataKey));
    EXPECT_EQ(store->items().value("quorin_dek"), dataKey.toByteArray().toBase64());
    EXPECT_TRUE(awaitResult(manager.isBiometricEnabled()));
    EXPECT_EQ(awaitResult(manager.unlockWithBiometric()), dataKey);

    awaitResult(manager.disableBiometric());
    EXPECT_FALSE(awaitResult(manager.isBiometricEnabled()));

    EXPECT_FALSE(awaitResult(manager.isPatternEnabled()));
    awaitResult(store->write("quorin_pattern", "old"));
    EXPECT_TRUE(awaitResult(manager.isPatternEnabled()));
    awaitResult(manager.disablePattern());
    EXPECT_FALSE(awaitResult(manager.isPatternEnabled()));

    store->setFailure(QString("no keychain"));
    EXPECT_THROW(awaitResult(manager.enableBiometric(dataKey)), SecretStoreException);
    EXPECT_THROW(awaitResult(manager.isBiometricEnabled()), SecretStoreException);
}

// An item that is not Base64 or decodes to 31 or 33 bytes raises FormatException. So does an empty
// item: present but empty counts as malformed, not as absent.
TEST_F(KeyManagerTest, BiometricItemThatIsNotA32ByteKeyFails)
{
    for (const QByteArray& item : {QByteArray("not base64!"), QByteArray(31, 'k').toBase64(),
                                   QByteArray(33, 'k').toBase64(), QByteArray()}) {
        awaitResult(store->write("quorin_dek", item));
        EXPECT_THROW(awaitResult(manager.unlockWithBiometric()), FormatException) << item.toStdString();
    }
}

// With no key file, unlock and hint update both throw std::runtime_error. The hint update must not
// create the file.
TEST_F(KeyManagerTest, UnlockWithoutAKeyFileFails)
{
    EXPECT_THROW(awaitResult(manager.unlockWithPassword("pw")), std::runtime_error);
    EXPECT_THROW(awaitResult(manager.updateHint("h")), std::runtime_error);
    EXPECT_FALSE(QFile::exists(path()));
}

// Each case overwrites a valid file with something malformed, hostile or oversized. For each one,
// unlock, password change and hint update must all raise FormatException. The file must stay
// byte-for-byte as written, with no other entry, hidden ones included, appearing beside it.
TEST_F(KeyManagerTest, BadOrHostileKeyFilesAreRefusedAndLeftAlone)
{
    awaitResult(manager.initialize("pw"));
    const Json good = fileJson();
    const auto with = [&](const char* key, Json value) {
        Json json = good;
        json[key] = std::move(value);
        return QByteArray::fromStdString(json.dump());
    };
    const auto without = [&](const char* key) {
        Json json = good;
        json.erase(key);
        return QByteArray::fromStdString(json.dump());
    };
    const auto kdfWith = [&](const char* key, Json value) {
        Json kdf = good["kdf"];
        kdf[key] = std::move(value);
        return with("kdf", kdf);
    };
    const QByteArray text = QByteArray::fromStdString(good.dump());
    // 20000 opening and 20000 closing brackets give very deep nesting inside an otherwise small
    // document.
    const QByteArray deep = QByteArray(20000, '[') + QByteArray(20000, ']');

    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", ""},
        {"truncated", text.left(text.size() / 2)},
        {"not an object", "[1,2,3]"},
        {"invalid UTF-8", "{\"hint\":\"\xff\xfe\"}"},
        {"kdf missing", without("kdf")},
        {"kdf is text", with("kdf", "argon2id")},
        {"salt missing", without("salt")},
        {"salt is a number", with("salt", 16)},
        {"salt not Base64", with("salt", "!!!not-base64!!!")},
        {"salt too short", with("salt", "AAAAAA==")},
        {"wrappedKey missing", without("wrappedKey")},
        {"wrappedKey not Base64", with("wrappedKey", "%%%%")},
        {"hint is a number", with("hint", 5)},
        {"huge memory", kdfWith("memory", 4294967296LL)},
        {"memory just over the bound", kdfWith("memory", 1048577)},
        {"memory as text", kdfWith("memory", "19456")},
        {"memory fractional", kdfWith("memory", 19456.5)},
        {"endless iterations", kdfWith("iterations", 100000)},
        {"no lanes", kdfWith("parallelism", 0)},
        {"deep nesting", "{\"x\":" + deep + "}"},
        {"bigger than any key file", with("hint", std::string(70000, 'h'))},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        writeFile(bytes);
        EXPECT_THROW(awaitResult(manager.unlockWithPassword("pw")), FormatException);
        EXPECT_THROW(awaitResult(manager.changeMasterPassword("pw", "new")), FormatException);
        EXPECT_THROW(awaitResult(manager.updateHint("new")), FormatException);
        EXPECT_EQ(fileBytes(), bytes);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList{"keyfile.json"});
    }
}

// Each payload is sealed correctly under the right password, so decryption succeeds. Only the
// wrapped value's length, 0, 31 or 33 bytes instead of 32, makes unlock raise FormatException.
TEST_F(KeyManagerTest, AWrappedValueThatIsNotA32ByteKeyIsRefused)
{
    for (const int size : {0, 31, 33}) {
        writeKeyfileSealing("pw", QByteArray(size, 'k'), KdfParams{64, 1, 1});
        EXPECT_THROW(awaitResult(manager.unlockWithPassword("pw")), FormatException) << size;
    }
}
