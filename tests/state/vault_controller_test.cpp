// Status and lifecycle of the vault controller.

#include "support/vault_controller_fixture.h"

#include "core/crypto/decryption_exception.h"
#include "core/crypto/key_manager.h"
#include "state/state_error.h"

#include <QElapsedTimer>
#include <QProcess>

using namespace quorin;
using namespace quorin::test;

namespace {

using VaultControllerTest = VaultControllerFixture;

// Builds a memo with a note derived from the title, an empty password and the given attachments
// moved into its options.
PasswordEntry memo(const QString& title, QList<Attachment> attachments = {})
{
    return PasswordEntry(title, QStringLiteral("note of ") + title, QString(),
                         PasswordEntryOptions{.attachments = std::move(attachments)});
}

TEST_F(VaultControllerTest, BootstrapChoosesTheStatusAndClearsLeftoverItemsWithoutAKeyFile)
{
    // Each case sets which items exist before bootstrap and which status, biometric switch and
    // surviving biometric item are expected.
    struct Case
    {
        const char* name;
        bool keyFile;
        bool biometricItem;
        bool patternItem;
        AppStatus status;
        bool biometricEnabled;
        bool itemsRemain;
    };
    // For example, the third case has keychain items but no key file: bootstrap must choose
    // needsSetup, report biometrics off and remove both leftover items.
    const Case cases[] = {
        {"key file, biometric copy", true, true, false, AppStatus::locked, true, true},
        {"key file, nothing else", true, false, false, AppStatus::locked, false, false},
        {"no key file, leftover items", false, true, true, AppStatus::needsSetup, false, false},
        {"nothing at all", false, false, false, AppStatus::needsSetup, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wiping the root for each case keeps a key file made in an earlier case from changing the
        // outcome; keychain items are removed at the end of the loop.
        await(AppPaths::wipeRoot());
        const QString root = await(AppPaths::root());
        if (c.keyFile) {
            // Only the file's existence matters here; its content is a bare empty object.
            QFile file(root + "/keyfile.json");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("{}");
        }
        if (c.biometricItem)
            await(secrets->write(KeyManager::biometricItem, QByteArray(44, 'A')));
        if (c.patternItem)
            await(secrets->write(KeyManager::patternItem, "1234"));
        makeController();
        QSignalSpy spy(controller.get(), &VaultController::changed);

        await(controller->bootstrap());

        EXPECT_EQ(controller->status(), c.status);
        EXPECT_EQ(controller->biometricEnabled(), c.biometricEnabled);
        // Expected true only in the first case, where a key file makes the biometric copy worth
        // keeping.
        EXPECT_EQ(secrets->items().contains(KeyManager::biometricItem), c.itemsRemain && c.biometricItem);
        // Without a key file no pattern item may remain.
        EXPECT_FALSE(c.keyFile == false && secrets->items().contains(KeyManager::patternItem));
        // Exactly one changed signal per bootstrap, whatever the case.
        EXPECT_EQ(spy.count(), 1);
        await(secrets->remove(KeyManager::biometricItem));
        await(secrets->remove(KeyManager::patternItem));
    }
}

// The three names look like temporaries left by interrupted saves of the vault, the key file and
// an attachment; bootstrap must delete all three.
TEST_F(VaultControllerTest, BootstrapRemovesWhatSavesCutShortLeftInTheDataFolder)
{
    const QString root = await(AppPaths::root());
    const QString attachments = await(AppPaths::attachmentsDir());
    const QString leftovers[] = {root + "/vault.enc.tmp", root + "/.keyfile.json.00000000deadbeef.tmp",
                                 attachments + "/1b4e28ba-2fa1-41d2-883f-0016d3cca427.tmp.enc"};
    for (const QString& path : leftovers) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }

    await(controller->bootstrap());

    for (const QString& path : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
}

TEST_F(VaultControllerTest, SetupOpensAnEmptyVaultAndHandsTheBuilderToTheAutomaticBackupOnly)
{
    await(controller->bootstrap());
    log->clear();
    QSignalSpy spy(controller.get(), &VaultController::changed);

    await(controller->setupMasterPassword(masterPassword, "hint"));

    EXPECT_EQ(controller->status(), AppStatus::unlocked);
    EXPECT_TRUE(controller->isOpen());
    EXPECT_EQ(controller->vault(), Vault{});
    // The log records calls on the fakes in order: setup only attaches the automatic backup, with
    // no reminder sync and no cloud attach or upload.
    EXPECT_EQ(*log, QStringList{"auto.attach"});
    EXPECT_FALSE(cloud.builder);
    EXPECT_TRUE(autoBackup.builder);
    EXPECT_EQ(spy.count(), 1);
    // The hint given at setup can be read back right away.
    EXPECT_EQ(await(controller->readHint()), std::optional<QString>("hint"));
}

TEST_F(VaultControllerTest, SetupKeepsALeftoverVaultFileAsideInsteadOfFailing)
{
    await(controller->bootstrap());
    const QByteArray leftover = QByteArray(100, 'x');
    {
        QFile file(vaultPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(leftover);
    }

    await(controller->setupMasterPassword(masterPassword));

    EXPECT_EQ(controller->status(), AppStatus::unlocked);
    EXPECT_EQ(controller->vault(), Vault{});
    // The leftover file is renamed with the vault.enc.unreadable- prefix: exactly one such file,
    // with its bytes unchanged.
    const QStringList aside = QDir(dataFolder()).entryList({"vault.enc.unreadable-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(fileBytes(dataFolder() + "/" + aside.first()), leftover);
    // The new vault works under the new key.
    await(controller->upsertPassword(memo("first")));
    // diskVault decrypts the file with the current data key, so one memo there shows the new file
    // is written under the new key.
    EXPECT_EQ(diskVault(dataKey()).passwords.size(), 1);
}

TEST_F(VaultControllerTest, PasswordUnlockOpensTheVaultAndHandsOutBuildersInOrder)
{
    setUpOpenVault();
    await(controller->upsertPassword(memo("kept")));
    controller->lock();
    log->clear();

    // A wrong password returns false rather than throwing, and hands out no builder, so the log
    // stays empty.
    EXPECT_FALSE(await(controller->unlockWithPassword("wrong password")));
    EXPECT_EQ(controller->status(), AppStatus::locked);
    EXPECT_FALSE(controller->isOpen());
    EXPECT_TRUE(log->isEmpty());

    QSignalSpy spy(controller.get(), &VaultController::changed);
    EXPECT_TRUE(await(controller->unlockWithPassword(masterPassword)));
    EXPECT_EQ(controller->status(), AppStatus::unlocked);
    ASSERT_EQ(controller->vault().passwords.size(), 1);
    EXPECT_EQ(controller->vault().passwords[0].title, "kept");
    // Unlock order: reminders get the one memo, then the cloud backup attaches and uploads, then
    // the automatic backup attaches and runs.
    EXPECT_EQ(*log, (QStringList{"reminders.sync 1", "cloud.attach", "cloud.upload", "auto.attach", "auto.run"}));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(VaultControllerTest, AReminderFailureAtUnlockStillReportsTheOpenVault)
{
    setUpOpenVault();
    controller->lock();
    reminders->failing = true;
    QSignalSpy spy(controller.get(), &VaultController::changed);

    // The reminder failure propagates out of the unlock call, yet the vault is already open:
    // status unlocked, one changed signal and both builders attached.
    EXPECT_THROW(await(controller->unlockWithPassword(masterPassword)), std::runtime_error);

    EXPECT_EQ(controller->status(), AppStatus::unlocked);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(cloud.builder);
    EXPECT_TRUE(autoBackup.builder);
}

TEST_F(VaultControllerTest, BiometricUnlockAndItsSwitch)
{
    setUpOpenVault();
    const SecretKey key = dataKey();

    // Off: no prompt at all.
    controller->lock();
    // With biometrics off, the unlock returns false before any prompt is shown.
    EXPECT_FALSE(await(controller->unlockWithBiometric("open")));
    EXPECT_TRUE(authenticator->prompts.isEmpty());
    // Locked: it cannot be switched on, and nothing prompts.
    EXPECT_FALSE(await(controller->enableBiometric("enable")));
    EXPECT_TRUE(authenticator->prompts.isEmpty());

    ASSERT_TRUE(await(controller->unlockWithPassword(masterPassword)));
    // A refused prompt leaves the switch off; a confirmed one turns it on.
    authenticator->confirms = false;
    EXPECT_FALSE(await(controller->enableBiometric("enable")));
    EXPECT_FALSE(controller->biometricEnabled());
    authenticator->confirms = true;
    EXPECT_TRUE(await(controller->enableBiometric("enable")));
    EXPECT_TRUE(controller->biometricEnabled());

    controller->lock();
    authenticator->confirms = false;
    EXPECT_FALSE(await(controller->unlockWithBiometric("open")));
    EXPECT_EQ(controller->status(), AppStatus::locked);
    authenticator->confirms = true;
    EXPECT_TRUE(await(controller->unlockWithBiometric("open")));
    EXPECT_EQ(controller->status(), AppStatus::unlocked);
    // The biometric unlock recovers the same data key as the password did.
    EXPECT_TRUE(dataKey() == key);

    await(controller->disableBiometric());
    EXPECT_FALSE(controller->biometricEnabled());
    // Turning biometrics off also deletes its keychain item.
    EXPECT_FALSE(secrets->items().contains(KeyManager::biometricItem));
}

TEST_F(VaultControllerTest, LockDropsKeyRecordsAndBuildersButLeavesRemindersAlone)
{
    setUpOpenVault();
    await(controller->upsertPassword(memo("secret")));
    controller->lock();
    ASSERT_TRUE(await(controller->unlockWithPassword(masterPassword)));
    ASSERT_TRUE(cloud.builder);
    // Cleared first, so the checks below see only what the lock itself does.
    reminders->passes.clear();
    log->clear();
    QSignalSpy spy(controller.get(), &VaultController::changed);

    controller->lock();

    EXPECT_EQ(controller->status(), AppStatus::locked);
    EXPECT_FALSE(controller->isOpen());
    EXPECT_EQ(controller->vault(), Vault{});
    // Lock detaches both backups in this order and starts no reminder pass, so scheduled reminders
    // survive a lock.
    EXPECT_EQ(*log, (QStringList{"cloud.detach", "auto.detach"}));
    EXPECT_FALSE(cloud.builder);
    EXPECT_FALSE(autoBackup.builder);
    EXPECT_TRUE(reminders->passes.isEmpty());
    EXPECT_EQ(spy.count(), 1);
    // With the vault closed, operations that need it throw StateError.
    EXPECT_THROW(await(controller->exportBackup("pw")), StateError);
    EXPECT_THROW(await(controller->upsertPassword(memo("late"))), StateError);
}

TEST_F(VaultControllerTest, ExitLocksFirstAndEndsWithCodeZeroAfterTheDelay)
{
    setUpOpenVault();
    QElapsedTimer timer;
    timer.start();

    await(controller->exitApp());

    // The minus one allows for millisecond rounding of the elapsed timer.
    EXPECT_GE(timer.elapsed(), VaultController::exitDelayMs - 1);
    EXPECT_EQ(exitCodes, QList<int>{0});
    // The vault was already locked when the exit hook ran.
    EXPECT_EQ(statusAtExit, AppStatus::locked);
}

TEST_F(VaultControllerTest, FactoryResetClearsEverythingAndEndsInSetup)
{
    setUpOpenVault();
    const SecretKey key = dataKey();
    await(controller->upsertPassword(memo("with file", {storeAttachment("bytes", key)})));
    ASSERT_TRUE(await(controller->enableBiometric("enable")));
    // A non-key-manager item too, so the empty-keychain check below covers every item, not only
    // the vault's own.
    await(secrets->write("cloud_backup_passphrase", "cloud pw"));
    // An exports folder with a subfolder, made by the test; the reset must leave it in place.
    const QString exports = dir.filePath("documents/QuorinExports");
    ASSERT_TRUE(QDir().mkpath(exports + "/sub"));
    log->clear();
    QSignalSpy spy(controller.get(), &VaultController::changed);

    const FactoryResetReport report = await(controller->factoryReset());

    EXPECT_TRUE(report.complete()) << report.failures.join("; ").toStdString();
    EXPECT_EQ(controller->status(), AppStatus::needsSetup);
    EXPECT_FALSE(controller->isOpen());
    EXPECT_FALSE(controller->biometricEnabled());
    EXPECT_TRUE(secrets->items().isEmpty());
    EXPECT_EQ(preferencesCleared, 1);
    // A folder of that name is the user's own here: the reset keeps it and what it holds.
    EXPECT_TRUE(QFileInfo::exists(exports + "/sub"));
    EXPECT_FALSE(QFileInfo::exists(vaultPath()));
    EXPECT_FALSE(QFileInfo::exists(keyfilePath()));
    // The reset passes an empty list to reminders, detaches the cloud backup and resets the
    // automatic one, in this order.
    EXPECT_EQ(*log, (QStringList{"reminders.sync 0", "cloud.detach", "auto.reset"}));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(VaultControllerTest, FactoryResetFallbackDeletesWhatItCanAndReportsTheRest)
{
    setUpOpenVault();
    const SecretKey key = dataKey();
    await(controller->upsertPassword(memo("with file", {storeAttachment("bytes", key)})));
    // A file nothing may delete, even this process: the folder holding it cannot go.
    const QString stuck = dataFolder() + "/attachments/stuck/file";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(stuck).path()));
    { QFile f(stuck); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    // chattr +i sets the immutable flag, which needs a filesystem and privileges that allow it;
    // otherwise the test is skipped.
    if (QProcess::execute("chattr", {"+i", stuck}) != 0)
        GTEST_SKIP() << "chattr +i is not available here";

    const FactoryResetReport report = await(controller->factoryReset());
    // Clears the flag straight away so the temporary folder can be removed afterwards.
    QProcess::execute("chattr", {"-i", stuck});

    EXPECT_FALSE(QFileInfo::exists(keyfilePath()));
    EXPECT_FALSE(QFileInfo::exists(vaultPath()));
    // Exactly one failure, for the attachment files; key file, vault, keychain and preferences are
    // still cleared.
    ASSERT_EQ(report.failures.size(), 1) << report.failures.join("; ").toStdString();
    EXPECT_TRUE(report.failures[0].startsWith("attachment files"));
    EXPECT_EQ(controller->status(), AppStatus::needsSetup);
    EXPECT_TRUE(secrets->items().isEmpty());
    EXPECT_EQ(preferencesCleared, 1);
}

TEST_F(VaultControllerTest, FirstRunRestoreMakesTheBackupPasswordTheMasterPassword)
{
    setUpOpenVault();
    const SecretKey oldKey = dataKey();
    const Attachment kept = storeAttachment("kept bytes", oldKey);
    await(controller->upsertPassword(memo("restored", {kept})));
    // An attachment the backup carries but no record refers to.
    const Attachment stray = storeAttachment("stray bytes", oldKey);
    const QByteArray backup = await(controller->exportBackup("backup password"));
    const FactoryResetReport report = await(controller->factoryReset());
    ASSERT_TRUE(report.complete());
    log->clear();

    // Restores into a fresh install, using the backup password as the new master password.
    await(controller->setupAndRestore(backup, "backup password"));

    EXPECT_EQ(controller->status(), AppStatus::unlocked);
    ASSERT_EQ(controller->vault().passwords.size(), 1);
    // Unlike a password unlock, no automatic backup run follows the attach.
    EXPECT_EQ(*log, (QStringList{"reminders.sync 1", "cloud.attach", "cloud.upload", "auto.attach"}));
    const SecretKey newKey = dataKey();
    // A new data key is made; the restored vault is written under it, and the kept attachment
    // still opens.
    EXPECT_FALSE(newKey == oldKey);
    EXPECT_EQ(diskVault(newKey).passwords.size(), 1);
    EXPECT_EQ(await(controller->loadAttachment(kept.id)), std::optional<QByteArray>("kept bytes"));
    // An attachment no record refers to is not restored.
    EXPECT_FALSE(QFileInfo::exists(attachmentPath(stray.id)));
    // No pending key file is left once the restore is done.
    EXPECT_FALSE(QFileInfo::exists(keyfilePath() + ".pending"));

    controller->lock();
    // Only the backup password opens the vault now.
    EXPECT_FALSE(await(controller->unlockWithPassword(masterPassword)));
    EXPECT_TRUE(await(controller->unlockWithPassword("backup password")));
}

TEST_F(VaultControllerTest, FirstRunRestoreWithAWrongPasswordWritesNothing)
{
    setUpOpenVault();
    const QByteArray backup = await(controller->exportBackup("backup password"));
    await(controller->factoryReset());

    EXPECT_THROW(await(controller->setupAndRestore(backup, "not it")), DecryptionException);

    EXPECT_EQ(controller->status(), AppStatus::needsSetup);
    // A wrong password throws before anything reaches the data folder: no files at all.
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(VaultControllerTest, MasterPasswordChecks)
{
    setUpOpenVault();
    EXPECT_TRUE(await(controller->verifyMasterPassword(masterPassword)));
    EXPECT_FALSE(await(controller->verifyMasterPassword("nope")));
    const QByteArray before = fileBytes(keyfilePath());
    // A wrong old password throws and leaves the key file's bytes unchanged.
    EXPECT_THROW(await(controller->changeMasterPassword("nope", "new one")), DecryptionException);
    EXPECT_EQ(fileBytes(keyfilePath()), before);
}

} // namespace
