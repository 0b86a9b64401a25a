/*
 * Tests AttachmentStore, which keeps each attachment encrypted as <id>.enc in the attachments
 * folder from AppPaths. save picks a fresh UUID id, and load decrypts, giving nullopt for an
 * unknown id and throwing DecryptionException for a wrong key. An id that is not one safe file
 * name makes writeEncrypted, load and deleteAttachment throw FileSystemException, and no file is
 * touched. Fault tests fail each step of a write through FailingFileOps, and only the folder sync
 * leaves the new content in place. pruneExcept removes .enc entries whose id isn't listed, and
 * deleteAll removes the whole folder.
 */
#include "core/storage/attachment_store.h"

#include "core/crypto/decryption_exception.h"
#include "core/storage/app_paths.h"
#include "core/storage/file_ops.h"
#include "core/storage/file_system_exception.h"
#include "support/failing_file_ops.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace quorin;
using quorin::test::FailingFileOps;
using Op = FailingFileOps::Op;
using ::testing::UnorderedElementsAre;

namespace {

class AttachmentStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The bases are set before attachmentsDir is called, so each test's folder is resolved and
        // created inside its own temporary folder.
        AppPaths::setBaseFolders(base.filePath("support"), base.filePath("docs"));
        folder = test::await(AppPaths::attachmentsDir());
    }
    void TearDown() override { AppPaths::setBaseFolders(std::nullopt, std::nullopt); }

    // Hidden and system entries are listed too, so a leftover temporary file would show up in the
    // checks.
    QStringList entries() const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void touch(const QString& name) const
    {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir base;
    QString folder;
    // Each test gets a fresh data key; a different fresh key is what the wrong-key check uses.
    SecretKey key = CryptoService::instance().newDataKey();
    AttachmentStore store;
};

TEST_F(AttachmentStoreTest, SavedBytesLoadBackUnderANewId)
{
    const QByteArray photo(3 * 1024 * 1024, 'p');
    const QString id = test::await(store.save(photo, key));
    // The new id must be a lowercase version-4 UUID.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(id)
                    .hasMatch())
        << id.toStdString();
    EXPECT_EQ(test::await(store.load(id, key)), photo);

    // An empty attachment still writes a 28-byte file, and it loads back as an empty array, not as
    // nullopt.
    const QString empty = test::await(store.save({}, key));
    EXPECT_EQ(QFileInfo(folder + "/" + empty + ".enc").size(), 28);
    const std::optional<QByteArray> loaded = test::await(store.load(empty, key));
    ASSERT_TRUE(loaded.has_value());
    EXPECT_TRUE(loaded->isEmpty());
    EXPECT_THAT(entries(), UnorderedElementsAre(id + ".enc", empty + ".enc"));

    // A valid id with no file gives nullopt instead of an exception.
    EXPECT_EQ(test::await(store.load("no-such-id", key)), std::nullopt);
    // Loading with another key raises an error rather than returning bytes.
    EXPECT_THROW((void)test::await(store.load(id, CryptoService::instance().newDataKey())),
                 DecryptionException);
}

TEST_F(AttachmentStoreTest, UnsafeIdsTouchNothing)
{
    // victim.enc is an existing file that an id such as "../victim" must not reach.
    touch("victim.enc");
    const QStringList ids{"", ".", "..", "../victim", "a/b", QString("a") + QChar(0), "a\tb", QString(129, 'x')};
    for (const QString& id : ids) {
        EXPECT_THROW(test::await(store.writeEncrypted(id, "x", key)), FileSystemException) << id.toStdString();
        EXPECT_THROW((void)test::await(store.load(id, key)), FileSystemException) << id.toStdString();
        EXPECT_THROW(test::await(store.deleteAttachment(id)), FileSystemException) << id.toStdString();
    }
    EXPECT_THAT(entries(), UnorderedElementsAre("victim.enc"));
    // Nothing may appear one level up in the support folder either.
    EXPECT_TRUE(QDir(base.filePath("support")).entryList({"*.enc"}, QDir::Files).isEmpty());
}

// newContentInPlace tells whether the failed write has already replaced the file.
struct WriteFault
{
    Op op;
    bool newContentInPlace;
};

class AttachmentStoreFaultTest : public AttachmentStoreTest,
                                 public ::testing::WithParamInterface<WriteFault>
{
};

TEST_P(AttachmentStoreFaultTest, FailedWriteKeepsPreviousBytesReadable)
{
    test::await(store.writeEncrypted("doc", "before", key));
    {
        // Fails the first call of the chosen operation with EIO, and only inside this block.
        FailingFileOps ops(GetParam().op, 1, EIO);
        ScopedFileOps installed(ops);
        EXPECT_THROW(test::await(store.writeEncrypted("doc", QByteArray(100000, 'a'), key)),
                     FileSystemException);
    }
    // Up to the rename the old "before" stays; a failed folder sync comes after the rename, so the
    // new bytes are already there. No temporary file remains in either case.
    EXPECT_EQ(test::await(store.load("doc", key)),
              GetParam().newContentInPlace ? QByteArray(100000, 'a') : QByteArray("before"));
    EXPECT_THAT(entries(), UnorderedElementsAre("doc.enc"));
}

INSTANTIATE_TEST_SUITE_P(EachStep, AttachmentStoreFaultTest,
                         ::testing::Values(WriteFault{Op::open, false}, WriteFault{Op::write, false},
                                           WriteFault{Op::fsync, false}, WriteFault{Op::close, false},
                                           WriteFault{Op::rename, false},
                                           WriteFault{Op::fsyncDir, true}));

TEST_F(AttachmentStoreTest, PruneKeepsListedIdsAndFilesWithOtherEndings)
{
    // "drop.tmp.enc" ends in .enc and so counts as the id "drop.tmp"; "keep.enc.bak" has another
    // ending and is kept.
    for (const char* name : {"keep.enc", "drop.enc", "drop.tmp.enc", "notes.txt", "keep.enc.bak"})
        touch(name);
    ASSERT_TRUE(QDir(folder).mkdir("folder.enc"));
    // The link named link.enc is removed like an attachment, while the folder folder.enc is kept.
    ASSERT_TRUE(QFile::link(folder + "/notes.txt", folder + "/link.enc"));

    test::await(store.pruneExcept({"keep"}));
    EXPECT_THAT(entries(), UnorderedElementsAre("keep.enc", "notes.txt", "keep.enc.bak", "folder.enc"));
    // An empty list removes every .enc file that is left.
    test::await(store.pruneExcept({}));
    EXPECT_THAT(entries(), UnorderedElementsAre("notes.txt", "keep.enc.bak", "folder.enc"));
}

TEST_F(AttachmentStoreTest, DeleteOneOrAll)
{
    const QString a = test::await(store.save("a", key));
    const QString b = test::await(store.save("b", key));
    test::await(store.deleteAttachment(a));
    // Deleting an id that is already gone is a no-op.
    EXPECT_NO_THROW(test::await(store.deleteAttachment(a)));
    EXPECT_THAT(entries(), UnorderedElementsAre(b + ".enc"));

    test::await(store.deleteAll());
    EXPECT_FALSE(QFileInfo::exists(folder));
    // deleteAll and pruneExcept on a missing folder raise nothing, and prune does not bring the
    // folder back.
    EXPECT_NO_THROW(test::await(store.deleteAll()));
    EXPECT_NO_THROW(test::await(store.pruneExcept({})));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

} // namespace
