// Setup, lock, unlock and an edit over the desktop keychain and real files in a temporary folder.

#include "core/platform/keychain_secret_store.h"
#include "core/storage/app_paths.h"
#include "core/storage/vault_store.h"
#include "state/vault_controller.h"
#include "support/test_support.h"
#include "support/vault_controller_fakes.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

TEST(VaultControllerIntegrationTest, SetupLockUnlockEditOverTheKeychainAndFiles)
{
    QTemporaryDir dir;
    AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
    auto log = std::make_shared<QStringList>();
    VaultControllerServices services;
    // A random service name keeps this run's keychain items apart from any other run's.
    services.secrets = std::make_shared<KeychainSecretStore>("quorin-test-" + QUuid::createUuid().toString(QUuid::WithoutBraces));
    services.reminders = std::make_shared<FakeReminders>(log);
    services.biometric = std::make_shared<FakeAuthenticator>();
    // Both are no-ops so factoryReset can run without clearing real preferences or ending the test
    // process.
    services.clearPreferences = []() -> QCoro::Task<> { co_return; };
    services.exitProcess = [](int) {};
    auto controller = std::make_unique<VaultController>(services);

    await(controller->bootstrap());
    ASSERT_EQ(controller->status(), AppStatus::needsSetup);
    await(controller->setupMasterPassword("integration password", "hint"));
    ASSERT_TRUE(await(controller->enableBiometric("enable")));
    // The data key is copied before locking so the controller built next can be checked to recover
    // the same key.
    const SecretKey key = *controller->key();
    controller->lock();
    ASSERT_EQ(controller->status(), AppStatus::locked);

    // A new process: the key file and the keychain copy are all it has.
    controller = std::make_unique<VaultController>(services);
    await(controller->bootstrap());
    EXPECT_EQ(controller->status(), AppStatus::locked);
    EXPECT_TRUE(controller->biometricEnabled());
    // A wrong password yields false rather than an exception.
    EXPECT_FALSE(await(controller->unlockWithPassword("wrong")));
    ASSERT_TRUE(await(controller->unlockWithPassword("integration password")));
    EXPECT_TRUE(*controller->key() == key);

    // save encrypts the bytes under the key and returns the new id, which the entry then
    // references together with a file name.
    const QString attachmentId = await(controller->attachmentStore().save("scan bytes", key));
    Attachment attachment;
    attachment.id = attachmentId;
    attachment.fileName = "scan.pdf";
    await(controller->upsertPassword(PasswordEntry("bank", "note", "s3cret", PasswordEntryOptions{.attachments = {attachment}})));
    controller->lock();
    // Unlocking with biometrics must reach the same vault and attachment as the password did.
    ASSERT_TRUE(await(controller->unlockWithBiometric("open")));
    ASSERT_EQ(controller->vault().passwords.size(), 1);
    EXPECT_EQ(controller->vault().passwords[0].password, "s3cret");
    EXPECT_EQ(await(controller->loadAttachment(attachmentId)), std::optional<QByteArray>("scan bytes"));
    // A separate VaultStore reading the vault file with the key sees exactly what the controller
    // holds, so the upsert reached disk.
    EXPECT_EQ(await(VaultStore().load(key)), controller->vault());

    EXPECT_TRUE(await(controller->factoryReset()).complete());
    // factoryReset also removed the biometric copy of the key from the keychain.
    EXPECT_FALSE(await(services.secrets->contains(KeyManager::biometricItem)));
    // Resets the base-folder override made at the start.
    AppPaths::setBaseFolders(std::nullopt, std::nullopt);
}
