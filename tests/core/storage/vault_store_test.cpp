/*
 * Tests VaultStore saving and loading the vault file in temporary base folders set through
 * AppPaths. They check that a save round-trips and that the file is the sealed compact JSON with
 * mode 0600. They check that missing or empty files load as an empty vault, and that damaged,
 * hostile, oversized or special files are refused and left untouched. FailingFileOps is installed
 * to fail each step of a save, checking which vault remains readable and that no temporary file
 * remains. Each test gets a fresh key and folder.
 */
#include "core/storage/vault_store.h"

#include "core/crypto/decryption_exception.h"
#include "core/storage/app_paths.h"
#include "core/storage/file_ops.h"
#include "core/storage/file_system_exception.h"
#include "data/models/json_fields.h"
#include "support/failing_file_ops.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace quorin;
using quorin::test::FailingFileOps;
using Op = FailingFileOps::Op;

namespace {

class VaultStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppPaths::setBaseFolders(base.filePath("support"), base.filePath("docs"));
        path = test::await(AppPaths::vaultFile());
    }
    void TearDown() override { AppPaths::setBaseFolders(std::nullopt, std::nullopt); }

    // The non-ASCII note checks that text round-trips through the JSON and the encryption
    // unchanged.
    static Vault sample(const QString& title)
    {
        Vault vault;
        vault.passwords.append(PasswordEntry(title, QStringLiteral("note #tag 한국어"), QStringLiteral("s3cret")));
        vault.passwords.append(PasswordEntry(QStringLiteral("second"), {}, {}));
        vault.categories.append(MemoCategory(QStringLiteral("Work")));
        return vault;
    }
    // A missing file reads as "<missing>", so it never compares equal to bytes a test expects.
    QByteArray fileBytes() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    void putFile(const QByteArray& bytes) const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Encrypts with the fixture's key, so the file decrypts correctly and the failure comes from
    // parsing the plaintext.
    QByteArray seal(const QByteArray& plaintext) const
    {
        return test::await(CryptoService::instance().encrypt(plaintext, key));
    }
    QStringList rootEntries() const
    {
        // Hidden entries are listed so that a leftover temporary file beside vault.enc would show
        // up.
        return QDir(QFileInfo(path).absolutePath())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir base;
    QString path;
    SecretKey key = CryptoService::instance().newDataKey();
    VaultStore store;
};

TEST_F(VaultStoreTest, SavedVaultLoadsBackAndFileIsTheSealedCompactJson)
{
    const Vault vault = sample(QStringLiteral("first"));
    test::await(store.save(vault, key));
    EXPECT_EQ(test::await(store.load(key)), vault);

    const QByteArray plaintext = test::await(CryptoService::instance().decrypt(fileBytes(), key));
    EXPECT_EQ(plaintext.toStdString(), vault.toJson().dump());
    // Sealing adds 28 bytes to the plaintext. The truncation case below, at 20 bytes, is shorter
    // than that overhead.
    EXPECT_EQ(fileBytes().size(), plaintext.size() + 28);
    EXPECT_THAT(rootEntries(), ::testing::ElementsAre("vault.enc"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

TEST_F(VaultStoreTest, MissingEmptyOrEmptySavedFileLoadsAsEmptyVault)
{
    // Three cases: no file, an empty file, and an empty vault that was saved. The saved one is
    // larger than the 28-byte overhead because even an empty vault serializes to non-empty JSON.
    EXPECT_EQ(test::await(store.load(key)), Vault{});
    putFile({});
    EXPECT_EQ(test::await(store.load(key)), Vault{});
    test::await(store.save(Vault{}, key));
    EXPECT_GT(fileBytes().size(), 28);
    EXPECT_EQ(test::await(store.load(key)), Vault{});
}

TEST_F(VaultStoreTest, BadOrHostileFileIsRefusedAndLeftAsItIs)
{
    test::await(store.save(sample(QStringLiteral("first")), key));
    const QByteArray good = fileBytes();
    QByteArray flipped = good;
    // Flips one bit inside a good file, which authentication must catch.
    flipped[40] = char(flipped[40] ^ 1);
    const SecretKey otherKey = CryptoService::instance().newDataKey();

    enum class Fails { decryption, format };
    struct Case
    {
        const char* name;
        QByteArray bytes;
        Fails fails;
        const char* message;
    };
    // Decryption cases fail before any parsing. Format cases decrypt correctly but carry bad
    // UTF-8, non-JSON, an array, or a field of the wrong type.
    const QList<Case> cases{
        {"truncated below nonce and tag", good.left(20), Fails::decryption,
         "DecryptionException: Ciphertext too short"},
        {"last byte cut", good.chopped(1), Fails::decryption,
         "DecryptionException: Wrong password or corrupted data"},
        {"one bit flipped", flipped, Fails::decryption,
         "DecryptionException: Wrong password or corrupted data"},
        {"random bytes", [] {
             // One MiB of random bytes, filled as size/4 32-bit words.
             QByteArray random(1 << 20, Qt::Uninitialized);
             QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(random.data()),
                                                   random.size() / 4);
             return random;
         }(),
         Fails::decryption, "DecryptionException: Wrong password or corrupted data"},
        {"not UTF-8", seal("{\"passwords\":[],\"archives\":[\"\xff\xfe\"]}"), Fails::format, nullptr},
        {"not JSON", seal("passwords: none"), Fails::format, nullptr},
        {"JSON array", seal("[]"), Fails::format, nullptr},
        {"bad record", seal(R"({"passwords":[{"title":5}]})"), Fails::format, nullptr},
    };
    for (const Case& c : cases) {
        putFile(c.bytes);
        try {
            (void)test::await(store.load(key));
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const DecryptionException& e) {
            // A null message means only the exception type is checked.
            EXPECT_EQ(c.fails, Fails::decryption) << c.name;
            if (c.message) {
                EXPECT_STREQ(e.what(), c.message) << c.name;
            }
        } catch (const FormatException&) {
            EXPECT_EQ(c.fails, Fails::format) << c.name;
        }
        // Whatever the failure, the file on disk must still hold exactly the bytes that were put
        // there.
        EXPECT_EQ(fileBytes(), c.bytes) << c.name;
    }

    putFile(good);
    // A good file under a different key fails decryption and is also left as it was.
    EXPECT_THROW((void)test::await(store.load(otherKey)), DecryptionException);
    EXPECT_EQ(fileBytes(), good);
}

TEST_F(VaultStoreTest, OversizedOrSpecialFileIsRefusedWithoutReadingIt)
{
    putFile("x");
    // The sparse 4 GiB file must be refused from its size alone; the size check afterwards shows
    // load did not shrink or rewrite it.
    ASSERT_TRUE(QFile(path).resize(4LL << 30));  // sparse: costs no disk
    EXPECT_THROW((void)test::await(store.load(key)), FileSystemException);
    EXPECT_EQ(QFileInfo(path).size(), 4LL << 30);
    QFile::remove(path);

    // A fifo and then a folder at the vault path are both refused.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_THROW((void)test::await(store.load(key)), FileSystemException);
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_THROW((void)test::await(store.load(key)), FileSystemException);
}

// Which file operation fails, and whether the new vault is already in place when it fails.
struct SaveFault
{
    Op op;
    bool newVaultInPlace;
};

class VaultStoreFaultTest : public VaultStoreTest, public ::testing::WithParamInterface<SaveFault>
{
};

TEST_P(VaultStoreFaultTest, FailedSaveKeepsPreviousVaultReadable)
{
    const Vault before = sample(QStringLiteral("before"));
    const Vault after = sample(QStringLiteral("after"));
    test::await(store.save(before, key));
    {
        // The block scope uninstalls the failing operations before the load below runs on real
        // ones.
        FailingFileOps ops(GetParam().op, 1, ENOSPC);
        ScopedFileOps installed(ops);
        EXPECT_THROW(test::await(store.save(after, key)), FileSystemException);
    }
    // Only the fsyncDir failure comes after the rename, so only then is the new vault the one that
    // loads. In every case, vault.enc is the only entry left.
    EXPECT_EQ(test::await(store.load(key)), GetParam().newVaultInPlace ? after : before);
    EXPECT_THAT(rootEntries(), ::testing::ElementsAre("vault.enc"));
}

// One instance per step of a save, in the order a save performs them.
INSTANTIATE_TEST_SUITE_P(EachStep, VaultStoreFaultTest,
                         ::testing::Values(SaveFault{Op::open, false}, SaveFault{Op::write, false},
                                           SaveFault{Op::fsync, false}, SaveFault{Op::close, false},
                                           SaveFault{Op::rename, false},
                                           SaveFault{Op::fsyncDir, true}));

TEST_F(VaultStoreTest, LeftoverTemporaryFileIsReplacedAndDeleteRemovesBoth)
{
    QFile leftover(path + ".tmp");
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("interrupted save");
    leftover.close();
    // A leftover temporary file from a cut-short save does not block the next save, and it is gone
    // afterwards.
    test::await(store.save(sample(QStringLiteral("x")), key));
    EXPECT_THAT(rootEntries(), ::testing::ElementsAre("vault.enc"));

    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    // deleteVault removes the vault and the temporary file. A second call on the empty folder must
    // not throw.
    test::await(store.deleteVault());
    EXPECT_TRUE(rootEntries().isEmpty());
    EXPECT_NO_THROW(test::await(store.deleteVault()));
}

} // namespace
