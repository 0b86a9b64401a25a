/*
 * Tests TempFiles, which gives each name a file in a private quorin_open folder under
 * XDG_RUNTIME_DIR, or under TMPDIR when that variable is unset or relative. The fixture points
 * both variables at its own temporary folders and restores them afterwards. The tests check the
 * 0700 folder and 0600 file modes, how names are cut down to one component, and that earlier files
 * and links are replaced. They also check that a linked or foreign-owned folder is refused, that
 * wide folder permissions are narrowed, and that wipe removes the folder.
 */
#include "core/storage/temp_files.h"

#include "core/storage/file_system_exception.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace quorin;

namespace {

// Uses lstat so a symbolic link reports its own mode, not its target's. On failure it adds a test
// failure and returns the zeroed mode.
mode_t modeOf(const QString& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode;
}

/// Points XDG_RUNTIME_DIR (and TMPDIR) at folders of the test.
class TempFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        oldTmp = qgetenv("TMPDIR");
        // Makes the runtime folder handed to TempFiles owner-only before any test uses it.
        ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    }
    void TearDown() override
    {
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
        qputenv("TMPDIR", oldTmp);
    }
    // The path the tests expect TempFiles to create inside the runtime folder.
    QString folder() const { return runtime.filePath("quorin_open"); }

    QTemporaryDir runtime;
    QTemporaryDir tmp;
    QByteArray oldRuntime;
    QByteArray oldTmp;
};

TEST_F(TempFilesTest, CreatesPrivateFileInPrivateFolder)
{
    const QString path = test::await(TempFiles::file("report.pdf"));
    EXPECT_EQ(path, folder() + "/report.pdf");
    // The folder must be 0700 and the file a regular 0600 file. The file must then open for
    // writing.
    EXPECT_EQ(modeOf(folder()) & 0777, 0700u);
    EXPECT_TRUE(S_ISREG(modeOf(path)));
    EXPECT_EQ(modeOf(path) & 0777, 0600u);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write("plaintext"), 9);
}

TEST_F(TempFilesTest, NameIsReducedToOneSafeComponent)
{
    // Only the last path component is kept, so "../../etc/passwd" gives "passwd". An empty result,
    // ".", ".." or a trailing slash all give "attachment". "..hidden" stays as it is, and NUL and
    // newline each become "_".
    const QList<std::pair<QString, QString>> cases{
        {"photo.jpg", "photo.jpg"},
        {"a/b/c.txt", "c.txt"},
        {"../../etc/passwd", "passwd"},
        {"/abs/path/x.zip", "x.zip"},
        {"", "attachment"},
        {".", "attachment"},
        {"..", "attachment"},
        {"dir/", "attachment"},
        {"dir/..", "attachment"},
        {"..hidden", "..hidden"},
        {QString("a") + QChar(0) + "b\n.pdf", "a_b_.pdf"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(TempFiles::safeName(name), expected) << name.toStdString();
        EXPECT_EQ(test::await(TempFiles::file(name)), folder() + "/" + expected) << name.toStdString();
    }
    // After every case, quorin_open is still the only entry in the runtime folder, so no name led
    // outside it.
    EXPECT_THAT(QDir(runtime.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                ::testing::ElementsAre("quorin_open"));
}

TEST_F(TempFilesTest, ReplacesAnEarlierFileOrLinkWithoutTouchingItsTarget)
{
    const QString first = test::await(TempFiles::file("doc.pdf"));
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old plaintext");
    file.close();
    // Asking again for the same name gives an empty file, so the earlier plaintext is gone.
    EXPECT_EQ(QFileInfo(test::await(TempFiles::file("doc.pdf"))).size(), 0);

    const QString outside = tmp.filePath("victim");
    QFile victim(outside);
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep");
    victim.close();
    // A link placed under the expected name is replaced by a regular file, and its four-byte
    // target outside the folder keeps its size.
    ASSERT_TRUE(QFile::link(outside, folder() + "/link.pdf"));
    const QString path = test::await(TempFiles::file("link.pdf"));
    EXPECT_TRUE(S_ISREG(modeOf(path)));
    EXPECT_EQ(QFileInfo(outside).size(), 4);
}

TEST_F(TempFilesTest, RefusesFolderThatIsALinkOrBelongsToAnotherUser)
{
    ASSERT_TRUE(QDir(tmp.path()).mkdir("elsewhere"));
    // quorin_open here is a link to another folder; file() must throw and create nothing in the
    // target.
    ASSERT_TRUE(QFile::link(tmp.filePath("elsewhere"), folder()));
    EXPECT_THROW(test::await(TempFiles::file("a.pdf")), FileSystemException);
    EXPECT_TRUE(QDir(tmp.filePath("elsewhere")).isEmpty());
    QFile::remove(folder());

    // The chown to another user's ids needs root, so the second half is skipped for other users.
    if (::geteuid() != 0)
        GTEST_SKIP() << "changing a folder's owner needs root";
    ASSERT_TRUE(QDir(runtime.path()).mkdir("quorin_open"));
    ASSERT_EQ(::chown(QFile::encodeName(folder()).constData(), 65534, 65534), 0);
    EXPECT_THROW(test::await(TempFiles::file("a.pdf")), FileSystemException);
    EXPECT_FALSE(QFileInfo::exists(folder() + "/a.pdf"));
}

TEST_F(TempFilesTest, WidePermissionsAreNarrowed)
{
    ASSERT_TRUE(QDir(runtime.path()).mkdir("quorin_open"));
    // A folder made world-writable beforehand is narrowed back to 0700 on the next file().
    ASSERT_EQ(::chmod(QFile::encodeName(folder()).constData(), 0777), 0);
    test::await(TempFiles::file("a.pdf"));
    EXPECT_EQ(modeOf(folder()) & 0777, 0700u);
}

TEST_F(TempFilesTest, WithoutRuntimeFolderUsesPrivateFolderInTemp)
{
    // An unset runtime variable and a relative path are both rejected, and both fall back to
    // quorin-<euid> under TMPDIR.
    for (const QByteArray& runtimeDir : {QByteArray(), QByteArray("relative/dir")}) {
        if (runtimeDir.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtimeDir);
        const QString own = tmp.filePath(QStringLiteral("quorin-%1").arg(::geteuid()));
        EXPECT_EQ(test::await(TempFiles::file("a.pdf")), own + "/quorin_open/a.pdf");
        EXPECT_EQ(modeOf(own) & 0777, 0700u);
        // wipe removes quorin_open inside the fallback folder too.
        test::await(TempFiles::wipe());
        EXPECT_FALSE(QFileInfo::exists(own + "/quorin_open"));
    }
}

TEST_F(TempFilesTest, WipeRemovesEverythingAndIgnoresAMissingFolder)
{
    test::await(TempFiles::file("a.pdf"));
    // Nested folders check that wipe removes the folder and everything in it; the second wipe
    // shows a missing folder is not an error.
    ASSERT_TRUE(QDir(folder()).mkpath("nested/deeper"));
    test::await(TempFiles::wipe());
    EXPECT_FALSE(QFileInfo::exists(folder()));
    EXPECT_NO_THROW(test::await(TempFiles::wipe()));
}

} // namespace
