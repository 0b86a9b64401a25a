/*
 * Talks to the OAuth token endpoint. exchangeAuthorizationCode and refreshCredentials each build a
 * form-encoded body, send it through post, and fold the JSON reply into credentials with merged.
 * post turns a failed status into CloudRequestError, or into CloudAccessRevokedError when a
 * refresh gets "invalid_grant", and it rejects any reply without an access_token. merged takes the
 * expiry from the WallClock passed in. The code exchange starts from empty credentials that carry
 * the requested scopes, while a refresh starts from the current credentials, so fields the reply
 * leaves out are kept.
 */
#include "core/cloud/oauth_token_endpoint.h"

#include "core/cloud/cloud_exceptions.h"
#include "core/cloud/http_exchange.h"
#include "core/platform/wall_clock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace quorin {

namespace {

const QString service = QStringLiteral("Google sign-in");

// Percent-encodes each name and value and joins the pairs with '&'; for example ("a","x
// y"),("b","1") gives "a=x%20y&b=1". An empty list gives an empty body.
QByteArray formBody(const QList<QPair<QString, QString>>& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body += '&';
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return body;
}

QCoro::Task<QJsonObject> post(QNetworkAccessManager& network, const GoogleDesktopClient& client, QByteArray body,
                              bool refreshing)
{
    OutboundRequest request = makeOutboundRequest(
        "POST", client.tokenUrl, {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept", "application/json"}},
        std::move(body));
    const OutboundResponse response = co_await sendHttp(network, std::move(request), client.requestTimeout, service);
    // A body that is not a JSON object gives an empty object, so the lookups of "error" and
    // "access_token" below simply find nothing.
    const QJsonObject json = QJsonDocument::fromJson(response.body).object();
    if (!response.succeeded()) {
        // invalid_grant counts as revocation only on a refresh; during a code exchange the same
        // reply is an ordinary request error.
        if (refreshing && json.value(QLatin1String("error")).toString() == QLatin1String("invalid_grant"))
            throw CloudAccessRevokedError();
        throw CloudRequestError(QStringLiteral("%1 failed (HTTP %2)").arg(service).arg(response.status));
    }
    // Checked even on a success status, so merged never stores an empty access token.
    if (json.value(QLatin1String("access_token")).toString().isEmpty())
        throw CloudRequestError(QStringLiteral("%1 sent a reply without an access token").arg(service));
    co_return json;
}

/// The reply's fields over the ones that were there before.
OAuthCredentials merged(const QJsonObject& json, OAuthCredentials base, const WallClock& clock)
{
    base.accessToken = json.value(QLatin1String("access_token")).toString();
    // A missing token_type becomes "Bearer" and a missing expires_in becomes 3600. For example, a
    // reply at 12:00:00 UTC with no expires_in expires at 13:00:00 UTC.
    base.tokenType = json.value(QLatin1String("token_type")).toString(QStringLiteral("Bearer"));
    const int expiresIn = json.value(QLatin1String("expires_in")).toInt(3600);
    // The expiry is counted from when the reply is processed, as read from the injected clock.
    base.expiry = clock.now().toUTC().addSecs(expiresIn);
    const QString refreshToken = json.value(QLatin1String("refresh_token")).toString();
    // An empty or absent refresh_token or id_token leaves base's earlier value in place.
    if (!refreshToken.isEmpty())
        base.refreshToken = refreshToken;
    const QString idToken = json.value(QLatin1String("id_token")).toString();
    if (!idToken.isEmpty())
        base.idToken = idToken;
    // An answer without "scope" grants what was asked for.
    const QString scope = json.value(QLatin1String("scope")).toString();
    if (!scope.isEmpty())
        base.scopes = scope.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return base;
}

} // namespace

QCoro::Task<OAuthCredentials> exchangeAuthorizationCode(QNetworkAccessManager& network, GoogleDesktopClient client,
                                                        QString code, QString verifier, QString redirectUri,
                                                        const WallClock& clock)
{
    QByteArray body = formBody({
        {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
        {QStringLiteral("code"), code},
        {QStringLiteral("code_verifier"), verifier},
        {QStringLiteral("redirect_uri"), redirectUri},
        {QStringLiteral("client_id"), client.clientId},
        {QStringLiteral("client_secret"), client.clientSecret},
    });
    // false here: on a code exchange, invalid_grant is not reported as revoked access.
    const QJsonObject json = co_await post(network, client, std::move(body), false);
    OAuthCredentials requested;
    // Seeding with the requested scopes means a reply without "scope" keeps them.
    requested.scopes = client.scopes;
    co_return merged(json, std::move(requested), clock);
}

QCoro::Task<OAuthCredentials> refreshCredentials(QNetworkAccessManager& network, GoogleDesktopClient client,
                                                 OAuthCredentials current, const WallClock& clock)
{
    // With no refresh token there is nothing to send, so the access counts as revoked without any
    // network call.
    if (!current.refreshToken || current.refreshToken->isEmpty())
        throw CloudAccessRevokedError();
    QByteArray body = formBody({
        {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
        {QStringLiteral("refresh_token"), *current.refreshToken},
        {QStringLiteral("client_id"), client.clientId},
        {QStringLiteral("client_secret"), client.clientSecret},
    });
    const QJsonObject json = co_await post(network, client, std::move(body), true);
    // Merging over current keeps the existing refresh token when the reply brings no new one.
    co_return merged(json, std::move(current), clock);
}

} // namespace quorin
