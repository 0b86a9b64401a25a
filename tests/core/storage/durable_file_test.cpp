/*
 * Tests DurableFile, which replaces a file's content through a temporary file in steps: open,
 * write, fsync, close, rename over the target, then fsync the folder. A successful write leaves
 * mode 0600 and no temporary file. A failure at any step up to the rename keeps the old bytes and
 * removes the temporary file, and a failed folder sync leaves the new bytes. FailingFileOps and
 * small FileOps subclasses, installed with ScopedFileOps, inject errors or short writes. copy
 * accepts only regular files, and writeAsync reports failure by throwing when awaited.
 * FileSystemException builds its text from message, path and errno.
 */
#include "core/storage/durable_file.h"

#include "core/storage/file_ops.h"
#include "core/storage/file_system_exception.h"
#include "support/failing_file_ops.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <gmock/gmock.h>

#include <sys/stat.h>

using namespace quorin;
using quorin::test::FailingFileOps;
using Op = FailingFileOps::Op;

namespace {

// EXPECT rather than ASSERT because the helper returns a value; a failed open is reported and
// empty bytes come back.
QByteArray readDurableFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Hidden entries are included, so a leftover temporary file next to the target would show up.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class DurableFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString target() const { return dir.filePath("data.bin"); }
};

TEST_F(DurableFileTest, ReplacesContentWithPrivateModeAndLeavesNoTemporaryFile)
{
    DurableFile::write(target(), "old");
    DurableFile::write(target(), "new content");
    EXPECT_EQ(readDurableFile(target()), "new content");
    EXPECT_THAT(entries(dir.path()), ::testing::ElementsAre("data.bin"));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target()).constData(), &status), 0);
    // Only the permission bits are compared.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // An empty write truncates the target to zero bytes; the file is not skipped.
    DurableFile::write(target(), {});
    EXPECT_EQ(QFileInfo(target()).size(), 0);
}

struct FaultCase
{
    Op op;
    bool newContentInPlace;
};

class DurableFileFaultTest : public DurableFileTest, public ::testing::WithParamInterface<FaultCase>
{
};

TEST_P(DurableFileFaultTest, FailureKeepsOldContentAndRemovesTemporaryFile)
{
    // Each fault is tried once with the default temporary name (an empty QString) and once with an
    // explicit one.
    for (const QString& tempPath : {QString(), dir.filePath("data.bin.tmp")}) {
        DurableFile::write(target(), "old");
        // ENOSPC on the first call of the chosen step, so the errno carried by the exception can
        // be checked.
        FailingFileOps ops(GetParam().op, 1, ENOSPC);
        {
            ScopedFileOps installed(ops);
            try {
                DurableFile::write(target(), QByteArray(200000, 'n'), tempPath);
                ADD_FAILURE() << "no failure raised";
            } catch (const FileSystemException& e) {
                EXPECT_EQ(e.osError(), ENOSPC);
                // What the caller asked to write, never our temporary file; the last step syncs the folder.
                EXPECT_EQ(e.path(), GetParam().newContentInPlace ? dir.path() : target());
            }
        }
        // Up to the rename the old "old" remains; a failed folder sync comes after the rename, so
        // the 200000 new bytes are already in place.
        EXPECT_EQ(readDurableFile(target()), GetParam().newContentInPlace ? QByteArray(200000, 'n') : "old");
        EXPECT_THAT(entries(dir.path()), ::testing::ElementsAre("data.bin"));
    }
}

INSTANTIATE_TEST_SUITE_P(EachStep, DurableFileFaultTest,
                         ::testing::Values(FaultCase{Op::open, false}, FaultCase{Op::write, false},
                                           FaultCase{Op::fsync, false}, FaultCase{Op::close, false},
                                           FaultCase{Op::rename, false},
                                           // The rename is done; only its durability is unconfirmed.
                                           FaultCase{Op::fsyncDir, true}));

TEST_F(DurableFileTest, LaterWriteFailureKeepsOldContent)
{
    DurableFile::write(target(), "old");
    // A short-writing device: every write takes at most 1000 bytes, the third one fails.
    struct ShortWrites : FailingFileOps
    {
        using FailingFileOps::FailingFileOps;
        ssize_t write(int fd, const char* data, size_t size) override
        {
            return FailingFileOps::write(fd, data, std::min<size_t>(size, 1000));
        }
    } ops(Op::write, 3);
    ScopedFileOps installed(ops);
    EXPECT_THROW(DurableFile::write(target(), QByteArray(5000, 'x')), FileSystemException);
    EXPECT_EQ(readDurableFile(target()), "old");
    // Exactly three write calls: the first failure ends the write with no retry.
    EXPECT_EQ(ops.calls(Op::write), 3);
}

TEST_F(DurableFileTest, ShortWritesStillWriteEverything)
{
    struct ShortWrites : FileOps
    {
        ssize_t write(int fd, const char* data, size_t size) override
        {
            // A 7-byte cap forces many partial writes, so write has to loop until every byte is
            // out.
            return FileOps::write(fd, data, std::min<size_t>(size, 7));
        }
    } ops;
    ScopedFileOps installed(ops);
    QByteArray bytes;
    // The numbers 0 to 999 joined give 10 + 180 + 2700 = 2890 bytes, which at 7 bytes per call
    // takes 413 writes.
    for (int i = 0; i < 1000; ++i)
        bytes += QByteArray::number(i);
    DurableFile::write(target(), bytes);
    EXPECT_EQ(readDurableFile(target()), bytes);
}

TEST_F(DurableFileTest, NamedTemporaryLeftoverIsReplaced)
{
    const QString tempPath = dir.filePath("data.bin.tmp");
    // Stale bytes at the explicit temporary path must be overwritten, not appended to, and the
    // path must be gone afterwards.
    QFile leftover(tempPath);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("stale stale stale");
    leftover.close();

    DurableFile::write(target(), "fresh", tempPath);
    EXPECT_EQ(readDurableFile(target()), "fresh");
    EXPECT_FALSE(QFileInfo::exists(tempPath));
}

TEST_F(DurableFileTest, ConcurrentWritersOfOnePathDoNotCollide)
{
    const QString tempPath = dir.filePath("data.bin.tmp");
    QList<QByteArray> contents;
    // Sixteen writers share one temporary name. Lengths and letters differ, so the final file must
    // equal exactly one writer's content with no mix of two, and no temporary file may survive.
    for (int i = 0; i < 16; ++i)
        contents.append(QByteArray(50000 + i, char('a' + i)));
    QtConcurrent::blockingMap(contents, [&](const QByteArray& bytes) {
        DurableFile::write(target(), bytes, tempPath);
    });
    EXPECT_TRUE(contents.contains(readDurableFile(target())));
    EXPECT_THAT(entries(dir.path()), ::testing::ElementsAre("data.bin"));
}

TEST_F(DurableFileTest, CopyTakesRegularFilesOnly)
{
    DurableFile::write(dir.filePath("source"), "payload");
    DurableFile::copy(dir.filePath("source"), target());
    EXPECT_EQ(readDurableFile(target()), "payload");

    // A symbolic link, a FIFO and a missing path are each refused, and the earlier copy stays
    // untouched.
    ASSERT_TRUE(QFile::link(dir.filePath("source"), dir.filePath("link")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo")).constData(), 0600), 0);
    for (const char* name : {"link", "fifo", "missing"}) {
        EXPECT_THROW(DurableFile::copy(dir.filePath(name), target()), FileSystemException) << name;
        EXPECT_EQ(readDurableFile(target()), "payload") << name;
    }
}

TEST_F(DurableFileTest, AsyncWriteReportsFailure)
{
    test::await(DurableFile::writeAsync(target(), "async"));
    EXPECT_EQ(readDurableFile(target()), "async");
    // A missing parent folder makes the background write fail, and the error is raised when the
    // task is awaited.
    EXPECT_THROW(test::await(DurableFile::writeAsync(dir.filePath("no/such/folder/file"), "x")),
                 FileSystemException);
}

TEST(FileSystemExceptionTest, TextNamesMessagePathAndSystemError)
{
    // The text joins the message, the quoted path and the system error's text and number; the next
    // line shows that with no path and no errno only the message remains.
    const FileSystemException e(QStringLiteral("Cannot rename file"), QStringLiteral("/x/vault.enc"), ENOSPC);
    EXPECT_EQ(e.toString(), QStringLiteral("FileSystemException: Cannot rename file, path = '/x/vault.enc' "
                                           "(OS Error: No space left on device, errno = 28)"));
    EXPECT_STREQ(FileSystemException(QStringLiteral("Gone"), {}).what(), "FileSystemException: Gone");
}

} // namespace
