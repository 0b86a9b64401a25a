// The drive provider and the desktop sign-in against a fake Drive and token server on 127.0.0.1:
// the whole consent flow through the loopback listener, the drive calls, refresh and revocation.

#include "core/cloud/authorized_client.h"
#include "core/cloud/cloud_exceptions.h"
#include "core/cloud/desktop_google_auth.h"
#include "core/cloud/google_drive_provider.h"
#include "core/cloud/oauth_credentials.h"
#include "core/platform/memory_secret_store.h"
#include "core/platform/wall_clock.h"
#include "core/util/one_shot_timer.h"
#include "support/fake_drive_server.h"
#include "support/test_support.h"
#include "support/wait_until.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace quorin {
namespace {

using test::await;
using test::FakeDriveServer;

// Key under which the sign-in keeps its credentials. The tests write it to seed a sign-in and read
// it to inspect one.
const QString credentialsKey = QStringLiteral("gdrive_desktop_credentials");

// Each test runs against a fake Drive and token server on the local host, with an in-memory secret
// store, a hand-driven clock and a hand-fired sign-in timer. This lets tests control time, storage
// and the sign-in time limit.
class GoogleDriveProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server must be listening before makeProvider reads its URLs.
        ASSERT_TRUE(server.listen());
        makeProvider(QStringLiteral("test-client"), QStringLiteral("test-secret"));
    }

    // Points the sign-in at the fake server's consent, token and API URLs. The provider shares the
    // same auth object. Tests call it again to rebuild with other client settings.
    void makeProvider(const QString& id, const QString& secret)
    {
        GoogleDesktopClient client;
        client.clientId = id;
        client.clientSecret = secret;
        client.authorizationUrl = server.authorizationUrl();
        client.tokenUrl = server.tokenUrl();
        client.apiRoot = server.baseUrl();
        // The services share the fixture's store, clock and timer, so tests can see credential
        // writes and fire the time limit themselves.
        DesktopGoogleAuth::Services services{
            .secrets = secrets,
            .launcher = [this](const QUrl& url) { return openInBrowser(url); },
            .clock = &clock,
            .signInTimer = signInTimer,
        };
        auth = std::make_shared<DesktopGoogleAuth>(client, std::move(services));
        provider = std::make_shared<GoogleDriveProvider>(auth, server.baseUrl());
    }

    /// The browser: opens the URL and follows the consent page's redirect to the loopback listener.
    bool openInBrowser(const QUrl& url)
    {
        // Counted so tests can tell whether a sign-in launched the browser again, or never
        // launched it.
        ++launches;
        // The GET loads the consent URL. When the reply finishes, its body is kept so tests can
        // see what the loopback listener answered, and the reply deletes itself.
        QNetworkReply* reply = browser.get(QNetworkRequest(url));
        QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
            browserPage = reply->readAll();
            reply->deleteLater();
        });
        // Always reports the browser as opened.
        return true;
    }

    /// Credentials as an earlier sign-in would have stored them.
    void storeCredentials(std::optional<QString> refreshToken = QStringLiteral("refresh-stored"))
    {
        // The server is told to accept exactly these tokens. A nullopt refresh token gives the
        // server an empty one.
        server.issueTokens(QStringLiteral("access-stored"), refreshToken.value_or(QString()));
        OAuthCredentials credentials;
        credentials.tokenType = QStringLiteral("Bearer");
        credentials.accessToken = QStringLiteral("access-stored");
        // One hour past the manual clock, so the token stays current until a test moves the clock
        // by more than 3600 seconds.
        credentials.expiry = clock.now().toUTC().addSecs(3600);
        credentials.refreshToken = refreshToken;
        credentials.scopes = {GoogleDesktopClient::appDataScope()};
        await(secrets->write(credentialsKey, credentials.toJson()));
    }

    // Returns nullopt when nothing is stored. Otherwise it returns whatever fromJson makes of the
    // stored text.
    [[nodiscard]] std::optional<OAuthCredentials> stored() const
    {
        if (!secrets->items().contains(credentialsKey))
            return std::nullopt;
        return OAuthCredentials::fromJson(secrets->items().value(credentialsKey));
    }

    [[nodiscard]] quint16 redirectPort() const
    {
        // The port of the loopback listener, taken from the redirect_uri of the last consent
        // request that sign-in sent.
        return static_cast<quint16>(
            QUrl(server.lastAuthorizationQuery.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded)).port());
    }

    /// Whether anything still listens on the port.
    static bool listening(quint16 port)
    {
        // A connection accepted within two seconds means a listener is still open on the port.
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        return socket.waitForConnected(2000);
    }

    FakeDriveServer server;
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    // Time moves only when a test calls advanceSecs.
    ManualWallClock clock{QDateTime(QDate(2026, 3, 1), QTime(10, 0))};
    // This timer never fires by itself. fire() ends the sign-in wait at a moment the test chooses.
    std::shared_ptr<ManualOneShotTimer> signInTimer = std::make_shared<ManualOneShotTimer>();
    QNetworkAccessManager browser;
    QByteArray browserPage;
    int launches = 0;
    std::shared_ptr<DesktopGoogleAuth> auth;
    std::shared_ptr<GoogleDriveProvider> provider;
};

TEST_F(GoogleDriveProviderTest, SignInRunsThroughTheConsentPageToTheLoopbackListener)
{
    // Not connected before the sign-in, since the store starts empty.
    EXPECT_FALSE(await(provider->isConnected()));
    ASSERT_TRUE(await(provider->connect()));

    const QUrlQuery& asked = server.lastAuthorizationQuery;
    const auto item = [&](const char* name) { return asked.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded); };
    EXPECT_EQ(item("response_type"), QStringLiteral("code"));
    EXPECT_EQ(item("client_id"), QStringLiteral("test-client"));
    EXPECT_EQ(item("code_challenge_method"), QStringLiteral("S256"));
    // 43 characters is an unpadded base64url SHA-256 digest: 32 bytes encode to 43.
    EXPECT_EQ(item("code_challenge").size(), 43);
    EXPECT_GE(item("state").size(), 32);
    EXPECT_EQ(item("scope"), GoogleDesktopClient::appDataScope());
    EXPECT_TRUE(item("redirect_uri").startsWith(QStringLiteral("http://127.0.0.1:")));
    // Exactly one authorization code was traded for tokens.
    EXPECT_EQ(server.codeExchanges, 1);

    const std::optional<OAuthCredentials> credentials = stored();
    ASSERT_TRUE(credentials);
    EXPECT_TRUE(credentials->refreshToken && credentials->refreshToken->startsWith(QStringLiteral("refresh-")));
    EXPECT_EQ(provider->accountLabel(), QStringLiteral("Google Drive"));
    EXPECT_TRUE(await(provider->isConnected()));
    // The browser's page arrives after connect() returns, so this polls until it appears.
    ASSERT_TRUE(test::becomes([&] { return browserPage.contains("You can close this window"); }, true));
    // One request answered, then the listener is gone; the time limit was cancelled.
    EXPECT_FALSE(listening(redirectPort()));
    EXPECT_FALSE(signInTimer->isActive());
    EXPECT_NO_THROW(await(provider->list()));
}

TEST_F(GoogleDriveProviderTest, SignInRefusesAWrongStateAndAnUnfinishedConsent)
{
    // The fake consent page redirects with a state that differs from the one sent. Sign-in must
    // fail without exchanging the code.
    server.forgedState = QStringLiteral("forged");
    EXPECT_FALSE(await(provider->connect()));
    EXPECT_EQ(server.codeExchanges, 0);
    EXPECT_FALSE(stored());
    EXPECT_FALSE(listening(redirectPort()));
    ASSERT_TRUE(test::becomes([&] { return browserPage.contains("did not complete"); }, true));

    // The user never completes the page: the time limit ends the wait.
    server.forgedState.reset();
    server.consentNeverCompletes = true;
    const quint16 firstPort = redirectPort();
    auto pending = provider->connect();
    // A second connect() starts a new listener on a different port and launches the browser once
    // more.
    ASSERT_TRUE(test::becomes([&] { return launches == 2 && redirectPort() != firstPort; }, true));
    ASSERT_TRUE(test::becomes([&] { return signInTimer->isActive(); }, true));
    // The sign-in waits at most five minutes.
    EXPECT_EQ(signInTimer->pendingDelay(), std::chrono::milliseconds(std::chrono::minutes(5)));
    EXPECT_TRUE(listening(redirectPort()));
    // Firing the timer ends the wait: the pending connect() resolves false and the listener
    // closes.
    signInTimer->fire();
    EXPECT_FALSE(await(std::move(pending)));
    EXPECT_FALSE(listening(redirectPort()));
    // A failed sign-in leaves no account label.
    EXPECT_FALSE(provider->accountLabel());
}

// Six backups a day apart, plus a file that is not a backup. After the upload, keeping five drops
// old0 and old1, while notes.txt survives.
TEST_F(GoogleDriveProviderTest, UploadListsDownloadsAndKeepsTheNewestFive)
{
    storeCredentials();
    const QDateTime base(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < 6; ++i)
        server.addFile(QStringLiteral("quorin-backup-old%1.quorin").arg(i), base.addDays(i));
    server.addFile(QStringLiteral("notes.txt"), base.addDays(-1));

    // The content holds CRLF and a line that looks like a boundary. The download must still return
    // these exact 32 bytes.
    const QByteArray backup("backup\r\n--not-a-boundary\r\nbytes", 32);
    await(provider->upload(QStringLiteral("quorin-backup-20260301-100000.quorin"), backup));
    await(provider->pruneKeepingLatest(5));

    // The server's files are shown newest first.
    EXPECT_EQ(server.fileNames(), (QStringList{
        QStringLiteral("quorin-backup-20260301-100000.quorin"), QStringLiteral("quorin-backup-old5.quorin"),
        QStringLiteral("quorin-backup-old4.quorin"), QStringLiteral("quorin-backup-old3.quorin"),
        QStringLiteral("quorin-backup-old2.quorin"), QStringLiteral("notes.txt")}));
    // Five files, not six: notes.txt is left out of the listing.
    const QList<CloudFile> files = await(provider->list());
    ASSERT_EQ(files.size(), 5);
    EXPECT_EQ(files.first().name, QStringLiteral("quorin-backup-20260301-100000.quorin"));
    // Times come back converted to local time.
    EXPECT_EQ(files.at(1).modifiedTime, base.addDays(5).toLocalTime());
    EXPECT_EQ(await(provider->download(files.first())), backup);
}

// 101 files, one second apart, so b100 is the newest.
TEST_F(GoogleDriveProviderTest, ListReadsTheFirstPageOnly)
{
    storeCredentials();
    const QDateTime base(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < 101; ++i)
        server.addFile(QStringLiteral("b%1.quorin").arg(i), base.addSecs(i));
    const QList<CloudFile> files = await(provider->list());
    // Only the first page of 100 is read, and one request is sent, with no follow-up for a further
    // page.
    EXPECT_EQ(files.size(), 100);
    EXPECT_EQ(files.first().name, QStringLiteral("b100.quorin"));
    ASSERT_EQ(server.listQueries.size(), 1);
    const QUrlQuery& query = server.listQueries.first();
    EXPECT_EQ(query.queryItemValue(QStringLiteral("orderBy"), QUrl::FullyDecoded), QStringLiteral("modifiedTime desc"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("spaces")), QStringLiteral("appDataFolder"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("fields"), QUrl::FullyDecoded), QStringLiteral("files(id,name,modifiedTime,size)"));
}

TEST_F(GoogleDriveProviderTest, FailuresCarryNeitherAddressNorToken)
{
    storeCredentials();
    server.addFile(QStringLiteral("a.quorin"), QDateTime::currentDateTimeUtc(), QByteArray(4096, 'q'));
    const CloudFile file = await(provider->list()).first();

    // The download is cut off part-way, and no request is answered with an error status.
    server.cutDownloads = true;
    server.failNextRequests = 0;
    // Returns the message of a CloudRequestError, or "no failure" if the task succeeds. Other
    // exceptions escape and fail the test.
    const auto failureText = [&](auto&& task) -> std::string {
        try {
            await(std::move(task));
        } catch (const CloudRequestError& error) {
            return error.what();
        }
        return "no failure";
    };
    const std::string cut = failureText(provider->download(file));
    server.cutDownloads = false;
    // The next request is answered with HTTP 500, as the expected message shows.
    server.failNextRequests = 1;
    const std::string status = failureText(provider->list());
    EXPECT_EQ(status, "Google Drive request failed (HTTP 500)");
    for (const std::string& text : {cut, status}) {
        EXPECT_NE(text, "no failure");
        EXPECT_EQ(text.find("127.0.0.1"), std::string::npos) << text;
        // The stored access token starts with "access-", so this catches any token text in the
        // message.
        EXPECT_EQ(text.find("access-"), std::string::npos) << text;
    }
}

TEST_F(GoogleDriveProviderTest, AnExpiredAccessTokenIsRefreshedAndStored)
{
    storeCredentials();
    // The server now rejects the token even though the clock says it is current, so the refresh
    // happens only after a rejected request.
    server.expireAccessTokens();
    EXPECT_NO_THROW(await(provider->list()));
    EXPECT_EQ(server.refreshRequests, 1);
    // A refresh answer without a refresh token keeps the stored one.
    ASSERT_TRUE(test::becomes([&] { return stored() && stored()->accessToken != QStringLiteral("access-stored"); }, true));
    EXPECT_EQ(stored()->refreshToken, QStringLiteral("refresh-stored"));

    // Lapsing by the clock: refreshed before the request, and a new refresh token replaces the old.
    server.rotateRefreshToken = true;
    // Two hours is past the one-hour expiry, so the token is refreshed before any request is sent.
    clock.advanceSecs(2 * 3600);
    EXPECT_NO_THROW(await(provider->list()));
    EXPECT_EQ(server.refreshRequests, 2);
    ASSERT_TRUE(test::becomes([&] { return stored() && stored()->refreshToken != QStringLiteral("refresh-stored"); }, true));
}

// A refused refresh raises CloudAccessRevokedError and deletes the stored credentials. Later calls
// then fail as not connected rather than trying again.
TEST_F(GoogleDriveProviderTest, ARevokedGrantDisconnectsAndForgetsTheCredentials)
{
    storeCredentials();
    ASSERT_TRUE(await(provider->isConnected()));
    server.expireAccessTokens();
    server.revokeRefresh = true;
    EXPECT_THROW(await(provider->list()), CloudAccessRevokedError);
    EXPECT_FALSE(provider->accountLabel());
    ASSERT_TRUE(test::becomes([&] { return secrets->items().contains(credentialsKey); }, false));
    EXPECT_FALSE(await(provider->isConnected()));
    EXPECT_THROW(await(provider->list()), CloudNotConnectedError);
}

TEST_F(GoogleDriveProviderTest, StoredCredentialsThatCannotConnect)
{
    // Each of these must read as not connected: empty text, text that is not JSON, an empty
    // object, no refresh token, an unreadable expiry, and a refresh token that is a number.
    const QList<QByteArray> unusable{
        {}, "not json", "{}", R"({"accessToken":{"type":"Bearer","data":"a","expiry":"2026-03-01T10:00:00Z"},"idToken":null,"scopes":[]})",
        R"({"accessToken":{"type":"Bearer","data":"a","expiry":"soon"},"refreshToken":"r","idToken":null,"scopes":[]})",
        R"({"accessToken":{"type":"Bearer","data":"a","expiry":"2026-03-01T10:00:00Z"},"refreshToken":7,"idToken":null,"scopes":[]})",
    };
    for (const QByteArray& text : unusable) {
        await(secrets->write(credentialsKey, text));
        EXPECT_FALSE(await(provider->isConnected())) << text.toStdString();
    }
    // Signing out forgets them: no client silently afterwards.
    storeCredentials();
    ASSERT_TRUE(await(provider->isConnected()));
    // Signing out removes the stored entry. After that, the auth has no client to hand out.
    await(provider->disconnect());
    EXPECT_FALSE(secrets->items().contains(credentialsKey));
    EXPECT_FALSE(await(auth->authenticatedClient()));
}

TEST_F(GoogleDriveProviderTest, WithoutABuiltInClientNothingConnects)
{
    // An empty client id and secret mean no client is configured. Stored credentials are then
    // ignored, and connect() never launches the browser.
    makeProvider({}, {});
    storeCredentials();
    EXPECT_FALSE(provider->isConfigured());
    EXPECT_FALSE(await(provider->isConnected()));
    EXPECT_FALSE(await(provider->connect()));
    EXPECT_EQ(launches, 0);
    EXPECT_FALSE(provider->accountLabel());
    try {
        await(provider->list());
        ADD_FAILURE() << "list succeeded";
    } catch (const CloudNotConnectedError& error) {
        EXPECT_STREQ(error.what(), "Bad state: Google Drive is not connected");
    }
    // The default build supplies none either.
    EXPECT_FALSE(GoogleDesktopClient::fromBuild().isConfigured());
}

TEST(OAuthCredentialsTest, KeepsTheStoredFormAndKeyOrder)
{
    OAuthCredentials credentials;
    credentials.tokenType = QStringLiteral("Bearer");
    credentials.accessToken = QStringLiteral("a1");
    credentials.expiry = QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    credentials.refreshToken = QStringLiteral("r1");
    credentials.scopes = {QStringLiteral("s1")};
    // The expected text fixes the key order, null for idToken, and the expiry in UTC with
    // milliseconds.
    EXPECT_EQ(credentials.toJson(),
              R"({"accessToken":{"type":"Bearer","data":"a1","expiry":"2026-03-01T10:00:00.000Z"},"refreshToken":"r1","idToken":null,"scopes":["s1"]})");
    const std::optional<OAuthCredentials> back = OAuthCredentials::fromJson(credentials.toJson());
    ASSERT_TRUE(back);
    // Reading and writing again gives the identical text.
    EXPECT_EQ(back->toJson(), credentials.toJson());
    credentials.refreshToken.reset();
    // Without a refresh token, the key is left out entirely rather than written as null.
    EXPECT_FALSE(credentials.toJson().contains("refreshToken"));
}

} // namespace
} // namespace quorin
