#pragma once

// The token endpoint of the sign-in: the authorization code exchange (with the PKCE verifier) and
// the refresh with the refresh token.

#include "core/cloud/google_desktop_client.h"
#include "core/cloud/oauth_credentials.h"

#include <QCoroTask>

class QNetworkAccessManager;

namespace quorin {

class WallClock;

/// Credentials from a code the browser brought back; fails with CloudRequestError.
QCoro::Task<OAuthCredentials> exchangeAuthorizationCode(QNetworkAccessManager& network, GoogleDesktopClient client,
                                                        QString code, QString verifier, QString redirectUri,
                                                        const WallClock& clock);

/// The current credentials with a fresh access token; a reply without a new refresh token keeps
/// the current one. Fails with CloudAccessRevokedError when the endpoint answers "invalid_grant",
/// else with CloudRequestError.
QCoro::Task<OAuthCredentials> refreshCredentials(QNetworkAccessManager& network, GoogleDesktopClient client,
                                                 OAuthCredentials current, const WallClock& clock);

} // namespace quorin
