// The desktop sign-in against the fake Drive and token server, for the browser test
// (cloud_signin_e2e.mjs): prints "OPEN <url>" where the app would open the browser, then
// "RESULT true|false" and "STORED yes|no" when the sign-in ends. --forge-state makes the consent
// page send the browser back with a state of its own.

#include "core/cloud/desktop_google_auth.h"
#include "core/cloud/oauth_credentials.h"
#include "core/platform/memory_secret_store.h"
#include "core/util/one_shot_timer.h"
#include "core/util/start_detached.h"
#include "support/fake_drive_server.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace quorin;

namespace {

void say(const QByteArray& line)
{
    std::fputs((line + '\n').constData(), stdout);
    std::fflush(stdout);
}

QCoro::Task<> signIn(DesktopGoogleAuth& auth, std::shared_ptr<MemorySecretStore> secrets)
{
    const bool signedIn = co_await auth.signInInteractive();
    say(QByteArray("RESULT ") + (signedIn ? "true" : "false"));
    const auto stored = secrets->items().value(DesktopGoogleAuth::credentialsKey);
    const auto credentials = OAuthCredentials::fromJson(stored);
    say(QByteArray("STORED ") + (credentials && credentials->refreshToken ? "yes" : "no"));
    // The page is sent after the sign-in ends; give the socket a moment to flush it.
    QTimer::singleShot(500, qApp, &QCoreApplication::quit);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    test::FakeDriveServer server;
    if (!server.listen()) {
        say("FAILED listen");
        return 1;
    }
    if (app.arguments().contains(QStringLiteral("--forge-state")))
        server.forgedState = QStringLiteral("forged-state");

    GoogleDesktopClient client;
    client.clientId = QStringLiteral("e2e-client");
    client.clientSecret = QStringLiteral("e2e-secret");
    client.authorizationUrl = server.authorizationUrl();
    client.tokenUrl = server.tokenUrl();
    client.apiRoot = server.baseUrl();
    client.signInTimeLimit = std::chrono::seconds(60);
    auto secrets = std::make_shared<MemorySecretStore>();
    DesktopGoogleAuth auth(client, DesktopGoogleAuth::Services{
                                       .secrets = secrets,
                                       .launcher = [](const QUrl& url) {
                                           say("OPEN " + url.toEncoded());
                                           return true;
                                       },
                                       .clock = nullptr,
                                       .signInTimer = std::make_shared<QtOneShotTimer>(),
                                   });
    startDetached(signIn(auth, secrets));
    return app.exec();
}
