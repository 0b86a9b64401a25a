/*
 * Sends authorized HTTP requests to Google Drive, attaching the current OAuth access token and
 * refreshing it through the token endpoint when it is missing, near expiry or answered with 401.
 * Fresh credentials are passed to onUpdate_; a revocation closes the client and then calls
 * onRevoked_. After close(), sends fail as not connected, and both coroutines hold a
 * shared_from_this pointer so the object outlives their awaits.
 */
#include "core/cloud/authorized_client.h"

#include "core/cloud/cloud_exceptions.h"
#include "core/cloud/oauth_token_endpoint.h"
#include "core/platform/wall_clock.h"

#include <QNetworkAccessManager>

namespace quorin {

namespace {

const QString driveService = QStringLiteral("Google Drive");
// A token this close to its expiry is refreshed first, so it cannot lapse on the way.
constexpr qint64 expiryMarginSecs = 60;

} // namespace

AuthorizedClient::AuthorizedClient(GoogleDesktopClient client, OAuthCredentials credentials, const WallClock& clock)
    : client_(std::move(client))
    , credentials_(std::move(credentials))
    , clock_(clock)
    , network_(std::make_unique<QNetworkAccessManager>())
{
}

AuthorizedClient::~AuthorizedClient() = default;

void AuthorizedClient::close()
{
    closed_ = true;
    onUpdate_ = nullptr;
    onRevoked_ = nullptr;
}

bool AuthorizedClient::accessTokenLapsing() const
{
    // A token that is empty, or that expires in 60 seconds or less, counts as lapsing; an expiry
    // already past gives a negative count and also qualifies.
    return credentials_.accessToken.isEmpty() || clock_.now().secsTo(credentials_.expiry) <= expiryMarginSecs;
}

QCoro::Task<> AuthorizedClient::refresh()
{
    const auto self = shared_from_this();
    try {
        OAuthCredentials fresh = co_await refreshCredentials(*network_, client_, credentials_, clock_);
        // If close() ran while the refresh was pending, the new credentials are dropped and the
        // call fails as not connected.
        if (closed_)
            throw CloudNotConnectedError();
        credentials_ = std::move(fresh);
        if (onUpdate_)
            onUpdate_(credentials_);
    } catch (const CloudAccessRevokedError&) {
        // The callback is taken before close() clears it, so it still runs once; the error is then
        // rethrown to the caller.
        auto revoked = std::move(onRevoked_);
        close();
        if (revoked)
            revoked();
        throw;
    }
}

QCoro::Task<OutboundResponse> AuthorizedClient::send(OutboundRequest request)
{
    const auto self = shared_from_this();
    if (closed_)
        throw CloudNotConnectedError();
    if (accessTokenLapsing())
        co_await refresh();

    bool refreshed = false;
    for (;;) {
        // Each attempt signs a fresh copy of the unsigned request, so a retry never carries two
        // Authorization headers.
        OutboundRequest signedRequest = request;
        // When the credentials name no token type, the Bearer scheme is used.
        const QString type = credentials_.tokenType.isEmpty() ? QStringLiteral("Bearer") : credentials_.tokenType;
        signedRequest.headers.append({"Authorization", (type + QLatin1Char(' ') + credentials_.accessToken).toUtf8()});
        OutboundResponse response = co_await sendHttp(*network_, std::move(signedRequest), client_.requestTimeout, driveService);
        if (closed_)
            throw CloudNotConnectedError();
        // A token revoked early or expired by the server's clock: one refresh, one retry.
        if (response.status != 401 || refreshed)
            co_return response;
        co_await refresh();
        refreshed = true;
    }
}

} // namespace quorin
