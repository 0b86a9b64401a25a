/*
 * Exercises the automatic backup: AutoBackupService's file names, due check and pruning, and
 * AutoBackupController's runs, switch, folder and password. These run against in-memory
 * preferences and secrets, a manual clock and a fake folder picker that writes into a temporary
 * directory. The controller is driven in the order the settings use (choose a folder, store the
 * password, switch on), and runs then happen at unlock or on demand. The injected backup builder
 * stands for the unlocked vault, and detaching it simulates a lock. Gates pause a run inside the
 * builder or before a write, so a test can lock, switch off or change state mid-run and check what
 * is recorded afterwards.
 */
#include "state/auto_backup_controller.h"

#include "core/backup/auto_backup_folder_picker.h"
#include "core/backup/auto_backup_service.h"
#include "core/platform/directory_folder_target.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/memory_secret_store.h"
#include "core/platform/wall_clock.h"

#include "support/test_support.h"
#include "support/wait_until.h"

#include <QCoroFuture>
#include <QDir>
#include <QFile>
#include <QPromise>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quorin;
using Status = AutoBackupController::Status;
using Failure = AutoBackupController::Failure;

namespace {

/// The text of what the failed run threw, which the screen words; empty when nothing was kept.
std::string thrownText(const AutoBackupController& controller)
{
    // Rethrows the kept exception_ptr only to read its what() text.
    try {
        if (const std::exception_ptr error = controller.failureError())
            std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        return failure.what();
    }
    return {};
}

/// Opens after the test lets it, so that a run can be overtaken at one of its steps.
struct Gate
{
    // The promise is started but not finished, so every wait suspends until open.
    Gate() { promise.start(); }
    void open() { promise.finish(); }
    // Counts the caller before suspending, so a test can poll waiting to know that a run has
    // reached this step.
    QCoro::Task<> wait()
    {
        ++waiting;
        co_await promise.future();
    }
    QPromise<void> promise;
    int waiting = 0; // how many have reached the gate
};

/// A folder target that waits at the gate before each write.
class GatedTarget final : public UserFolderTarget
{
public:
    // Wraps a real directory target; listing and deleting pass straight through to it.
    GatedTarget(QString path, Gate& gate) : inner_(std::move(path)), gate_(gate) {}
    QCoro::Task<QList<UserFolderFile>> list() const override { co_return co_await inner_.list(); }
    QCoro::Task<void> write(QString name, QByteArray bytes, FolderWriteMode mode) const override
    {
        // Pauses each write before any byte reaches the folder.
        co_await gate_.wait();
        co_await inner_.write(name, bytes, mode);
    }
    QCoro::Task<void> deleteFile(UserFolderFile file) const override { co_await inner_.deleteFile(file); }

private:
    DirectoryFolderTarget inner_;
    Gate& gate_;
};

/// The bookmark is the folder's path; a folder that is gone gives none.
class FakeFolders final : public AutoBackupFolderPicker
{
public:
    // What pick hands back; nullopt stands for a cancelled chooser.
    std::optional<UserFolder> choice;
    Gate* writeGate = nullptr;
    // Counts how often the chooser was opened.
    int picks = 0;
    // The folder the last pick was told to open in.
    QString shownFirst;

    QCoro::Task<std::optional<UserFolder>> pick(QString currentFolder) override
    {
        ++picks;
        shownFirst = currentFolder;
        // A copy: the task's co_return moves from what it is given.
        co_return std::optional<UserFolder>(choice);
    }
    QCoro::Task<std::unique_ptr<UserFolderTarget>> resolve(QString bookmark) override
    {
        // A path that no longer exists resolves to a null target.
        if (!QDir(bookmark).exists())
            co_return std::unique_ptr<UserFolderTarget>();
        // With a gate set, writes through the resolved target wait at it.
        if (writeGate)
            co_return std::make_unique<GatedTarget>(bookmark, *writeGate);
        co_return std::make_unique<DirectoryFolderTarget>(bookmark);
    }
};

// A local moment on the given day of the test's fixed month.
QDateTime at(int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second));
}

// Sorted by name, with hidden files included, so a temporary file left behind by a write would
// show up too.
QStringList filesIn(const QString& path)
{
    return QDir(path).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class AutoBackupControllerTest : public ::testing::Test
{
protected:
    // Points the picker at the temporary folder, labelled with its own path. Attaches a builder
    // that counts builds, records the password it was given and, if a gate is set, waits there.
    AutoBackupControllerTest()
    {
        folders->choice = UserFolder{folder.path(), folder.path()};
        controller.attachBackupBuilder([this](QString password) -> QCoro::Task<QByteArray> {
            ++builds;
            lastPassword = password;
            if (builderGate)
                co_await builderGate->wait();
            // The bytes embed the password, so a file's contents show which password built it.
            co_return QByteArray("backup under ") + password.toUtf8();
        });
    }

    /// Switched on as the settings do it: folder, password, switch.
    void switchOn()
    {
        ASSERT_TRUE(test::await(controller.chooseFolder()));
        test::await(controller.setPassphrase(QStringLiteral("master-pw")));
        test::await(controller.setEnabled(true));
    }

    // Members are built in declaration order, and the controller's initializer takes the stores,
    // picker and clock, so it must stay declared after them. The Berlin zone fixes where local
    // midnight falls.
    test::ScopedTimeZone zone{"Europe/Berlin"};
    QTemporaryDir folder;
    std::shared_ptr<MemoryPreferencesStore> preferences = std::make_shared<MemoryPreferencesStore>();
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    std::shared_ptr<FakeFolders> folders = std::make_shared<FakeFolders>();
    // The clock starts on day 14 at 09:05:12 local time.
    ManualWallClock clock{at(14, 9, 5, 12)};
    AutoBackupController controller{{.preferences = preferences, .secrets = secrets, .folders = folders, .clock = &clock}};
    // A test sets this to pause builds; null lets builds run straight through.
    Gate* builderGate = nullptr;
    int builds = 0;
    QString lastPassword;
};

} // namespace

TEST(AutoBackupService, NamesDueDaysAndPruning)
{
    // The name is "quorin-auto-", then the local date as year, month and day, then the time as
    // hours, minutes and seconds. Day 14 at 09:05:12 ends in "-090512".
    EXPECT_EQ(AutoBackupService::fileName(at(14, 9, 5, 12)), QStringLiteral("quorin-auto-20260314-090512.quorin"));
    // The year is not padded to four digits: 812 is written as it is, ahead of month 01 and day
    // 02.
    EXPECT_EQ(AutoBackupService::fileName(QDateTime(QDate(812, 1, 2), QTime(23, 0, 9))),
              QStringLiteral("quorin-auto-8120102-230009.quorin"));

    // A backup that has never run is due.
    EXPECT_TRUE(AutoBackupService::isDue(std::nullopt, at(14, 9)));
    // A run earlier on the same local day means not due, even for a run at 00:00:01 checked at
    // 23:59:59.
    EXPECT_FALSE(AutoBackupService::isDue(at(14, 0, 0, 1), at(14, 23, 59, 59)));
    // Crossing local midnight makes it due, even one second later.
    EXPECT_TRUE(AutoBackupService::isDue(at(14, 23, 59, 59), at(15, 0)));
    // A last run later than now also counts as due.
    EXPECT_TRUE(AutoBackupService::isDue(at(15, 8), at(14, 8))); // the clock set back a day

    QList<UserFolderFile> files;
    for (const char* name : {"quorin-auto-20260103-000000.quorin", "notes.txt", "quorin-auto-20260101-000000.quorin",
                             "quorin-auto-20260102-000000.quorin", "quorin-auto-x.txt", "my.quorin"})
        files.append({QStringLiteral("/f/") + QString::fromLatin1(name), QString::fromLatin1(name)});
    // Only names shaped like "quorin-auto-<date>-<time>.quorin" count, so notes.txt,
    // quorin-auto-x.txt and my.quorin are ignored. Keeping 1 of the three backups leaves the two
    // older ones to delete, returned oldest first.
    const QList<UserFolderFile> pruned = AutoBackupService::pruneTargets(files, 1);
    ASSERT_EQ(pruned.size(), 2);
    EXPECT_EQ(pruned[0].name, QStringLiteral("quorin-auto-20260101-000000.quorin"));
    EXPECT_EQ(pruned[1].name, QStringLiteral("quorin-auto-20260102-000000.quorin"));
    // Keeping 3 of 3 deletes nothing.
    EXPECT_TRUE(AutoBackupService::pruneTargets(files, 3).isEmpty());
}

TEST_F(AutoBackupControllerTest, RunsOnceADayAtUnlockAndAgainAfterLocalMidnight)
{
    switchOn();
    test::await(controller.maybeRunAfterUnlock());
    EXPECT_EQ(controller.status(), Status::ok);
    EXPECT_EQ(controller.lastRun(), at(14, 9, 5, 12));
    EXPECT_EQ(lastPassword, QStringLiteral("master-pw"));
    // The time is stored as milliseconds since the epoch.
    EXPECT_EQ(preferences->values().value(AutoBackupController::lastRunKey).toLongLong(),
              at(14, 9, 5, 12).toMSecsSinceEpoch());

    clock.set(at(14, 23, 59, 59));
    // This is the same local day as the first run, so no build happens.
    test::await(controller.maybeRunAfterUnlock());
    EXPECT_EQ(builds, 1);
    // "Back up now" runs whatever the day.
    test::await(controller.runNow());
    EXPECT_EQ(builds, 2);

    // One second after local midnight, the next unlock runs again.
    clock.set(at(15, 0, 0, 1));
    test::await(controller.maybeRunAfterUnlock());
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(filesIn(folder.path()),
              (QStringList{QStringLiteral("quorin-auto-20260314-090512.quorin"), QStringLiteral("quorin-auto-20260314-235959.quorin"),
                           QStringLiteral("quorin-auto-20260315-000001.quorin")}));

    // The last run survives a restart, and still counts for its day.
    AutoBackupController reloaded({.preferences = preferences, .secrets = secrets, .folders = folders, .clock = &clock});
    // A controller built over the same stores reads back the switch, the last run and the folder.
    test::await(reloaded.load());
    EXPECT_TRUE(reloaded.enabled());
    EXPECT_EQ(reloaded.lastRun(), at(15, 0, 0, 1));
    EXPECT_EQ(reloaded.folderLabel(), folder.path());
}

TEST_F(AutoBackupControllerTest, KeepsTheFifteenNewestBackupsAndEveryOtherFile)
{
    // Twenty existing backups, one per day, before the run adds its own.
    for (int day = 1; day <= 20; ++day) {
        QFile file(folder.filePath(AutoBackupService::fileName(QDateTime(QDate(2026, 2, day), QTime(8, 0)))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QStringList others{QStringLiteral("notes.txt"), QStringLiteral("quorin-auto-manual.txt"), QStringLiteral("old.quorin")};
    for (const QString& name : others) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    switchOn();
    test::await(controller.runNow());
    ASSERT_EQ(controller.status(), Status::ok);

    // The 20 old backups plus the new one make 21, and keeping 15 deletes the 6 oldest, days 1 to
    // 6. Days 7 to 20 and the new file remain, and files not named as backups are untouched.
    QStringList expected = others;
    for (int day = 7; day <= 20; ++day)
        expected.append(AutoBackupService::fileName(QDateTime(QDate(2026, 2, day), QTime(8, 0))));
    expected.append(QStringLiteral("quorin-auto-20260314-090512.quorin"));
    expected.sort();
    EXPECT_EQ(filesIn(folder.path()), expected);
}

TEST_F(AutoBackupControllerTest, ARunInTheSameSecondReplacesTheFile)
{
    // The clock doesn't move, so both runs produce the same file name.
    switchOn();
    test::await(controller.runNow());
    test::await(controller.setPassphrase(QStringLiteral("changed-pw")));
    test::await(controller.runNow());
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("quorin-auto-20260314-090512.quorin")});
    QFile file(folder.filePath(QStringLiteral("quorin-auto-20260314-090512.quorin")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The contents come from the second run, built with the changed password.
    EXPECT_EQ(file.readAll(), "backup under changed-pw");
}

TEST_F(AutoBackupControllerTest, ALockDuringTheRunRecordsNothingAndTheNextUnlockRunsAgain)
{
    switchOn();
    Gate gate;
    builderGate = &gate;
    // Started without being awaited, so it runs until it suspends at the gate.
    QCoro::Task<> run = controller.maybeRunAfterUnlock();
    // Polls until the builder has been entered, that is, until the run waits at the gate.
    ASSERT_TRUE(test::becomes([&] { return builds; }, 1));
    EXPECT_TRUE(controller.busy());
    EXPECT_EQ(controller.status(), Status::running);
    // Detaching the builder stands for the vault locking while the build waits.
    controller.detachBackupBuilder();
    gate.open();
    test::await(std::move(run));
    EXPECT_FALSE(controller.busy());
    EXPECT_EQ(controller.status(), Status::running);
    // The built bytes are not written, and no last run is recorded.
    EXPECT_FALSE(controller.lastRun());
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());

    // Unlocked again the same day: nothing ran to its end, so it runs.
    builderGate = nullptr;
    // A new builder, as at the next unlock.
    controller.attachBackupBuilder([](QString) -> QCoro::Task<QByteArray> { co_return "again"; });
    // No run completed this day, so maybeRunAfterUnlock runs even though the day is the same.
    test::await(controller.maybeRunAfterUnlock());
    EXPECT_EQ(controller.status(), Status::ok);
    EXPECT_EQ(filesIn(folder.path()).size(), 1);
}

TEST_F(AutoBackupControllerTest, ASwitchOffDuringTheWriteLeavesNoTimeAndNoPartialFile)
{
    switchOn();
    Gate gate;
    folders->writeGate = &gate;
    QCoro::Task<> run = controller.runNow();
    // Waits until the write, not the build, has reached its gate.
    ASSERT_TRUE(test::becomes([&] { return gate.waiting; }, 1));
    // Switches off while the write is paused.
    test::await(controller.setEnabled(false));
    gate.open();
    test::await(std::move(run));
    // The run that finishes after the switch-off records no time, either in memory or in the
    // preferences.
    EXPECT_FALSE(controller.lastRun());
    EXPECT_FALSE(preferences->values().contains(AutoBackupController::lastRunKey));
    // The write under way completes whole (temporary file and rename), and the file stays.
    ASSERT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("quorin-auto-20260314-090512.quorin")});
    QFile file(folder.filePath(QStringLiteral("quorin-auto-20260314-090512.quorin")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "backup under master-pw");
}

TEST_F(AutoBackupControllerTest, SwitchedOffAndOnAsksForTheFolderAgain)
{
    switchOn();
    test::await(controller.setEnabled(false));
    // Switching off clears the folder, its stored key and the stored password.
    EXPECT_FALSE(controller.folderBookmark());
    EXPECT_FALSE(preferences->values().contains(AutoBackupController::folderKey));
    EXPECT_FALSE(test::await(secrets->read(AutoBackupController::passphraseKey)));

    test::await(controller.setEnabled(true));
    test::await(controller.runNow());
    // Switched on with no folder, a run stops at noFolder and writes nothing.
    EXPECT_EQ(controller.status(), Status::noFolder);
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());

    ASSERT_TRUE(test::await(controller.chooseFolder()));
    // Switched off, the folder is forgotten: the chooser has none to open in.
    EXPECT_EQ(folders->shownFirst, QString());
    // With a folder but no password, the controller stays idle until a run needs the password.
    EXPECT_EQ(controller.status(), Status::idle);
    test::await(controller.runNow());
    // The password was cleared at switch-off, so the run asks for it.
    EXPECT_EQ(controller.status(), Status::needsPassphrase);
    test::await(controller.setPassphrase(QStringLiteral("pw")));
    EXPECT_EQ(controller.status(), Status::idle);
    test::await(controller.runNow());
    EXPECT_EQ(controller.status(), Status::ok);
}

TEST_F(AutoBackupControllerTest, FailuresBecomeTheStatus)
{
    switchOn();
    // The keychain fails: the run fails, it does not end silently.
    secrets->setFailure(QStringLiteral("keychain locked"));
    test::await(controller.runNow());
    EXPECT_EQ(controller.status(), Status::failed);
    EXPECT_EQ(controller.failure(), Failure::keychainUnavailable);
    // The kept error is the store's exception, whose text names the key that was read.
    EXPECT_EQ(thrownText(controller), R"(Keychain read of "auto_backup_passphrase" failed: keychain locked)");
    // Setting the password and switching off both reach the failing store and throw to the caller;
    // the switch is still off afterwards.
    EXPECT_THROW(test::await(controller.setPassphrase(QStringLiteral("x"))), SecretStoreException);
    EXPECT_THROW(test::await(controller.setEnabled(false)), SecretStoreException);
    EXPECT_FALSE(controller.enabled());
    secrets->setFailure(std::nullopt);

    switchOn();
    // A builder that throws a standard exception gives Failure::other, with its text kept.
    controller.attachBackupBuilder([](QString) -> QCoro::Task<QByteArray> {
        throw std::runtime_error("vault locked");
        co_return {};
    });
    test::await(controller.runNow());
    EXPECT_EQ(controller.status(), Status::failed);
    EXPECT_EQ(controller.failure(), Failure::other);
    EXPECT_EQ(thrownText(controller), "vault locked");
    EXPECT_FALSE(controller.lastRun());
    // Whatever is thrown ends the run: the next one is not dropped as if one were still running.
    controller.attachBackupBuilder([](QString) -> QCoro::Task<QByteArray> {
        throw 7;
        co_return {};
    });
    EXPECT_NO_THROW(test::await(controller.runNow()));
    EXPECT_EQ(controller.status(), Status::failed);
    EXPECT_FALSE(controller.busy());

    // A folder that no longer opens; the chooser opened in the folder in use.
    folders->choice = UserFolder{folder.filePath(QStringLiteral("gone")), QStringLiteral("gone")};
    // Picking succeeds; only resolving the folder at run time finds it gone.
    ASSERT_TRUE(test::await(controller.chooseFolder()));
    // The chooser opened in the folder that was in use.
    EXPECT_EQ(folders->shownFirst, folder.path());
    test::await(controller.runNow());
    EXPECT_EQ(controller.status(), Status::noFolder);
    // A missing folder is a status, not a failure: the earlier failure and its error are cleared.
    EXPECT_EQ(controller.failure(), Failure::none);
    EXPECT_EQ(controller.failureError(), nullptr);

    // No builder (vault locked): nothing happens, nothing is reported.
    controller.detachBackupBuilder();
    test::await(controller.runNow());
    EXPECT_EQ(controller.status(), Status::noFolder);
    // With no choice, the picker acts as cancelled and chooseFolder returns false.
    folders->choice.reset();
    EXPECT_FALSE(test::await(controller.chooseFolder()));
}

TEST_F(AutoBackupControllerTest, WhatCannotBeStoredIsNeitherUsedNorReportedAsDone)
{
    switchOn();
    QTemporaryDir other;
    folders->choice = UserFolder{other.path(), other.path()};
    // Every preferences write fails from here.
    preferences->setFailWrites(true);
    // The folder the next start would find is the one in use.
    EXPECT_THROW(test::await(controller.chooseFolder()), PreferencesException);
    EXPECT_EQ(controller.folderBookmark(), folder.path());
    EXPECT_EQ(controller.folderLabel(), folder.path());
    EXPECT_EQ(preferences->values().value(AutoBackupController::folderKey), folder.path());

    // The file is written, but without its time the next start backs up again: not "ok".
    test::await(controller.runNow());
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("quorin-auto-20260314-090512.quorin")});
    EXPECT_TRUE(filesIn(other.path()).isEmpty());
    // The backup file was written, but the run reports failed because its time couldn't be stored.
    EXPECT_EQ(controller.status(), Status::failed);
    EXPECT_EQ(controller.failure(), Failure::lastRunNotStored);
    // The kept error carries the store's text.
    EXPECT_EQ(thrownText(controller), "Preferences could not be saved: memory");
    EXPECT_FALSE(preferences->values().contains(AutoBackupController::lastRunKey));

    preferences->setFailWrites(false);
    test::await(controller.runNow());
    EXPECT_EQ(controller.status(), Status::ok);
    EXPECT_EQ(controller.failure(), Failure::none);
    // Once writes work again, the run stores the current clock time.
    EXPECT_EQ(preferences->values().value(AutoBackupController::lastRunKey), clock.now().toMSecsSinceEpoch());
}

TEST_F(AutoBackupControllerTest, LoadWithTheSwitchOffForgetsTheStoredPassword)
{
    // A password left in the keychain while the switch was never turned on.
    test::await(secrets->write(AutoBackupController::passphraseKey, "left-over"));
    // Loading with the switch off deletes it.
    test::await(controller.load());
    EXPECT_FALSE(controller.enabled());
    EXPECT_FALSE(test::await(secrets->read(AutoBackupController::passphraseKey)));

    secrets->setFailure(QStringLiteral("no keychain"));
    test::await(controller.load()); // the failure is ignored
    secrets->setFailure(std::nullopt);
    switchOn();
    // reset clears the switch and the folder and returns the status to idle.
    controller.reset();
    EXPECT_FALSE(controller.enabled());
    EXPECT_FALSE(controller.folderBookmark());
    EXPECT_EQ(controller.status(), Status::idle);
}
