// The cloud backup's tiles over the real cloud controller and Drive provider against the fake
// Drive on 127.0.0.1: sign-in through the consent page, the backup password, uploads, and the
// restore of a backup the drive holds into the real vault.

#include "sections_harness.h"

#include "features/settings/sections/cloud_backup_section_state.h"
#include "l10n/app_localizations.h"

using namespace quorin;
using namespace quorin::test;

namespace {

// The backup password every ready test sets, and that drive backups are encrypted with.
const QString cloudPassword = QStringLiteral("cloud only");

class CloudBackupSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a fresh harness with the cloud section loaded. A missing state object
        // stops the test in SetUp.
        ASSERT_TRUE(app.load("CloudBackupSection"));
        section = app.find<CloudBackupSectionState>(QStringLiteral("cloudBackupSectionState"));
        ASSERT_NE(section, nullptr);
    }

    /// On, connected through an earlier sign-in, with a backup password.
    void setUpReady()
    {
        // Stores an account as if signed in before. Enabling and then loading lets the controller
        // read it, so it is connected without a consent page.
        app.storeAccount();
        ASSERT_TRUE(app.cloud->setEnabled(true));
        await(app.cloud->load());
        ASSERT_TRUE(app.cloud->connected());
        // Setting the backup password directly, not through the dialog, keeps the passphrase
        // request list empty for the tests.
        await(app.cloud->setBackupPassphrase(cloudPassword));
    }

    // The vault's entry titles in stored order. Tests use them to see whether a restore replaced
    // the vault.
    [[nodiscard]] QStringList titles() const
    {
        QStringList result;
        for (const PasswordEntry& entry : app.vault->vault().passwords)
            result.append(entry.title);
        return result;
    }

    // An entry with only a title and a password, upserted and awaited.
    void addMemo(const QString& title) { await(app.vault->upsertPassword(PasswordEntry(title, {}, QStringLiteral("pw")))); }

    /// A backup of the vault as it is now, on the drive under that name.
    void putBackupOnDrive(const QString& name, const QDateTime& modified)
    {
        // Exports the vault as it is at this call, encrypted with the cloud password. The bytes
        // are placed on the fake drive with the given modification time.
        app.server.addFile(name, modified, await(app.vault->exportBackup(cloudPassword)));
    }

    // Same date-space-time form the tiles and the restore sheet use.
    [[nodiscard]] static QString moment(const QDateTime& at)
    {
        const AppLocalizations* l10n = AppLocalizations::instance();
        return l10n->formatDate(at, QStringLiteral("yMd")) + u' ' + l10n->formatDate(at, QStringLiteral("Hm"));
    }

    SectionsHarness app;
    CloudBackupSectionState* section = nullptr;
};

TEST(CloudBackupSectionUnconfiguredTest, ABuildWithoutADesktopClientShowsOneDisabledTile)
{
    // Built without a configured cloud client, the section shows only the disabled not-set-up
    // tile.
    SectionsHarness app({.cloudConfigured = false});
    ASSERT_TRUE(app.load("CloudBackupSection"));
    ASSERT_TRUE(app.shown(QStringLiteral("cloudNotSetUpTile")));
    EXPECT_FALSE(app.find(QStringLiteral("cloudNotSetUpTile"))->isEnabled());
    EXPECT_EQ(app.text(QStringLiteral("cloudNotSetUpTileTitle")), QStringLiteral("Google Drive"));
    EXPECT_EQ(app.text(QStringLiteral("cloudNotSetUpTileSubtitle")), QStringLiteral("Desktop sign-in isn't set up yet in this build"));
    // None of the usual cloud tiles appear in that case.
    for (const char* tile : {"cloudSwitchTile", "cloudAccountTile", "cloudPassphraseTile", "cloudUploadTile", "cloudRestoreTile"})
        EXPECT_FALSE(app.shown(QString::fromLatin1(tile))) << tile;
}

TEST_F(CloudBackupSectionTest, TurningOnAsksFirstThenSignsInAndAsksForTheBackupPassword)
{
    EXPECT_FALSE(app.shown(QStringLiteral("cloudNotSetUpTile")));
    ASSERT_TRUE(app.shown(QStringLiteral("cloudSwitchTile")));
    EXPECT_FALSE(app.shown(QStringLiteral("cloudAccountTile")));

    // Anything but "Enable" leaves it off and asks nothing more.
    app.dialogs.willConfirm(false);
    app.click(QStringLiteral("cloudSwitchTileSwitch"));
    // Waits for the confirmation to be asked. processEvents then lets the declined flow finish
    // before the checks.
    ASSERT_TRUE(becomes([&] { return app.dialogs.asked.size(); }, 1U));
    QCoreApplication::processEvents();
    EXPECT_FALSE(app.cloud->enabled());
    EXPECT_FALSE(app.find(QStringLiteral("cloudSwitchTileSwitch"))->property("checked").toBool());
    // A decline opens no consent page and asks no backup password.
    EXPECT_EQ(app.consentPagesOpened, 0);
    EXPECT_TRUE(app.passphrase.requests.isEmpty());
    const auto* asked = std::get_if<ConfirmRequest>(&app.dialogs.asked[0].request);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->title, QStringLiteral("Enable cloud auto-backup"));
    EXPECT_EQ(asked->confirmText, QStringLiteral("Enable"));
    EXPECT_TRUE(asked->message.startsWith(QStringLiteral("Encrypted backup files will be uploaded to your own cloud (Google Drive).")));

    app.dialogs.willConfirm(true);
    app.passphrase.answers = {cloudPassword};
    // On confirm, the flow opens the consent page once, exchanges the code once with the fake
    // drive, and then asks for a new backup password. That prompt has confirm on, because the
    // password is being chosen.
    await(section->toggleFlow(true));
    EXPECT_TRUE(app.cloud->enabled());
    EXPECT_TRUE(app.cloud->connected());
    EXPECT_EQ(app.consentPagesOpened, 1);
    EXPECT_EQ(app.server.codeExchanges, 1);
    ASSERT_EQ(app.passphrase.requests.size(), 1);
    EXPECT_EQ(app.passphrase.requests[0].title, QStringLiteral("Set backup password"));
    EXPECT_TRUE(app.passphrase.requests[0].confirm);
    EXPECT_EQ(app.secrets->items().value(CloudController::passphraseKey), cloudPassword.toUtf8());
    EXPECT_EQ(SectionsHarness::toast(), QString());

    for (const char* tile : {"cloudAccountTile", "cloudPassphraseTile", "cloudUploadTile", "cloudRestoreTile"})
        EXPECT_TRUE(app.shown(QString::fromLatin1(tile))) << tile;
    EXPECT_EQ(app.text(QStringLiteral("cloudAccountTileSubtitle")), QStringLiteral("Google Drive"));
    EXPECT_EQ(app.text(QStringLiteral("cloudAccountButton")), QStringLiteral("Disconnect"));
    // The status part is empty before any upload, and the time reads Never.
    EXPECT_EQ(app.text(QStringLiteral("cloudUploadTileSubtitle")), QStringLiteral(" · Never"));

    // Off keeps the password and the connection; on again asks for neither.
    app.click(QStringLiteral("cloudSwitchTileSwitch"));
    ASSERT_TRUE(becomes([&] { return app.cloud->enabled(); }, false));
    EXPECT_FALSE(app.shown(QStringLiteral("cloudAccountTile")));
    EXPECT_TRUE(app.cloud->connected());
    app.dialogs.willConfirm(true);
    await(section->toggleFlow(true));
    // On again, the counts stay at one consent page and one password request, so neither was asked
    // again.
    EXPECT_EQ(app.consentPagesOpened, 1);
    EXPECT_EQ(app.passphrase.requests.size(), 1);
}

TEST_F(CloudBackupSectionTest, AFailedSignInIsToldAndTheBackupPasswordIsStillAskedFor)
{
    // With no browser opening the page, sign-in fails. The password prompt is still shown and is
    // cancelled here, yet the switch stays on.
    app.browserOpens = false;
    app.dialogs.willConfirm(true);
    app.passphrase.answers = {std::nullopt};
    await(section->toggleFlow(true));
    EXPECT_TRUE(app.cloud->enabled());
    EXPECT_FALSE(app.cloud->connected());
    EXPECT_EQ(SectionsHarness::toast(), QStringLiteral("Couldn't connect the account"));
    ASSERT_EQ(app.passphrase.requests.size(), 1);
    EXPECT_FALSE(app.secrets->items().contains(CloudController::passphraseKey));
    EXPECT_EQ(app.text(QStringLiteral("cloudAccountTileSubtitle")), QStringLiteral("Not connected"));
    EXPECT_EQ(app.text(QStringLiteral("cloudAccountButton")), QStringLiteral("Connect"));

    // "Upload now" is offered anyway and shows why it cannot run.
    await(section->uploadNowFlow());
    // Without a backup password, the upload stops and says so. No upload has happened, so the time
    // still reads Never.
    EXPECT_EQ(app.text(QStringLiteral("cloudUploadTileSubtitle")), QStringLiteral("Backup password required · Never"));

    // The account connects from its tile once a browser opens the page.
    SnackBarService::instance()->clear();
    app.browserOpens = true;
    // With the browser opening, Connect on the account tile signs in.
    app.click(QStringLiteral("cloudAccountButton"));
    ASSERT_TRUE(becomes([&] { return app.cloud->connected(); }, true));
    EXPECT_EQ(app.text(QStringLiteral("cloudAccountButton")), QStringLiteral("Disconnect"));
    EXPECT_EQ(SectionsHarness::toast(), QString());
}

TEST_F(CloudBackupSectionTest, UploadNowAndDisconnectShowTheirOutcome)
{
    setUpReady();
    app.click(QStringLiteral("cloudUploadTile"));
    // The fake drive counts uploads. Success is shown with the time of the last upload.
    ASSERT_TRUE(becomes([&] { return app.server.uploads; }, 1));
    ASSERT_TRUE(becomes([&] { return app.cloud->status(); }, CloudStatus::ok));
    EXPECT_EQ(app.text(QStringLiteral("cloudUploadTileSubtitle")),
              QStringLiteral("Success · ") + moment(*app.cloud->lastUpload()));

    // The fake drive fails the next five requests, and here the upload ends as failed.
    app.server.failNextRequests = 5;
    await(section->uploadNowFlow());
    EXPECT_TRUE(app.text(QStringLiteral("cloudUploadTileSubtitle")).startsWith(QStringLiteral("Failed · ")));
    app.server.failNextRequests = 0;

    app.click(QStringLiteral("cloudAccountButton"));
    ASSERT_TRUE(becomes([&] { return app.cloud->connected(); }, false));
    EXPECT_EQ(app.text(QStringLiteral("cloudAccountTileSubtitle")), QStringLiteral("Not connected"));
    // Disconnecting deletes the stored sign-in credentials.
    EXPECT_FALSE(app.secrets->items().contains(DesktopGoogleAuth::credentialsKey));
    // The backup password is kept.
    EXPECT_EQ(app.secrets->items().value(CloudController::passphraseKey), cloudPassword.toUtf8());
}

TEST_F(CloudBackupSectionTest, KeychainAndPreferencesFailuresAreShown)
{
    setUpReady();
    app.passphrase.answers = {QStringLiteral("new cloud password")};
    // Storing the new backup password fails, and the keychain reason is told.
    app.secrets->setFailure(QStringLiteral("keychain locked"));
    await(section->setPassphraseFlow());
    EXPECT_EQ(SectionsHarness::toast(), QStringLiteral("Couldn't store the backup password: The system keychain is not available: keychain locked"));

    SnackBarService::instance()->clear();
    app.click(QStringLiteral("cloudAccountButton"));
    // Disconnecting needs the keychain too, so it fails with the same reason.
    ASSERT_TRUE(app.toastBecomes(QStringLiteral("Couldn't disconnect the account: The system keychain is not available: keychain locked")));

    // Turning on again reads the password first: an unreadable keychain is told.
    app.secrets->setFailure(std::nullopt);
    // Turned off while the keychain works, then the keychain fails. Turning on again first reads
    // the password, and that read is the failure told.
    ASSERT_TRUE(app.cloud->setEnabled(false));
    app.secrets->setFailure(QStringLiteral("keychain locked"));
    SnackBarService::instance()->clear();
    app.dialogs.willConfirm(true);
    await(section->toggleFlow(true));
    EXPECT_EQ(SectionsHarness::toast(), QStringLiteral("Couldn't read the backup password: The system keychain is not available: keychain locked"));
    EXPECT_TRUE(app.passphrase.answers.isEmpty());
    app.secrets->setFailure(std::nullopt);

    // A switch that cannot be stored stays where it was.
    SnackBarService::instance()->clear();
    // The switch cannot be saved, so it stays on and checked.
    app.preferences->setFailWrites(true);
    app.click(QStringLiteral("cloudSwitchTileSwitch"));
    ASSERT_TRUE(app.toastBecomes(QStringLiteral("Couldn't save the setting")));
    EXPECT_TRUE(app.cloud->enabled());
    EXPECT_TRUE(app.find(QStringLiteral("cloudSwitchTileSwitch"))->property("checked").toBool());
}

TEST_F(CloudBackupSectionTest, RestoreListsTheDrivesBackupsAndRestoresTheChosenOne)
{
    setUpReady();
    // An empty drive: no sheet.
    await(section->restoreFlow());
    EXPECT_EQ(SectionsHarness::toast(), QStringLiteral("No backups in the cloud"));
    EXPECT_TRUE(app.dialogs.asked.empty());

    // The backups are made with one memo in the vault. A second memo is added afterwards, so a
    // successful restore is visible as the vault dropping back to the first memo alone.
    addMemo(QStringLiteral("kept in the backup"));
    const QDateTime older(QDate(2026, 2, 27), QTime(9, 5), Qt::UTC);
    const QDateTime newer(QDate(2026, 2, 28), QTime(21, 40), Qt::UTC);
    putBackupOnDrive(QStringLiteral("quorin-backup-20260227-090500.quorin"), older);
    putBackupOnDrive(QStringLiteral("quorin-backup-20260228-214000.quorin"), newer);
    addMemo(QStringLiteral("made after the backup"));

    // Closing the sheet ends it; so does cancelling the password.
    SnackBarService::instance()->clear();
    // Closing the sheet ends the flow. Choosing the first file but cancelling its password ends it
    // too. Neither changes the vault or shows a toast.
    app.dialogs.willChooseAction(std::nullopt);
    await(section->restoreFlow());
    app.dialogs.willChooseAction(0);
    app.passphrase.answers = {std::nullopt};
    await(section->restoreFlow());
    EXPECT_EQ(titles().size(), 2);
    EXPECT_EQ(SectionsHarness::toast(), QString());

    // The last recorded request is the sheet from the second attempt. It lists the newer file
    // first, each with its modification time in local time and a document icon.
    const auto* sheet = std::get_if<ChoiceRequest>(&app.dialogs.asked.back().request);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->options.size(), 2);
    EXPECT_EQ(sheet->options[0].label, QStringLiteral("quorin-backup-20260228-214000.quorin"));
    EXPECT_EQ(sheet->options[0].subtitle, moment(app.server.files().at(0).modified.toLocalTime()));
    EXPECT_EQ(sheet->options[0].icon, QStringLiteral("document"));
    EXPECT_EQ(sheet->options[1].label, QStringLiteral("quorin-backup-20260227-090500.quorin"));
    ASSERT_EQ(app.passphrase.requests.size(), 1);
    EXPECT_EQ(app.passphrase.requests[0].title, QStringLiteral("Restore authentication"));
    // confirm is off: the restore password is entered, not chosen.
    EXPECT_FALSE(app.passphrase.requests[0].confirm);

    // A wrong password, then a download cut short: the vault stays as it was.
    struct Case
    {
        const char* name;
        QString password;
        bool cut;
        QString toastStart;
    };
    // A wrong password and a cut-off download each fail with their own message. The vault keeps
    // both memos.
    const Case failures[] = {
        {"wrong password", QStringLiteral("not it"), false, QStringLiteral("Wrong backup password")},
        {"cut download", cloudPassword, true, QStringLiteral("Restore failed: ")},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(c.name);
        SnackBarService::instance()->clear();
        // cutDownloads makes the fake drive end the file transfer early.
        app.server.cutDownloads = c.cut;
        app.dialogs.willChooseAction(0);
        app.passphrase.answers = {c.password};
        await(section->restoreFlow());
        EXPECT_TRUE(SectionsHarness::toast().startsWith(c.toastStart)) << SectionsHarness::toast().toStdString();
        EXPECT_EQ(titles().size(), 2);
    }
    app.server.cutDownloads = false;

    SnackBarService::instance()->clear();
    app.dialogs.willChooseAction(0);
    app.passphrase.answers = {cloudPassword};
    // The restore through the tile replaces the vault with the backup's contents, so the later
    // memo is gone. Busy is cleared afterwards.
    app.click(QStringLiteral("cloudRestoreTile"));
    ASSERT_TRUE(app.toastBecomes(QStringLiteral("Restore complete")));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("kept in the backup")});
    EXPECT_FALSE(section->busy());
}

TEST_F(CloudBackupSectionTest, ADriveThatCannotBeReachedIsToldAsAFailedConnection)
{
    setUpReady();
    // Listing the drive fails, so the section shows a connection failure and never shows the
    // sheet.
    app.server.failNextRequests = 5;
    await(section->restoreFlow());
    EXPECT_EQ(SectionsHarness::toast(), QStringLiteral("Couldn't connect the account"));
    EXPECT_TRUE(app.dialogs.asked.empty());
}

} // namespace
