/*
 * Tests AppPaths, which resolves the application's data root under a "support" base and moves an
 * older data folder from a "docs" base into it once. Migration copies the key file, vault and
 * attachments into the root, writes a .migrated marker, removes the legacy folder and leaves the
 * root unreadable to group and others. A marker already present leaves the legacy folder alone,
 * and a legacy folder holding only an attachment is not copied. A symbolic link or any failed
 * rename keeps the legacy folder as the answer and removes only what the copy made.
 * FailingFileOps, installed through ScopedFileOps, counts renames or fails the Nth one. Each test
 * points both bases into a temporary folder and resets them in TearDown.
 */
#include "core/storage/app_paths.h"

#include "core/storage/file_ops.h"
#include "core/storage/file_system_exception.h"
#include "support/failing_file_ops.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace quorin;
using quorin::test::FailingFileOps;

namespace {

// Creates the missing parent folders first, so nested legacy paths can be written in one call.
void put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QByteArray get(const QString& path)
{
    QFile file(path);
    // Gives "<missing>" for an absent file, so a missing copy is told apart from an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class AppPathsTest : public ::testing::Test
{
protected:
    void SetUp() override { AppPaths::setBaseFolders(base.filePath("support"), base.filePath("docs")); }
    // nullopt restores the default bases, so later tests aren't pointed at a deleted temporary
    // folder.
    void TearDown() override { AppPaths::setBaseFolders(std::nullopt, std::nullopt); }

    QString root() const { return base.filePath("support/quorin"); }
    QString legacy() const { return base.filePath("docs/quorin"); }
    // A legacy folder holding a key file, a 300-byte vault and one 40-byte attachment; every copy
    // is compared against these bytes.
    void makeLegacyVault()
    {
        put(legacy() + "/keyfile.json", R"({"version":2})");
        put(legacy() + "/vault.enc", QByteArray(300, 'v'));
        put(legacy() + "/attachments/a1.enc", QByteArray(40, 'a'));
    }

    QTemporaryDir base;
};

TEST_F(AppPathsTest, MigratesLegacyFolderOnceAndRemovesIt)
{
    makeLegacyVault();
    // Asking for the vault file alone is enough to resolve the root and run the migration.
    EXPECT_EQ(test::await(AppPaths::vaultFile()), root() + "/vault.enc");
    EXPECT_EQ(get(root() + "/keyfile.json"), R"({"version":2})");
    EXPECT_EQ(get(root() + "/vault.enc"), QByteArray(300, 'v'));
    EXPECT_EQ(get(root() + "/attachments/a1.enc"), QByteArray(40, 'a'));
    EXPECT_EQ(get(root() + "/.migrated"), "REQ-260804");
    EXPECT_FALSE(QFileInfo::exists(legacy()));
    // Neither group nor others may read the new root after migration.
    EXPECT_EQ(QFileInfo(root()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(AppPathsTest, MarkedDataFolderLeavesLegacyAlone)
{
    makeLegacyVault();
    // With the marker present the root counts as migrated: nothing is copied and the legacy vault
    // stays.
    put(root() + "/.migrated", "REQ-260804");
    EXPECT_EQ(test::await(AppPaths::root()), root());
    EXPECT_EQ(get(legacy() + "/vault.enc"), QByteArray(300, 'v'));
    EXPECT_FALSE(QFileInfo::exists(root() + "/vault.enc"));
}

TEST_F(AppPathsTest, LegacyWithoutDataIsNotCopied)
{
    // Only an attachment, with no key file or vault: the root is created empty and the legacy file
    // is left in place.
    put(legacy() + "/attachments/a1.enc", "x");
    EXPECT_EQ(test::await(AppPaths::root()), root());
    EXPECT_TRUE(QFileInfo(root()).isDir());
    EXPECT_TRUE(QDir(root()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo::exists(legacy() + "/attachments/a1.enc"));
}

TEST_F(AppPathsTest, SymbolicLinkInLegacyKeepsUsingLegacy)
{
    makeLegacyVault();
    // One link inside attachments makes migration refuse; the legacy folder stays in use and no
    // root is created.
    ASSERT_TRUE(QFile::link(legacy() + "/vault.enc", legacy() + "/attachments/link.enc"));
    EXPECT_EQ(test::await(AppPaths::root()), legacy());
    EXPECT_FALSE(QFileInfo::exists(root()));
    EXPECT_EQ(get(legacy() + "/vault.enc"), QByteArray(300, 'v'));
    EXPECT_TRUE(QFileInfo(legacy() + "/attachments/link.enc").isSymLink());
}

TEST_F(AppPathsTest, FailedCopyRemovesOnlyWhatItCreated)
{
    makeLegacyVault();
    put(root() + "/notes.txt", "mine");  // an unrelated file already in the data folder
    // After each failure the root holds only notes.txt, so both the partial copies and the marker
    // were removed.
    for (int failingRename = 1; failingRename <= 4; ++failingRename) {
        FailingFileOps ops(FailingFileOps::Op::rename, failingRename);
        ScopedFileOps installed(ops);
        // Setting the bases again drops the root resolved in the previous round, so each round
        // migrates from the start.
        AppPaths::setBaseFolders(base.filePath("support"), base.filePath("docs"));
        // Three copies, then the marker: a failure at any of them falls back to the legacy data.
        EXPECT_EQ(test::await(AppPaths::root()), legacy()) << failingRename;
        EXPECT_THAT(QDir(root()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                    ::testing::ElementsAre("notes.txt"))
            << failingRename;
        EXPECT_EQ(get(legacy() + "/vault.enc"), QByteArray(300, 'v'));
    }
    // With no failing FileOps installed, the next resolution migrates and keeps the user's
    // notes.txt beside the copied data.
    AppPaths::setBaseFolders(base.filePath("support"), base.filePath("docs"));
    EXPECT_EQ(test::await(AppPaths::root()), root());
    EXPECT_EQ(get(root() + "/notes.txt"), "mine");
    EXPECT_EQ(get(root() + "/.migrated"), "REQ-260804");
}

// Table of cases: each one copies the legacy tree with copyTree, may overwrite one file, and
// checks verifyCopy's answer.
TEST_F(AppPathsTest, VerifyCopyComparesDataFilesByteForByte)
{
    struct Case
    {
        const char* name;
        const char* file;
        QByteArray copy;
        bool expected;
    };
    // The vault and key file must match byte for byte, but an attachment of the same length with
    // other content still passes; only a shorter one fails.
    const QList<Case> cases{
        {"identical", nullptr, {}, true},
        {"vault one byte off", "vault.enc", QByteArray(299, 'v') + 'w', false},
        {"key file one byte off", "keyfile.json", R"({"version":3})", false},
        {"attachment one byte off", "attachments/a1.enc", QByteArray(39, 'a') + 'b', true},
        {"attachment shorter", "attachments/a1.enc", QByteArray(39, 'a'), false},
    };
    makeLegacyVault();
    for (const Case& c : cases) {
        const QString copy = base.filePath(QStringLiteral("copy-") + c.name);
        AppPaths::copyTree(legacy(), copy);
        if (c.file)
            put(copy + "/" + c.file, c.copy);
        EXPECT_EQ(AppPaths::verifyCopy(legacy(), copy), c.expected) << c.name;
    }
    const QString partial = base.filePath("partial");
    AppPaths::copyTree(legacy(), partial);
    QFile::remove(partial + "/attachments/a1.enc");
    // A copy missing one attachment fails, and so does a folder that does not exist.
    EXPECT_FALSE(AppPaths::verifyCopy(legacy(), partial));
    EXPECT_FALSE(AppPaths::verifyCopy(legacy(), base.filePath("nothing")));
}

// Two calls are started before either is awaited, yet they share one migration: the marker is
// renamed once and there are four renames in all.
TEST_F(AppPathsTest, ConcurrentFirstCallersShareOneMigration)
{
    makeLegacyVault();
    // Built without a failure, this FailingFileOps only records renames.
    FailingFileOps counting;
    ScopedFileOps installed(counting);
    auto first = AppPaths::vaultFile();
    auto second = AppPaths::keyfile();
    EXPECT_EQ(test::await(std::move(first)), root() + "/vault.enc");
    EXPECT_EQ(test::await(std::move(second)), root() + "/keyfile.json");
    // renamed() holds encoded byte paths, hence encodeName on the marker's path.
    EXPECT_EQ(counting.renamed().count(QFile::encodeName(root() + "/.migrated")), 1);
    EXPECT_EQ(counting.renamed().size(), 4);
}

TEST_F(AppPathsTest, FailedResolutionIsRetriedAndWipeStartsFresh)
{
    // A file where the support folder belongs makes resolution throw; once it is removed the next
    // call succeeds, so a failure is not kept.
    put(base.filePath("support"), "a file where a folder belongs");
    EXPECT_THROW(test::await(AppPaths::root()), FileSystemException);
    QFile::remove(base.filePath("support"));
    EXPECT_EQ(test::await(AppPaths::root()), root());

    put(root() + "/vault.enc", "sealed");
    put(legacy() + "/stray", "x");
    // wipeRoot removes both the root and the legacy folder; the next attachmentsDir call builds a
    // new root holding no files, the marker included.
    test::await(AppPaths::wipeRoot());
    EXPECT_FALSE(QFileInfo::exists(root()));
    EXPECT_FALSE(QFileInfo::exists(legacy()));
    EXPECT_EQ(test::await(AppPaths::attachmentsDir()), root() + "/attachments");
    EXPECT_TRUE(QDir(root()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(AppPathsTest, AttachmentIdsMustBeOneSafeFileName)
{
    // An id maps to <root>/attachments/<id>.enc.
    EXPECT_EQ(test::await(AppPaths::attachmentFile("2b7e-11")), root() + "/attachments/2b7e-11.enc");
    // 128 characters is accepted, and "..x" is accepted because only the exact names "." and ".."
    // are refused.
    EXPECT_NO_THROW(test::await(AppPaths::attachmentFile(QString(128, 'x'))));
    EXPECT_NO_THROW(test::await(AppPaths::attachmentFile("..x")));
    // 65 'é' is only 65 characters but 130 bytes in UTF-8, over the 128 that a plain ASCII id may
    // reach.
    const QStringList refused{"", ".", "..", "a/b", "/etc/passwd", QString("a") + QChar(0) + "b",
                              "a\nb", QString(QChar(0x7f)), QString(QChar(0x85)),
                              QString(129, 'x'), QString(65, QChar(0xe9))};
    for (const QString& id : refused)
        EXPECT_THROW(test::await(AppPaths::attachmentFile(id)), FileSystemException) << id.toStdString();
}

} // namespace

namespace {

TEST_F(AppPathsTest, RepeatedCallsKeepTheResolvedRoot)
{
    // Three calls in a row give the same root.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(test::await(AppPaths::root()), root()) << i;
}

} // namespace
