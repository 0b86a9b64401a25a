/*
 * Tests how RegularFile opens and reads files, each one written into a fresh temporary folder by
 * the fixture's write helper. They cover reading up to a byte limit, reading bytes added after
 * opening, and refusing fifos and folders. They also cover missing files, symbolic links under
 * each Links mode, and readSealedFile's size limit. failureOf catches the FileSystemException a
 * call throws, so a test can check its message(), path() and osError().
 */
#include "core/storage/regular_file.h"

#include "core/storage/file_system_exception.h"
#include "core/storage/sealed_file.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>

using namespace quorin;
using Links = RegularFile::Links;

namespace {

class RegularFileTest : public ::testing::Test
{
protected:
    // An ASSERT in SetUp ends the test before its body runs, so no test writes into a folder that
    // failed to be created.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // Returns the full path. The QFile is destroyed on return, which closes it, so the bytes are
    // in the file before the caller opens that path.
    QString write(const char* name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only compile in functions
        // returning void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    /// The failure of f, or a test failure when it throws none.
    template <typename F>
    static std::optional<FileSystemException> failureOf(F&& f)
    {
        // Only a FileSystemException is caught here; any other exception passes through and fails
        // the test on its own.
        try {
            f();
        } catch (const FileSystemException& e) {
            return e;
        }
        ADD_FAILURE() << "no FileSystemException";
        return std::nullopt;
    }

    QTemporaryDir dir;
};

TEST_F(RegularFileTest, ReadsARegularFileUpToTheLimit)
{
    const QString path = write("data", "0123456789");
    struct Case { qint64 limit; QByteArray expected; };
    // The limits are above the size, equal to it, below it and zero. For example, a limit of 4 on
    // the ten bytes gives "0123", and 100 gives all ten.
    for (const Case& c : {Case{100, "0123456789"}, Case{10, "0123456789"}, Case{4, "0123"}, Case{0, ""}}) {
        SCOPED_TRACE(c.limit);
        // Each case opens its own RegularFile, so no case depends on what an earlier read left
        // behind.
        RegularFile file = RegularFile::open(path, Links::follow);
        EXPECT_EQ(file.size(), 10);
        EXPECT_EQ(file.readAtMost(c.limit), c.expected);
    }
    // Links::refuse has no effect on a plain file; an empty file reads as empty bytes.
    RegularFile empty = RegularFile::open(write("empty", ""), Links::refuse);
    EXPECT_EQ(empty.readAtMost(10), "");
}

TEST_F(RegularFileTest, ReadsWhatAFileGainedAfterItWasOpenedUpToTheLimit)
{
    const QString path = write("growing", "abc");
    RegularFile file = RegularFile::open(path, Links::follow);
    QFile more(path);
    ASSERT_TRUE(more.open(QIODevice::Append));
    more.write(QByteArray(10000, 'x'));
    more.close();
    // The file had 3 bytes when opened and 10003 after the append. Getting exactly 5000 back shows
    // the limit, not the size at opening, bounds the read.
    const QByteArray bytes = file.readAtMost(5000);
    EXPECT_EQ(bytes.size(), 5000);
    EXPECT_TRUE(bytes.startsWith("abcxxx"));
}

TEST_F(RegularFileTest, RefusesWhatIsNotARegularFileWithoutBlocking)
{
    const QString fifo = dir.filePath("fifo");
    // Opening a fifo for reading normally blocks until a writer appears, so this test only
    // finishes if open refuses it first.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The fifo and the folder, each under both link modes: four refusals in all.
    for (const QString& path : {fifo, dir.path()}) {
        for (const Links links : {Links::follow, Links::refuse}) {
            const auto e = failureOf([&] { (void)RegularFile::open(path, links); });
            ASSERT_TRUE(e);
            EXPECT_EQ(e->message(), "Not a regular file");
            EXPECT_EQ(e->path(), path);
        }
    }
}

TEST_F(RegularFileTest, MissingFileIsNoneOnlyWhereAsked)
{
    const QString path = dir.filePath("missing");
    // openIfExists turns a missing file into an empty optional, while open throws with the OS
    // error.
    EXPECT_FALSE(RegularFile::openIfExists(path, Links::follow).has_value());
    const auto e = failureOf([&] { (void)RegularFile::open(path, Links::follow); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message(), "Cannot open file");
    EXPECT_EQ(e->osError(), ENOENT);
}

TEST_F(RegularFileTest, SymbolicLinksAreFollowedOrRefused)
{
    const QString link = dir.filePath("link");
    ASSERT_TRUE(QFile::link(write("target", "through the link"), link));
    EXPECT_EQ(RegularFile::open(link, Links::follow).readAtMost(100), "through the link");
    // A link under Links::refuse is an error even for openIfExists, reported with ELOOP rather
    // than as a missing file.
    const auto e = failureOf([&] { (void)RegularFile::openIfExists(link, Links::refuse); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message(), "Cannot open file");
    EXPECT_EQ(e->osError(), ELOOP);

    // A dangling link is a missing file when followed, a refused link otherwise.
    const QString dangling = dir.filePath("dangling");
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dangling));
    EXPECT_FALSE(RegularFile::openIfExists(dangling, Links::follow).has_value());
    EXPECT_THROW((void)RegularFile::openIfExists(dangling, Links::refuse), FileSystemException);
}

TEST_F(RegularFileTest, SealedFileOverItsLimitIsAFileSystemFailure)
{
    // Eleven bytes: a limit of 11 reads the whole file, and a limit of 10 is one byte short.
    const QString path = write("sealed", QByteArray(11, 's'));
    EXPECT_EQ(readSealedFile(path, 11), QByteArray(11, 's'));
    const auto e = failureOf([&] { (void)readSealedFile(path, 10); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message(), "File is larger than 10 bytes");
    EXPECT_EQ(e->osError(), EFBIG);
    // A missing sealed file is an empty optional, not a failure.
    EXPECT_FALSE(readSealedFile(dir.filePath("missing"), 10).has_value());
}

} // namespace
