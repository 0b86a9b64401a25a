/*
 * Tests for DirectoryFolderTarget, which lists, writes and deletes the plain files of one folder.
 * A write takes a single name inside the folder and supports two modes. Replace swaps the named
 * entry for a new owner-only file, leaving no temporary file. CreateNew refuses any existing
 * entry, including a link. Failures come as FileSystemException with the path asked for and the OS
 * error. FailingFileOps, installed through ScopedFileOps, makes the file-opening call fail on
 * demand.
 */
#include "core/platform/directory_folder_target.h"
#include "core/storage/file_system_exception.h"

#include "support/failing_file_ops.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace quorin;

namespace {

// Sorting makes the comparison independent of listing order.
QStringList names(const QList<UserFolderFile>& files)
{
    QStringList out;
    for (const auto& f : files)
        out << f.name;
    out.sort();
    return out;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // "<missing>" tells an unreadable or absent file apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class DirectoryFolderTargetTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

// Only a.qrn counts: the subfolder, a link to the file and a link to the folder are all left out.
TEST_F(DirectoryFolderTargetTest, ListGivesPlainFilesOnlyAndNothingForAMissingFolder)
{
    const DirectoryFolderTarget target(dir.path());
    QFile(path("a.qrn")).open(QIODevice::WriteOnly);
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    QFile::link(path("a.qrn"), path("link.qrn"));
    QFile::link(path("sub"), path("sublink"));

    const auto files = test::await(target.list());
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0], (UserFolderFile{path("a.qrn"), QStringLiteral("a.qrn")}));
    EXPECT_EQ(files[0].toString(), QStringLiteral("UserFolderFile(a.qrn)"));

    // A folder that does not exist lists as empty rather than failing.
    EXPECT_TRUE(test::await(DirectoryFolderTarget(path("missing")).list()).isEmpty());
}

TEST_F(DirectoryFolderTargetTest, WriteCreatesParentsReplacesAndLeavesNoTemporaryFile)
{
    // Neither "x" nor "x/y" exists yet; the first write creates both.
    const DirectoryFolderTarget target(path("x/y"));
    test::await(target.write(QStringLiteral("b.qrn"), "one"));
    test::await(target.write(QStringLiteral("b.qrn"), "two"));
    EXPECT_EQ(readAll(path("x/y/b.qrn")), "two");
    // Only b.qrn is listed, so the replace left no temporary file behind.
    EXPECT_EQ(names(test::await(target.list())), QStringList{QStringLiteral("b.qrn")});
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path("x/y/b.qrn")).constData(), &info), 0);
    // Masking with 0777 keeps the permission bits, which must be read and write for the owner
    // only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(DirectoryFolderTargetTest, AFolderThatRefusesNewFilesIsReportedForTheFileAskedFor)
{
    // Either way of writing creates a file first; the failure names the file the caller asked for,
    // not a temporary name of our own, and nothing is left behind.
    const DirectoryFolderTarget target(dir.path());
    for (const FolderWriteMode mode : {FolderWriteMode::Replace, FolderWriteMode::CreateNew}) {
        // Makes opening a file fail with EACCES; it is built inside the loop so each mode meets
        // the failure.
        test::FailingFileOps refusing(test::FailingFileOps::Op::openAt, 1, EACCES);
        ScopedFileOps installed(refusing);
        try {
            test::await(target.write(QStringLiteral("quorin-auto-20260314-090512.quorin"), "x", mode));
            ADD_FAILURE() << "written";
        } catch (const FileSystemException& e) {
            EXPECT_EQ(e.path(), path("quorin-auto-20260314-090512.quorin"));
            EXPECT_EQ(e.osError(), EACCES);
        }
    }
    // Hidden entries are included, so neither the target file nor any dot-named temporary
    // survived.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(DirectoryFolderTargetTest, ReplacingALinkReplacesTheLinkNotWhatItPointsAt)
{
    QFile outside(path("outside.txt"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("keep");
    outside.close();
    QDir(dir.path()).mkdir(QStringLiteral("f"));
    // The entry to be replaced is a link pointing at a file outside the target folder.
    QFile::link(path("outside.txt"), path("f/c.qrn"));

    const DirectoryFolderTarget target(path("f"));
    test::await(target.write(QStringLiteral("c.qrn"), "new"));
    // Replace swapped the link itself for a regular file; the file it pointed at kept its
    // contents.
    EXPECT_EQ(readAll(path("outside.txt")), "keep");
    EXPECT_FALSE(QFileInfo(path("f/c.qrn")).isSymLink());
    EXPECT_EQ(readAll(path("f/c.qrn")), "new");
}

TEST_F(DirectoryFolderTargetTest, CreateNewNeverTouchesAnExistingFileOrLink)
{
    const DirectoryFolderTarget target(dir.path());
    test::await(target.write(QStringLiteral("d.pdf"), "first", FolderWriteMode::CreateNew));
    // e.pdf is a link to the existing d.pdf; CreateNew must refuse both with EEXIST and write
    // through neither.
    QFile::link(path("d.pdf"), path("e.pdf"));
    for (const QString& name : {QStringLiteral("d.pdf"), QStringLiteral("e.pdf")}) {
        try {
            test::await(target.write(name, "second", FolderWriteMode::CreateNew));
            ADD_FAILURE() << "expected a failure for " << name.toStdString();
        } catch (const FileSystemException& e) {
            EXPECT_EQ(e.osError(), EEXIST);
        }
    }
    EXPECT_EQ(readAll(path("d.pdf")), "first");
}

TEST_F(DirectoryFolderTargetTest, NamesThatLeaveTheFolderAreRefused)
{
    const DirectoryFolderTarget target(path("in"));
    // Covers an empty name, ".", "..", a path up and out, a path into a subfolder, and an overlong
    // name.
    for (const QString& name : {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("../out"),
                               QStringLiteral("a/b"), QString(300, u'a')}) {
        EXPECT_THROW(test::await(target.write(name, "x")), FileSystemException) << name.toStdString();
    }
    // Nothing was created outside the folder, and nothing listable inside it.
    EXPECT_FALSE(QFile::exists(path("out")));
    EXPECT_TRUE(test::await(target.list()).isEmpty());
}

TEST_F(DirectoryFolderTargetTest, DeleteRemovesTheListedFileAndFailsForAMissingOne)
{
    const DirectoryFolderTarget target(dir.path());
    test::await(target.write(QStringLiteral("old.qrn"), "x"));
    const auto files = test::await(target.list());
    ASSERT_EQ(files.size(), 1);
    test::await(target.deleteFile(files[0]));
    EXPECT_FALSE(QFile::exists(path("old.qrn")));
    // Deleting the same entry a second time fails instead of succeeding silently.
    EXPECT_THROW(test::await(target.deleteFile(files[0])), FileSystemException);
}

} // namespace
