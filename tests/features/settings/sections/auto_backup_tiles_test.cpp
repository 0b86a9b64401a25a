// The automatic-backup tiles over the real controller: folders chosen through the dialog host and
// bookmarked by the host's own channel, backups written into a real folder, the master password
// checked against the real key file.

#include "sections_harness.h"

#include "features/settings/sections/auto_backup_tiles_state.h"
#include "l10n/app_localizations.h"
#include "secure_bookmark_handler.h"
#include "support/failing_file_ops.h"

#include <QDir>
#include <QRegularExpression>

#include <cerrno>

using namespace quorin;
using namespace quorin::test;
using Status = AutoBackupController::Status;

namespace {

// Every test gets a fresh harness and a temporary folder that is deleted when the test ends.
class AutoBackupTilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before the section loads, so folders picked later are bookmarked through it.
        host::SecureBookmarkHandler::install();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(app.load("AutoBackupTiles"));
        tiles = app.find<AutoBackupTilesState>(QStringLiteral("autoBackupTilesState"));
        ASSERT_NE(tiles, nullptr);
    }

    // Counts only .quorin files directly in the chosen folder. Other files and subfolders are
    // ignored.
    [[nodiscard]] QStringList backups() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("*.quorin")}, QDir::Files);
    }
    [[nodiscard]] bool passwordStored() const
    {
        // True when the secret store holds anything under the auto-backup passphrase key.
        return app.secrets->items().contains(AutoBackupController::passphraseKey);
    }
    /// The switch turned on as a user does it: the password, then the folder.
    void switchOn()
    {
        // The password answer is queued before the folder answer, matching the order the flow asks
        // in.
        app.passphrase.answers = {sectionsPassword};
        app.dialogs.willPickFolder(folder.path());
        app.click(QStringLiteral("autoBackupSwitchTileSwitch"));
        // The "Backup saved." toast shows the immediate first backup was written. Waiting for it
        // means callers see the switch fully on.
        ASSERT_TRUE(app.toastBecomes(QStringLiteral("Backup saved.")));
    }

    SectionsHarness app;
    QTemporaryDir folder;
    AutoBackupTilesState* tiles = nullptr;
};

TEST_F(AutoBackupTilesTest, TurningOnAsksThePasswordAndTheFolderAndBacksUpAtOnce)
{
    // While off, only the switch tile is shown.
    EXPECT_TRUE(app.shown(QStringLiteral("autoBackupSwitchTile")));
    EXPECT_FALSE(app.shown(QStringLiteral("autoBackupFolderTile")));
    EXPECT_FALSE(app.shown(QStringLiteral("autoBackupNowTile")));

    ASSERT_NO_FATAL_FAILURE(switchOn());
    ASSERT_EQ(app.passphrase.requests.size(), 1);
    EXPECT_EQ(app.passphrase.requests[0].title, QStringLiteral("Enter master password"));
    EXPECT_EQ(app.passphrase.requests[0].message,
              QStringLiteral("Auto backups are encrypted with your master password. Enter it to confirm."));
    // confirm is off: the master password is checked against the key file, not chosen anew.
    EXPECT_FALSE(app.passphrase.requests[0].confirm);
    EXPECT_EQ(backups().size(), 1);
    // The master password is kept as UTF-8 bytes under the controller's passphrase key.
    EXPECT_EQ(app.secrets->items().value(AutoBackupController::passphraseKey), sectionsPassword.toUtf8());

    EXPECT_TRUE(app.find(QStringLiteral("autoBackupSwitchTileSwitch"))->property("checked").toBool());
    ASSERT_TRUE(app.shown(QStringLiteral("autoBackupFolderTile")));
    EXPECT_EQ(app.text(QStringLiteral("autoBackupFolderTileSubtitle")), folder.path());
    // lastRun is set by the backup that switchOn waited for, so dereferencing it is valid here.
    const QDateTime lastRun = *app.autoBackup->lastRun();
    const AppLocalizations* l10n = AppLocalizations::instance();
    // The subtitle is the status word, then the last run as a yMd date and an Hm time joined by a
    // space, then the retention note on its own line.
    EXPECT_EQ(app.text(QStringLiteral("autoBackupNowTileSubtitle")),
              QStringLiteral("Done · Last auto backup: ") + l10n->formatDate(lastRun, QStringLiteral("yMd")) + u' '
                  + l10n->formatDate(lastRun, QStringLiteral("Hm"))
                  + QStringLiteral("\nKeeps the 15 most recent backups and deletes older ones"));
}

TEST_F(AutoBackupTilesTest, AStepThatIsRefusedOrCancelledLeavesItOffWithNothingStored)
{
    // A nullopt password means the password prompt was cancelled. A nullopt folder means the
    // folder dialog was cancelled. folderAsked says whether the flow gets as far as the folder
    // dialog.
    struct Case
    {
        const char* name;
        std::optional<QString> password;
        /// Whether the folder dialog comes, and what it answers.
        bool folderAsked;
        std::optional<QString> folder;
        QString toast;
    };
    const Case cases[] = {
        {"password cancelled", std::nullopt, false, std::nullopt, QString()},
        {"wrong password", QStringLiteral("not the master"), false, std::nullopt,
         QStringLiteral("Current password is incorrect")},
        {"folder cancelled", sectionsPassword, true, std::nullopt, QStringLiteral("Choose a folder")},
        {"no folder there", sectionsPassword, true, QStringLiteral("/nonexistent/quorin"), QStringLiteral("Choose a folder")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so each case sees only its own toast. The cancelled password expects no toast at
        // all.
        SnackBarService::instance()->clear();
        app.passphrase.answers = {c.password};
        if (c.folderAsked)
            app.dialogs.willPickFolder(c.folder);
        // Dialogs recorded before this case, so only the folder dialog this case causes is
        // counted.
        const auto asked = app.dialogs.asked.size();
        // toggleFlow is awaited, so every step has ended before the checks, unlike a click.
        await(tiles->toggleFlow(true));
        EXPECT_EQ(SectionsHarness::toast(), c.toast);
        // A cancelled or wrong password ends before the folder dialog: 0 dialogs. The two folder
        // cases ask it once each.
        EXPECT_EQ(app.dialogs.asked.size() - asked, c.folderAsked ? 1U : 0U);
        EXPECT_FALSE(app.autoBackup->enabled());
        EXPECT_FALSE(app.find(QStringLiteral("autoBackupSwitchTileSwitch"))->property("checked").toBool());
        EXPECT_FALSE(passwordStored());
        EXPECT_TRUE(backups().isEmpty());
    }
}

TEST_F(AutoBackupTilesTest, AKeychainThatRefusesThePasswordIsToldAndTheSwitchStaysOff)
{
    app.passphrase.answers = {sectionsPassword};
    // holdNext keeps the folder dialog open until release. Once held() reads 1, the password has
    // been accepted and the flow waits on the folder.
    app.dialogs.holdNext();
    app.dialogs.willPickFolder(folder.path());
    tiles->toggle(true);
    ASSERT_TRUE(becomes([&] { return app.dialogs.held(); }, 1));
    // The keychain is made to fail while the flow is paused, so storing the password is the step
    // that fails.
    app.secrets->setFailure(QStringLiteral("keychain locked"));
    app.dialogs.release();
    ASSERT_TRUE(app.toastBecomes(
        QStringLiteral("Couldn't change the automatic backup: The system keychain is not available: keychain locked")));
    // Reset before the checks, so passwordStored() reads the real contents rather than failing.
    app.secrets->setFailure(std::nullopt);
    EXPECT_FALSE(app.autoBackup->enabled());
    EXPECT_FALSE(passwordStored());
    EXPECT_TRUE(backups().isEmpty());
}

TEST_F(AutoBackupTilesTest, AFolderThatIsGoneIsShownInTheErrorColourAndCanBeChosenAgain)
{
    ASSERT_NO_FATAL_FAILURE(switchOn());
    // Deleting the chosen folder makes the next backup end with the noFolder status.
    ASSERT_TRUE(folder.remove());
    app.click(QStringLiteral("autoBackupNowTile"));
    ASSERT_TRUE(becomes([&] { return app.autoBackup->status(); }, Status::noFolder));
    EXPECT_EQ(app.text(QStringLiteral("autoBackupFolderTileSubtitle")),
              QStringLiteral("Can't access the folder — choose it again"));
    // The subtitle turns the error colour, compared exactly.
    EXPECT_EQ(app.find(QStringLiteral("autoBackupFolderTileSubtitle"))->property("color").value<QColor>(),
              QColor(QStringLiteral("#E0553F")));
    EXPECT_TRUE(app.text(QStringLiteral("autoBackupNowTileSubtitle"))
                    .startsWith(QStringLiteral("Can't access the folder — choose it again · Last auto backup: ")));

    // Cancelling the new choice says so; choosing one takes it.
    SnackBarService::instance()->clear();
    // nullopt cancels the folder dialog.
    app.dialogs.willPickFolder(std::nullopt);
    app.click(QStringLiteral("autoBackupChooseFolderButton"));
    ASSERT_TRUE(app.toastBecomes(QStringLiteral("Choose a folder")));
    QTemporaryDir other;
    app.dialogs.willPickFolder(other.path());
    // The flows are awaited directly, so the new folder is taken before the backup runs.
    await(tiles->chooseFolderFlow());
    EXPECT_EQ(app.autoBackup->folderLabel(), other.path());
    await(tiles->backUpNowFlow());
    EXPECT_EQ(app.autoBackup->status(), Status::ok);
    // Exactly one backup lands in the newly chosen folder.
    EXPECT_EQ(QDir(other.path()).entryList({QStringLiteral("*.quorin")}, QDir::Files).size(), 1);
    EXPECT_EQ(app.text(QStringLiteral("autoBackupFolderTileSubtitle")), other.path());
}

TEST_F(AutoBackupTilesTest, AFailureSaysWhatWentWrongAndAFolderNotStoredIsNotUsed)
{
    switchOn();
    // No keychain: what is missing, not only "Failed".
    app.secrets->setFailure(QStringLiteral("No keychain service available"));
    await(tiles->backUpNowFlow());
    EXPECT_TRUE(app.text(QStringLiteral("autoBackupNowTileSubtitle"))
                    .startsWith(QStringLiteral("Failed: the keychain can't be used, so the backup password can't be "
                                               "read (No keychain service available) · Last auto backup: ")))
        << app.text(QStringLiteral("autoBackupNowTileSubtitle")).toStdString();
    app.secrets->setFailure(std::nullopt);

    // A full disk, a folder that takes no new file: the backup's own name and the reason once, in
    // words, not the exception's text nor the name of a temporary file.
    const ToldFault faults[] = {
        {FailingFileOps::Op::write, ENOSPC, "the disk is full"},
        {FailingFileOps::Op::openAt, EACCES, "permission denied"},
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.reason);
        {
            FailingFileOps failing(fault.op, 1, fault.error);
            // The failing operations are installed only for this block. The check below runs after
            // they are removed, with real file operations again.
            ScopedFileOps installed(failing);
            await(tiles->backUpNowFlow());
        }
        // The folder path is escaped because a temporary path may contain regex characters. The
        // file name must be the auto-backup name, with eight digits, a dash and six digits.
        const QRegularExpression told(QStringLiteral("^Failed: Couldn't write ") + QRegularExpression::escape(folder.path())
                                      + QStringLiteral(R"(/quorin-auto-\d{8}-\d{6}\.quorin: )")
                                      + QString::fromLatin1(fault.reason) + QStringLiteral(" · Last auto backup: "));
        EXPECT_TRUE(told.match(app.text(QStringLiteral("autoBackupNowTileSubtitle"))).hasMatch())
            << app.text(QStringLiteral("autoBackupNowTileSubtitle")).toStdString();
    }

    // Preferences that cannot be written: the new folder is refused and told, the old one stays.
    SnackBarService::instance()->clear();
    // From here every preferences write fails, so the new folder cannot be kept.
    app.preferences->setFailWrites(true);
    QTemporaryDir other;
    app.dialogs.willPickFolder(other.path());
    await(tiles->chooseFolderFlow());
    EXPECT_EQ(SectionsHarness::toast(),
              QStringLiteral("Couldn't keep the chosen folder: The app's settings couldn't be saved to memory."));
    // The subtitle still shows the first folder.
    EXPECT_EQ(app.text(QStringLiteral("autoBackupFolderTileSubtitle")), folder.path());

    // A backup whose time cannot be stored says the next start backs up again.
    await(tiles->backUpNowFlow());
    // Writes still fail, so the backup is written to the old folder but its time is not saved.
    EXPECT_TRUE(app.text(QStringLiteral("autoBackupNowTileSubtitle"))
                    .startsWith(QStringLiteral("Backed up, but its time couldn't be saved (The app's settings couldn't be "
                                               "saved to memory.): the next start backs up again · Last auto backup: ")));
    // The refused folder stays empty, so the backup did not go there.
    EXPECT_TRUE(QDir(other.path()).isEmpty());
    app.preferences->setFailWrites(false);
}

TEST_F(AutoBackupTilesTest, TurningOffForgetsThePasswordAndTellsAKeychainThatRefuses)
{
    ASSERT_NO_FATAL_FAILURE(switchOn());
    SnackBarService::instance()->clear();
    // The keychain refuses while turning off. The failure is told, yet the switch ends up off and
    // the folder tile hides.
    app.secrets->setFailure(QStringLiteral("keychain locked"));
    app.click(QStringLiteral("autoBackupSwitchTileSwitch"));
    ASSERT_TRUE(app.toastBecomes(
        QStringLiteral("Couldn't change the automatic backup: The system keychain is not available: keychain locked")));
    EXPECT_FALSE(app.autoBackup->enabled());
    EXPECT_FALSE(app.shown(QStringLiteral("autoBackupFolderTile")));

    // Once the keychain answers again, a new start stores a password again.
    app.secrets->setFailure(std::nullopt);
    SnackBarService::instance()->clear();
    // With the keychain working again, turning on stores a password again.
    ASSERT_NO_FATAL_FAILURE(switchOn());
    SnackBarService::instance()->clear();
    // A clean turn-off removes the stored password and shows no toast.
    await(tiles->toggleFlow(false));
    EXPECT_FALSE(passwordStored());
    EXPECT_EQ(SectionsHarness::toast(), QString());
}

TEST_F(AutoBackupTilesTest, AFlowWhoseTilesHaveGoneEndsWithoutAnotherStep)
{
    app.passphrase.answers = {sectionsPassword};
    app.dialogs.holdNext();
    app.dialogs.willPickFolder(folder.path());
    tiles->toggle(true);
    ASSERT_TRUE(becomes([&] { return app.dialogs.held(); }, 1));
    // The tiles are left while the folder dialog is still held open.
    tiles->leave();
    app.dialogs.release();
    // Releasing the dialog still stores the folder label, which shows the flow resumed.
    // processEvents then lets any further step run before the checks.
    ASSERT_TRUE(becomes([&] { return app.autoBackup->folderLabel().has_value(); }, true));
    QCoreApplication::processEvents();
    // After leave(), the flow goes no further: nothing is enabled, stored, backed up or toasted.
    EXPECT_FALSE(app.autoBackup->enabled());
    EXPECT_FALSE(passwordStored());
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(SectionsHarness::toast(), QString());
}

} // namespace
