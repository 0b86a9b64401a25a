/*
 * Signs the user in to Google and keeps at most one authorised client bound. A silent sign-in
 * rebuilds the client from credentials read from the secret store. The interactive sign-in runs
 * the browser flow with a loopback redirect, exchanges the code, stores the credentials and only
 * then binds. bind wires the client's listeners so that each token refresh is written back to the
 * store, and a refused refresh token unbinds the client and erases the stored credentials. Each
 * coroutine copies self_ before it awaits and checks the pointed-to value after every await,
 * because the destructor nulls it.
 */
#include "core/cloud/desktop_google_auth.h"

#include "core/cloud/authorized_client.h"
#include "core/cloud/cloud_exceptions.h"
#include "core/cloud/loopback_redirect_listener.h"
#include "core/cloud/oauth_token_endpoint.h"
#include "core/cloud/pkce.h"
#include "core/platform/secret_store.h"
#include "core/platform/wall_clock.h"
#include "core/util/one_shot_timer.h"
#include "core/util/start_detached.h"

#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QUrlQuery>

namespace quorin {

namespace {

// Takes the store by shared_ptr, so a detached write keeps the store alive after the caller is
// gone.
QCoro::Task<> persist(std::shared_ptr<SecretStore> secrets, OAuthCredentials credentials)
{
    co_await secrets->write(DesktopGoogleAuth::credentialsKey, credentials.toJson());
}

QCoro::Task<> forget(std::shared_ptr<SecretStore> secrets)
{
    co_await secrets->remove(DesktopGoogleAuth::credentialsKey);
}

} // namespace

// self_ is a shared cell holding this; coroutines and listeners keep copies of it to learn whether
// the object still exists.
DesktopGoogleAuth::DesktopGoogleAuth(GoogleDesktopClient client, Services services)
    : client_(std::move(client))
    , services_(std::move(services))
    , self_(std::make_shared<DesktopGoogleAuth*>(this))
{
    // A null clock falls back to the system clock, and an empty launcher falls back to the
    // external browser.
    if (!services_.clock)
        services_.clock = &WallClock::system();
    if (!services_.launcher)
        services_.launcher = &DesktopGoogleAuth::defaultLaunch;
}

// Nulling the cell first makes every holder of a copy of self_ see the object as gone. Closing the
// bound client makes its later requests fail as not connected.
DesktopGoogleAuth::~DesktopGoogleAuth()
{
    *self_ = nullptr;
    if (bound_)
        bound_->close();
}

bool DesktopGoogleAuth::defaultLaunch(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

std::optional<QString> DesktopGoogleAuth::accountLabel() const
{
    if (bound_)
        return QStringLiteral("Google Drive");
    return std::nullopt;
}

// Yields none when the keychain cannot be read, holds nothing, or holds an empty value; otherwise
// yields what fromJson makes of the stored bytes.
QCoro::Task<std::optional<OAuthCredentials>> DesktopGoogleAuth::restore()
{
    std::optional<QByteArray> stored;
    try {
        stored = co_await services_.secrets->read(credentialsKey);
    } catch (const SecretStoreException&) {
        // An unreadable keychain connects nothing; the next check asks it again.
        co_return std::nullopt;
    }
    if (!stored || stored->isEmpty())
        co_return std::nullopt;
    co_return OAuthCredentials::fromJson(*stored);
}

// Any previous client is closed first, so requests through copies of it fail as not connected
// rather than using stale credentials.
void DesktopGoogleAuth::bind(std::shared_ptr<AuthorizedClient> client)
{
    if (bound_)
        bound_->close();
    bound_ = std::move(client);
    std::weak_ptr<DesktopGoogleAuth*> weak = self_;
    // Each refresh stores its credentials; a failing write is dropped (the old refresh token still works).
    bound_->setCredentialsListener([secrets = services_.secrets](const OAuthCredentials& credentials) {
        startDetached(persist(secrets, credentials));
    });
    // Access revoked: the stored credentials can never work again, so they go with the client.
    bound_->setRevokedListener([weak, secrets = services_.secrets] {
        // The weak pointer and the null check keep a revocation that arrives after destruction
        // from touching this object. The stored credentials are erased either way.
        if (auto self = weak.lock(); self && *self)
            (*self)->unbind();
        startDetached(forget(secrets));
    });
}

void DesktopGoogleAuth::unbind()
{
    if (bound_)
        bound_->close();
    bound_.reset();
}

// Gives false when unconfigured and true when already bound. The bound_ check is repeated after
// the read, because an interactive sign-in finishing during the await may already have bound a
// client, and that client is kept. Credentials without a non-empty refresh token bind nothing.
QCoro::Task<bool> DesktopGoogleAuth::signInSilently()
{
    if (!isConfigured() || bound_)
        co_return bound_ != nullptr;
    const auto alive = self_;
    const std::optional<OAuthCredentials> credentials = co_await restore();
    if (!*alive)
        co_return false;
    if (bound_)
        co_return true;
    if (!credentials || !credentials->refreshToken || credentials->refreshToken->isEmpty())
        co_return false;
    bind(std::make_shared<AuthorizedClient>(client_, *credentials, *services_.clock));
    co_return true;
}

// Allows only one interactive sign-in at a time. The Reset guard clears signingIn_ on every exit,
// but only while the object still exists.
QCoro::Task<bool> DesktopGoogleAuth::signInInteractive()
{
    if (!isConfigured() || signingIn_ || !services_.signInTimer)
        co_return false;
    signingIn_ = true;
    const auto alive = self_;
    struct Reset
    {
        std::shared_ptr<DesktopGoogleAuth*> alive;
        ~Reset()
        {
            if (*alive)
                (*alive)->signingIn_ = false;
        }
    } reset{alive};

    // Only the S256 challenge of the verifier goes into the URL. The verifier itself stays here
    // for the code exchange, and state ties the redirect to this attempt.
    const QString verifier = pkce::newVerifier();
    const QString state = pkce::newState();
    // Held here: the wait may outlast this object.
    const std::shared_ptr<OneShotTimer> timer = services_.signInTimer;
    LoopbackRedirectListener listener(*timer);
    // When nothing can listen on loopback, the sign-in fails before any browser opens.
    if (!listener.listen())
        co_return false;
    const QString redirectUri = listener.redirectUri();

    QUrl authorization = client_.authorizationUrl;
    QUrlQuery query(authorization);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), client_.clientId);
    query.addQueryItem(QStringLiteral("redirect_uri"), redirectUri);
    query.addQueryItem(QStringLiteral("scope"), client_.scopes.join(QLatin1Char(' ')));
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(QStringLiteral("code_challenge"), pkce::challengeS256(verifier));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    // A refresh token, also when the user consented before.
    query.addQueryItem(QStringLiteral("access_type"), QStringLiteral("offline"));
    query.addQueryItem(QStringLiteral("prompt"), QStringLiteral("consent"));
    authorization.setQuery(query);
    if (!services_.launcher(authorization))
        co_return false;

    // The predicate accepts only answers that carry no error, carry the same state once decoded,
    // and carry a non-empty code. An empty result means no accepted answer arrived within the time
    // limit.
    const std::optional<QUrlQuery> redirect =
        co_await listener.waitForRedirect(client_.signInTimeLimit, [&state](const QUrlQuery& answer) {
            return !answer.hasQueryItem(QStringLiteral("error"))
                && answer.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) == state
                && !answer.queryItemValue(QStringLiteral("code")).isEmpty();
        });
    if (!*alive || !redirect)
        co_return false;

    OAuthCredentials credentials;
    // The network manager lives only for this exchange. Any CloudException from the token endpoint
    // ends the sign-in with false instead of propagating.
    try {
        QNetworkAccessManager network;
        credentials = co_await exchangeAuthorizationCode(network, client_,
                                                         redirect->queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded),
                                                         verifier, redirectUri, *services_.clock);
    } catch (const CloudException&) {
        co_return false;
    }
    if (!*alive)
        co_return false;
    // A grant is refused when it has no refresh token, which later silent sign-ins and refreshes
    // depend on, or when it lacks the app-data scope that the drive operations use.
    if (!credentials.refreshToken || credentials.refreshToken->isEmpty()
        || !credentials.scopes.contains(GoogleDesktopClient::appDataScope()))
        co_return false;

    // Storing comes before binding, so a bound client always has credentials that the next start
    // can restore.
    try {
        co_await persist(services_.secrets, credentials);
    } catch (const SecretStoreException&) {
        // Not stored, not connected: the next start would not find the account either.
        co_return false;
    }
    if (!*alive)
        co_return false;
    bind(std::make_shared<AuthorizedClient>(client_, std::move(credentials), *services_.clock));
    co_return true;
}

// Unbinds before the erase is awaited, so no request can use the forgotten credentials meanwhile.
// A failing remove propagates to the caller.
QCoro::Task<> DesktopGoogleAuth::signOut()
{
    unbind();
    co_await forget(services_.secrets);
}

// Returns null when the silent sign-in fails or the object is destroyed during it.
QCoro::Task<std::shared_ptr<AuthorizedClient>> DesktopGoogleAuth::authenticatedClient()
{
    if (bound_)
        co_return bound_;
    const auto alive = self_;
    const bool signedIn = co_await signInSilently();
    if (!*alive || !signedIn)
        co_return std::shared_ptr<AuthorizedClient>{};
    co_return bound_;
}

} // namespace quorin
