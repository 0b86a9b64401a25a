/*
 * Tests shareOrSaveFile, which asks a SaveFileDialog for a path and writes the bytes there. A fake
 * dialog records what it was asked and answers with a fixed path, or with none to act as Cancel.
 * Each test uses a fresh temporary directory, so its listing shows exactly what was written. The
 * tests check the saved bytes, owner-only permissions and replacing an existing file. They also
 * check that Cancel writes nothing, and that a failed write raises FileWriteException naming the
 * path and leaves the old file untouched.
 */
#include "core/util/share_or_save_file.h"

#include "core/platform/save_file_dialog.h"
#include "support/await_rethrowing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using quorin::FileWriteException;
using quorin::SaveFileDialog;
using quorin::ShareFileOutcome;
using quorin::shareOrSaveFile;

namespace {
// Runs the coroutine task to completion and returns its value. Exceptions it ends with reach the
// test, which is what EXPECT_THROW and the catch below need.
template <typename T>
T await(QCoro::Task<T>&& task)
{
    return quorin::test::awaitRethrowing(std::move(task));
}
} // namespace

namespace {

// Answers with a fixed path (or none, for Cancel) and remembers what it was asked.
class FakeSaveFileDialog : public SaveFileDialog
{
public:
    explicit FakeSaveFileDialog(std::optional<QString> answer) : answer_(std::move(answer)) {}

    // Counts the call and stores both arguments before answering, so tests can check what the save
    // dialog was shown.
    QCoro::Task<std::optional<QString>> askSavePath(QString title, QString proposedName) override
    {
        ++asked;
        this->title = title;
        this->proposedName = proposedName;
        co_return answer_;
    }

    int asked = 0;
    QString title;
    QString proposedName;

private:
    std::optional<QString> answer_;
};

QByteArray readSavedFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, which never equals the non-empty bytes the
    // tests expect.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeSourceFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

/// The permission bits, as the plaintext of an export should have them: the owner's only.
QFile::Permissions permissionsOf(const QString& path)
{
    // Keeps only the nine read, write and execute bits for owner, group and others, so the
    // comparisons ignore any other flags.
    return QFileInfo(path).permissions() & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                            | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                            | QFile::WriteOther | QFile::ExeOther);
}

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

QStringList entriesOf(const QTemporaryDir& dir)
{
    // Hidden entries are listed too, so a leftover dot-named temporary file would show up.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

class ShareOrSaveFileTest : public ::testing::Test
{
protected:
    QString pathOf(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    // The data is 300,000 bytes plus an embedded NUL and a tail. That is larger than the 64 KiB
    // limit in the failure test, and the NUL catches a write that stops at a zero byte.
    const QByteArray bytes = QByteArray(300'000, '\x5a') + QByteArray("\0tail", 5);
};

} // namespace

TEST_F(ShareOrSaveFileTest, SavesTheBytesWhereTheUserChose)
{
    FakeSaveFileDialog dialog(pathOf(QStringLiteral("chosen.pdf")));

    EXPECT_EQ(await(shareOrSaveFile(dialog, bytes, QStringLiteral("report.pdf"))),
              ShareFileOutcome::saved);

    EXPECT_EQ(dialog.title, QStringLiteral("report.pdf"));
    EXPECT_EQ(dialog.proposedName, QStringLiteral("report.pdf"));
    EXPECT_EQ(readSavedFile(pathOf(QStringLiteral("chosen.pdf"))), bytes);
    EXPECT_EQ(permissionsOf(pathOf(QStringLiteral("chosen.pdf"))), ownerOnly);
    EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("chosen.pdf")}); // no temporary file left
}

TEST_F(ShareOrSaveFileTest, ReplacesAnExistingFile)
{
    const QString target = pathOf(QStringLiteral("scan.jpg"));
    writeSourceFile(target, QByteArray(1'000'000, 'o'));
    // The old file is readable by group and others, so the checks below show the new file does not
    // inherit these bits.
    ASSERT_TRUE(QFile::setPermissions(target, ownerOnly | QFile::ReadGroup | QFile::ReadOther));
    FakeSaveFileDialog dialog(target);

    EXPECT_EQ(await(shareOrSaveFile(dialog, bytes, QStringLiteral("scan.jpg"))),
              ShareFileOutcome::saved);
    EXPECT_EQ(readSavedFile(target), bytes);
    // The plaintext replacing it is not readable by others, as the old file was.
    EXPECT_EQ(permissionsOf(target), ownerOnly);
    EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("scan.jpg")});
}

TEST_F(ShareOrSaveFileTest, CancelWritesNothing)
{
    FakeSaveFileDialog dialog(std::nullopt);

    EXPECT_EQ(await(shareOrSaveFile(dialog, bytes, QStringLiteral("report.pdf"))),
              ShareFileOutcome::cancelled);
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_TRUE(entriesOf(dir).isEmpty());
}

TEST_F(ShareOrSaveFileTest, UnwritablePathsReachTheCaller)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString paths[] = {
        pathOf(QStringLiteral("missing/report.pdf")), // no such folder
        pathOf(QStringLiteral("folder")),             // a folder, not a file
    };
    for (const QString& path : paths) {
        FakeSaveFileDialog dialog(path);
        try {
            await(shareOrSaveFile(dialog, bytes, QStringLiteral("report.pdf")));
            ADD_FAILURE() << "saved to " << path.toStdString();
        } catch (const FileWriteException& e) {
            EXPECT_EQ(e.path(), path);
            EXPECT_THAT(e.what(), ::testing::HasSubstr(path.toStdString()));
        }
    }
    // Neither failing path left anything beside the folder, and the folder is still a folder.
    EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("folder")});
    EXPECT_TRUE(QFileInfo(pathOf(QStringLiteral("folder"))).isDir());
}

// The write itself fails part way (the file-size limit stands in for a full disk): the old file
// stays whole and no temporary file is left behind.
TEST_F(ShareOrSaveFileTest, FailedWriteLeavesTheOldFileWhole)
{
    const QString target = pathOf(QStringLiteral("notes.zip"));
    const QByteArray old("the old notes");
    writeSourceFile(target, old);

    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Going past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring the
    // signal makes the write fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    // Only the soft limit is lowered, to 64 KiB, which is below the size of the bytes, so the
    // write fails part way.
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);

    FakeSaveFileDialog dialog(target);
    EXPECT_THROW(await(shareOrSaveFile(dialog, bytes, QStringLiteral("notes.zip"))),
                 FileWriteException);

    // The limit and the handler are restored before the remaining checks and later tests run.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(readSavedFile(target), old);
    EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("notes.zip")});
}
