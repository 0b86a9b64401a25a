// The cloud backup end to end: the vault controller, the cloud controller and the Drive provider
// against the fake Drive on 127.0.0.1, with the upload delay on a manual timer.

#include "support/vault_controller_fixture.h"

#include "core/cloud/cloud_exceptions.h"
#include "core/cloud/desktop_google_auth.h"
#include "core/cloud/google_drive_provider.h"
#include "core/cloud/oauth_credentials.h"
#include "core/crypto/decryption_exception.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/wall_clock.h"
#include "core/util/one_shot_timer.h"
#include "core/util/start_detached.h"
#include "state/cloud_controller.h"
#include "support/fake_drive_server.h"
#include "support/wait_until.h"

using namespace quorin;
using namespace quorin::test;

namespace {

// The backup passphrase the fixture stores for the cloud controller, kept apart from the fixture's
// master password; the restore test expects it to decrypt a downloaded backup, while "wrong"
// throws.
const QString cloudPassword = QStringLiteral("cloud only");

// Wires a real DesktopGoogleAuth and GoogleDriveProvider to the FakeDriveServer, with credentials
// already in the keychain, so tests drive uploads, restores and token refreshes without a browser
// sign-in.
class CloudBackupIntegrationTest : public VaultControllerFixture
{
protected:
    void SetUp() override
    {
        // The client URLs below are taken from the server, so it listens before they are read.
        ASSERT_TRUE(server.listen());
        VaultControllerFixture::SetUp();
        GoogleDesktopClient client;
        client.clientId = QStringLiteral("test-client");
        client.clientSecret = QStringLiteral("test-secret");
        client.authorizationUrl = server.authorizationUrl();
        client.tokenUrl = server.tokenUrl();
        client.apiRoot = server.baseUrl();
        // The launcher reports failure and opens nothing; sign-in has to come from the stored
        // credentials written below, judged against the manual clock.
        auto auth = std::make_shared<DesktopGoogleAuth>(client, DesktopGoogleAuth::Services{
                                                                    .secrets = secrets,
                                                                    .launcher = [](const QUrl&) { return false; },
                                                                    .clock = &clock,
                                                                    .signInTimer = std::make_shared<ManualOneShotTimer>(),
                                                                });
        auto timer = std::make_unique<ManualOneShotTimer>();
        // The controller takes ownership of the timer; the raw pointer stays usable only while
        // cloudController lives.
        delay = timer.get();
        cloudController = std::make_unique<CloudController>(CloudController::Services{
            .provider = std::make_shared<GoogleDriveProvider>(auth, server.baseUrl()),
            .secrets = secrets,
            .preferences = preferences,
            .uploadTimer = std::move(timer),
            .clock = &clock,
        });
        // The vault controller gets a raw pointer to the cloud controller, which is why TearDown
        // resets them in that order.
        controller->setCloud(cloudController.get());

        // An account connected earlier.
        server.issueTokens(QStringLiteral("access-stored"), QStringLiteral("refresh-stored"));
        OAuthCredentials credentials;
        credentials.tokenType = QStringLiteral("Bearer");
        credentials.accessToken = QStringLiteral("access-stored");
        // One hour past the manual clock, so the token counts as valid until a test expires it on
        // the server.
        credentials.expiry = clock.now().toUTC().addSecs(3600);
        credentials.refreshToken = QStringLiteral("refresh-stored");
        credentials.scopes = {GoogleDesktopClient::appDataScope()};
        // Stored under the key DesktopGoogleAuth reads, matching the tokens the server was told to
        // accept.
        await(secrets->write(DesktopGoogleAuth::credentialsKey, credentials.toJson()));

        // The vault is opened before the cloud is switched on, so setup itself has no unlock that
        // hands over a builder; each test's relock() does that.
        setUpOpenVault();
        cloudController->setEnabled(true);
        await(cloudController->setBackupPassphrase(cloudPassword));
    }

    void TearDown() override
    {
        // The vault controller goes first because it holds the raw pointer handed over in SetUp;
        // destroying cloudController first would leave that pointer dangling.
        controller.reset();
        cloudController.reset();
        VaultControllerFixture::TearDown();
    }

    /// Locks and unlocks: the unlock hands over the builder and starts an upload.
    void relock()
    {
        controller->lock();
        ASSERT_TRUE(await(controller->unlockWithPassword(masterPassword)));
    }

    // Titles in vault order, so a refused restore can be shown to leave the vault exactly as it
    // was.
    [[nodiscard]] QStringList titles() const
    {
        QStringList result;
        for (const PasswordEntry& entry : controller->vault().passwords)
            result.append(entry.title);
        return result;
    }

    FakeDriveServer server;
    // At 10:00:00, the first upload's name reads 20260301-100000.
    ManualWallClock clock{QDateTime(QDate(2026, 3, 1), QTime(10, 0))};
    std::shared_ptr<MemoryPreferencesStore> preferences = std::make_shared<MemoryPreferencesStore>();
    ManualOneShotTimer* delay = nullptr;
    std::unique_ptr<CloudController> cloudController;
};

// Seven old backups dated Feb 1 to 7 plus an unrelated file: after the unlock's upload, the new
// backup and old6 to old3 remain (five backups), old0 to old2 are gone and notes.txt is kept
// because it is not a backup name.
TEST_F(CloudBackupIntegrationTest, UnlockUploadsAndTheDriveKeepsTheFiveNewest)
{
    const QDateTime base(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < 7; ++i)
        server.addFile(QStringLiteral("quorin-backup-old%1.quorin").arg(i), base.addDays(i));
    server.addFile(QStringLiteral("notes.txt"), base.addDays(-3));

    relock();
    ASSERT_TRUE(becomes([&] { return cloudController->status(); }, CloudStatus::ok));
    EXPECT_EQ(server.fileNames(), (QStringList{
        QStringLiteral("quorin-backup-20260301-100000.quorin"), QStringLiteral("quorin-backup-old6.quorin"),
        QStringLiteral("quorin-backup-old5.quorin"), QStringLiteral("quorin-backup-old4.quorin"),
        QStringLiteral("quorin-backup-old3.quorin"), QStringLiteral("notes.txt")}));

    // A save uploads after 30 s of quiet, not before.
    clock.advanceSecs(60);
    // The save only starts the delay; the upload count stays at the unlock's one until the timer
    // fires.
    await(controller->upsertPassword(PasswordEntry(QStringLiteral("site"), {}, QStringLiteral("pw"))));
    EXPECT_EQ(server.uploads, 1);
    ASSERT_EQ(delay->pendingDelay(), std::chrono::milliseconds(30000));
    delay->fire();
    ASSERT_TRUE(becomes([&] { return server.uploads; }, 2));
    ASSERT_TRUE(becomes([&] { return cloudController->status(); }, CloudStatus::ok));
    // Sixty seconds after 10:00:00, so the newest name ends in 100100.
    EXPECT_EQ(server.fileNames().first(), QStringLiteral("quorin-backup-20260301-100100.quorin"));
}

// Drive ends up holding the unlock's backup and the 10:00:05 one with "kept"; "later" stays local,
// so a good restore visibly drops it while refused ones leave both titles.
TEST_F(CloudBackupIntegrationTest, RestoresTheNewestAndRefusesABrokenOrWrongOneUnchanged)
{
    relock();
    ASSERT_TRUE(becomes([&] { return cloudController->status(); }, CloudStatus::ok));
    clock.advanceSecs(5);
    await(controller->upsertPassword(PasswordEntry(QStringLiteral("kept"), {}, QStringLiteral("pw"))));
    await(cloudController->uploadNow());
    ASSERT_EQ(cloudController->status(), CloudStatus::ok);
    await(controller->upsertPassword(PasswordEntry(QStringLiteral("later"), {}, QStringLiteral("pw"))));
    // Stops the delayed upload of "later" so the newest backup on Drive holds only "kept".
    delay->cancel();

    const QList<CloudFile> backups = await(cloudController->listBackups());
    ASSERT_EQ(backups.size(), 2);
    EXPECT_EQ(backups.first().name, QStringLiteral("quorin-backup-20260301-100005.quorin"));
    const QByteArray bytes = await(cloudController->downloadBackup(backups.first()));

    EXPECT_THROW(await(controller->restoreBackup(bytes, QStringLiteral("wrong"))), DecryptionException);
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("kept"), QStringLiteral("later")}));

    // Downloads are cut off mid-transfer, so the provider raises a request error and no bytes ever
    // reach the vault.
    server.cutDownloads = true;
    EXPECT_THROW(await(cloudController->downloadBackup(backups.first())), CloudRequestError);
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("kept"), QStringLiteral("later")}));

    await(controller->restoreBackup(bytes, cloudPassword));
    EXPECT_EQ(titles(), QStringList{QStringLiteral("kept")});
}

TEST_F(CloudBackupIntegrationTest, AnExpiringTokenIsRefreshedAndARevokedOneDisconnects)
{
    relock();
    ASSERT_TRUE(becomes([&] { return cloudController->status(); }, CloudStatus::ok));
    // The next upload meets an expired access token, so the provider must refresh once, with the
    // stored refresh token, before uploading.
    server.expireAccessTokens();
    await(cloudController->uploadNow());
    EXPECT_EQ(cloudController->status(), CloudStatus::ok);
    EXPECT_EQ(server.refreshRequests, 1);
    const auto storedAccessToken = [&] {
        // Reads the credentials back from the in-memory keychain; a missing or unreadable entry
        // yields an empty token.
        const auto credentials = OAuthCredentials::fromJson(secrets->items().value(DesktopGoogleAuth::credentialsKey));
        return credentials ? credentials->accessToken : QString();
    };
    // Polled, since the refreshed credentials may be stored after the upload settles; the new
    // token must be a server-issued one other than the original.
    ASSERT_TRUE(becomes([&] { return storedAccessToken().startsWith(QStringLiteral("access-")) && storedAccessToken() != QStringLiteral("access-stored"); }, true));

    server.expireAccessTokens();
    // Refresh now fails as revoked, which the controller is expected to turn into a disconnect
    // rather than a failed upload.
    server.revokeRefresh = true;
    await(cloudController->uploadNow());
    EXPECT_EQ(cloudController->status(), CloudStatus::notConnected);
    EXPECT_FALSE(cloudController->connected());
    // It stays not connected instead of failing on every change.
    const int refreshes = server.refreshRequests;
    // A further run must not ask for a refresh again: the count stays where it was.
    await(cloudController->uploadNow());
    EXPECT_EQ(cloudController->status(), CloudStatus::notConnected);
    EXPECT_EQ(server.refreshRequests, refreshes);
}

} // namespace
