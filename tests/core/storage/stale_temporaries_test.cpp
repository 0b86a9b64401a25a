// What a write cut short leaves behind: a writer killed in the middle of a save (a real child
// process), the sweep that removes its temporary file afterwards, and the writers it must leave
// alone (one still running in another process, one running in this process) and the user's files.

#include "core/backup/auto_backup_service.h"
#include "core/crypto/crypto_service.h"
#include "core/platform/directory_folder_target.h"
#include "core/storage/app_paths.h"
#include "core/storage/durable_file.h"
#include "core/storage/file_ops.h"
#include "core/storage/stale_temporaries.h"
#include "core/storage/vault_store.h"
#include "support/save_generations.h"
#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <gmock/gmock.h>

#include <condition_variable>
#include <csignal>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace quorin;
using Folder = StaleTemporaries::Folder;

namespace {

QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void plant(const QString& path, const QByteArray& bytes = "user's own")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

TEST(StaleTemporariesTest, MatchesOnlyTheNamesTheAppsOwnWritesGive)
{
    const struct
    {
        Folder folder;
        const char* name;
        bool matches;
    } cases[] = {
        {Folder::data, "vault.enc.tmp", true},
        {Folder::data, ".keyfile.json.0123456789abcdef.tmp", true},
        {Folder::data, ".reminders.enc.00000000000000ff.tmp", true},
        {Folder::data, "..migrated.0123456789abcdef.tmp", true},
        {Folder::data, ".vault.enc.0123456789abcdef.tmp", true},
        {Folder::data, "vault.enc", false},
        {Folder::data, "vault.enc.tmp.bak", false},
        {Folder::data, ".keyfile.json.0123456789ABCDEF.tmp", false},
        {Folder::data, ".keyfile.json.0123456789abcde.tmp", false},
        {Folder::data, ".notes.txt.0123456789abcdef.tmp", false},
        {Folder::attachments, "1b4e28ba-2fa1-41d2-883f-0016d3cca427.tmp.enc", true},
        {Folder::attachments, ".1b4e28ba-2fa1-41d2-883f-0016d3cca427.enc.0123456789abcdef.tmp", true},
        {Folder::attachments, "1b4e28ba-2fa1-41d2-883f-0016d3cca427.enc", false},
        {Folder::attachments, "photo.tmp.enc", false},
        {Folder::exportedBackups, ".quorin-backup-20260314-0905.quorin.0123456789abcdef.tmp", true},
        {Folder::exportedBackups, ".my backup.quorin.0123456789abcdef.tmp", true},
        {Folder::exportedBackups, "quorin-backup-20260314-0905.quorin", false},
        {Folder::exportedBackups, ".quorin-sample.csv.0123456789abcdef.tmp", false},
        {Folder::exportedBackups, ".quorin-3f2a.tmp", false},
        {Folder::automaticBackups, ".quorin-3f2a9c.tmp", true},
        {Folder::automaticBackups, ".quorin-0123456789abcdef.tmp", true},
        {Folder::automaticBackups, ".quorin-draft.tmp", false},
        {Folder::automaticBackups, ".quorin-.tmp", false},
        {Folder::automaticBackups, "quorin-auto-20260314-090512.quorin", false},
        {Folder::automaticBackups, ".quorin-3f2a9c.tmp.txt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StaleTemporaries::matches(c.folder, QString::fromUtf8(c.name)), c.matches) << c.name;
}

/// A writer in a child process: stopped with its temporary file on disk, then killed.
class KilledWriterTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(base.isValid());
        AppPaths::setBaseFolders(base.filePath("support"), base.filePath("docs"));
        folder = mode() == "vault" ? test::await(AppPaths::root()) : base.filePath("backups");
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override
    {
        if (writer.state() != QProcess::NotRunning) {
            ::kill(pid(), SIGKILL);
            writer.waitForFinished();
        }
        AppPaths::setBaseFolders(std::nullopt, std::nullopt);
    }

    [[nodiscard]] std::string mode() const { return GetParam(); }
    [[nodiscard]] Folder kind() const
    {
        if (mode() == "vault")
            return Folder::data;
        return mode() == "export" ? Folder::exportedBackups : Folder::automaticBackups;
    }
    [[nodiscard]] pid_t pid() const { return static_cast<pid_t>(writer.processId()); }
    [[nodiscard]] QStringList temporaries() const
    {
        QStringList found = folderEntries(folder);
        found.removeIf([this](const QString& name) { return !StaleTemporaries::matches(kind(), name); });
        return found;
    }

    /// Whether a writer holds the temporary file (it has begun filling it).
    [[nodiscard]] bool held(const QString& name) const
    {
        const int fd = ::open(QFile::encodeName(folder + '/' + name).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return locked;
    }

    /// Starts the writer and stops it while its temporary file is on disk and held; false when
    /// that never happened in time.
    bool startAndStopMidWrite()
    {
        QStringList arguments{QString::fromStdString(mode())};
        if (mode() == "vault")
            arguments << base.filePath("support") << base.filePath("docs")
                      << QString::fromLatin1(CryptoService::instance().newDataKey().toByteArray().toHex());
        else
            arguments << folder;
        writer.start(QStringLiteral(QUORIN_TEST_PROGRAM_DIR "/save_loop_testprog"), arguments);
        if (!writer.waitForStarted())
            return false;
        const QDeadlineTimer deadline(30000);
        while (!deadline.hasExpired() && writer.state() == QProcess::Running) {
            if (temporaries().isEmpty())
                continue;
            ::kill(pid(), SIGSTOP);
            // Stopped a moment too late (the rename came first) or too early (not held yet).
            const QStringList found = temporaries();
            if (found.size() == 1 && held(found.first()))
                return true;
            ::kill(pid(), SIGCONT);
        }
        return false;
    }

    void kill()
    {
        ::kill(pid(), SIGKILL);
        writer.waitForFinished();
    }

    /// What the app does next in that folder: starts up, or writes the next backup.
    void nextRun()
    {
        if (mode() == "vault")
            test::await(StaleTemporaries::sweepDataFolder());
        else if (mode() == "export")
            test::await(StaleTemporaries::sweepExportsBeside(folder + "/quorin-backup-20260315-0800.quorin"));
        else
            (void)test::await(AutoBackupService::run("next", QDateTime(QDate(2026, 3, 15), QTime(8, 0)),
                                                     DirectoryFolderTarget(folder)));
    }

    QTemporaryDir base;
    QString folder;
    QProcess writer;
};

TEST_P(KilledWriterTest, ItsTemporaryFileGoesAtTheNextRunAndNothingElse)
{
    ASSERT_TRUE(startAndStopMidWrite()) << "the writer's temporary file never stayed on disk";
    const QStringList left = temporaries();
    ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();

    // Still alive: its write is under way, so its file stays.
    EXPECT_EQ(StaleTemporaries::sweep(folder, kind()), 0);
    EXPECT_EQ(temporaries(), left);

    kill();
    // Names that only look like the app's temporary files are the user's.
    const QStringList lookalikes{".quorin-draft.tmp", "vault.enc.tmp.bak", ".notes.txt.0123456789abcdef.tmp",
                                 ".quorin-sample.csv.0123456789abcdef.tmp"};
    for (const QString& name : lookalikes)
        plant(folder + '/' + name);

    nextRun();

    EXPECT_THAT(temporaries(), ::testing::IsEmpty());
    for (const QString& name : lookalikes)
        EXPECT_TRUE(QFileInfo::exists(folder + '/' + name)) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Writers, KilledWriterTest, ::testing::Values("vault", "autobackup", "export"));

/// File operations whose first write (or, with pauseAfterOpen, first creation of a file) waits
/// until it is let go.
class HeldWriteOps : public FileOps
{
public:
    explicit HeldWriteOps(bool pauseAfterOpen = false) : pauseAfterOpen_(pauseAfterOpen) {}

    int open(const QByteArray& path, int flags, mode_t mode) override
    {
        const int fd = FileOps::open(path, flags, mode);
        if (pauseAfterOpen_ && fd >= 0 && (flags & O_CREAT))
            pause();
        return fd;
    }
    ssize_t write(int fd, const char* data, size_t size) override
    {
        if (!pauseAfterOpen_)
            pause();
        return FileOps::write(fd, data, size);
    }
    void pause()
    {
        std::unique_lock lock(mutex_);
        if (started_)
            return;
        started_ = true;
        changed_.notify_all();
        changed_.wait(lock, [this] { return released_; });
    }
    void waitUntilWriting()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return started_; });
    }
    void release()
    {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    const bool pauseAfterOpen_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool released_ = false;
};

/// A save of the vault file running in this process, paused at a chosen step while a sweep runs.
class RunningSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppPaths::setBaseFolders(base.filePath("support"), base.filePath("docs"));
        vault = test::await(AppPaths::vaultFile());
    }
    void TearDown() override { AppPaths::setBaseFolders(std::nullopt, std::nullopt); }

    /// Starts the save on a worker through ops; returns once it has paused.
    QFuture<void> startSave(HeldWriteOps& ops)
    {
        QFuture<void> save = QtConcurrent::run([this] { DurableFile::write(vault, "new vault", vault + ".tmp"); });
        ops.waitUntilWriting();
        return save;
    }
    /// Lets the save go on: it completes as if no sweep had run.
    void expectSaved(HeldWriteOps& ops, QFuture<void>& save)
    {
        ops.release();
        save.waitForFinished();
        QFile written(vault);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), "new vault");
        EXPECT_FALSE(QFileInfo::exists(vault + ".tmp"));
    }

    QTemporaryDir base;
    QString vault;
};

TEST_F(RunningSaveTest, ItsTemporaryFileIsLeftAlone)
{
    HeldWriteOps ops;
    const ScopedFileOps installed(ops);
    QFuture<void> save = startSave(ops);
    test::await(StaleTemporaries::sweepDataFolder());
    EXPECT_TRUE(QFileInfo::exists(vault + ".tmp"));
    expectSaved(ops, save);
}

TEST_F(RunningSaveTest, ATemporaryFileTakenBeforeItWasHeldIsMadeAgain)
{
    // Created, not held yet: to a sweep it looks like a leftover.
    HeldWriteOps ops(true);
    const ScopedFileOps installed(ops);
    QFuture<void> save = startSave(ops);
    test::await(StaleTemporaries::sweepDataFolder());
    EXPECT_FALSE(QFileInfo::exists(vault + ".tmp"));
    expectSaved(ops, save);
}

TEST(StaleTemporariesTest, TheDataFolderAndItsAttachmentsAreSweptAtStart)
{
    QTemporaryDir base;
    AppPaths::setBaseFolders(base.filePath("support"), base.filePath("docs"));
    const QString root = test::await(AppPaths::root());
    const QString attachments = test::await(AppPaths::attachmentsDir());
    const QStringList kept{"vault.enc", "keyfile.json", "notes.txt"};
    for (const QString& name : kept + QStringList{"vault.enc.tmp", ".keyfile.json.0123456789abcdef.tmp"})
        plant(root + '/' + name);
    const QString id = QStringLiteral("1b4e28ba-2fa1-41d2-883f-0016d3cca427");
    plant(attachments + '/' + id + ".enc");
    plant(attachments + '/' + id + ".tmp.enc");
    // A link named like a leftover is never followed, nor what it points at removed.
    plant(base.filePath("elsewhere"));
    ASSERT_TRUE(QFile::link(base.filePath("elsewhere"), root + "/.vault.enc.0123456789abcdef.tmp"));

    test::await(StaleTemporaries::sweepDataFolder());

    EXPECT_THAT(folderEntries(root), ::testing::ElementsAre(".vault.enc.0123456789abcdef.tmp", "keyfile.json", "notes.txt", "vault.enc"));
    EXPECT_THAT(folderEntries(attachments), ::testing::ElementsAre(id + ".enc"));
    EXPECT_TRUE(QFileInfo::exists(base.filePath("elsewhere")));
    AppPaths::setBaseFolders(std::nullopt, std::nullopt);
}

} // namespace
