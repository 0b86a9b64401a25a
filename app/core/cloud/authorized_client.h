#pragma once

#include "core/cloud/google_desktop_client.h"
#include "core/cloud/http_exchange.h"
#include "core/cloud/oauth_credentials.h"

#include <QCoroTask>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace quorin {

class WallClock;

/// An HTTP client that signs each request with the account's access token and refreshes the token
/// with the refresh token shortly before it lapses, and once more when a request is refused with
/// 401. Every refresh hands the new credentials to the update listener (which stores them).
class AuthorizedClient : public std::enable_shared_from_this<AuthorizedClient>
{
public:
    AuthorizedClient(GoogleDesktopClient client, OAuthCredentials credentials, const WallClock& clock);
    ~AuthorizedClient();

    /// The request with an Authorization header; fails with CloudNotConnectedError once closed, with
    /// CloudAccessRevokedError when the refresh token was refused, else as sendHttp does.
    QCoro::Task<OutboundResponse> send(OutboundRequest request);

    [[nodiscard]] const OAuthCredentials& credentials() const { return credentials_; }
    [[nodiscard]] const GoogleDesktopClient& desktopClient() const { return client_; }

    void setCredentialsListener(std::function<void(const OAuthCredentials&)> listener) { onUpdate_ = std::move(listener); }
    /// Called once when the token endpoint refuses the refresh token.
    void setRevokedListener(std::function<void()> listener) { onRevoked_ = std::move(listener); }

    /// Ends the client: requests after this fail as not connected.
    void close();
    [[nodiscard]] bool isClosed() const { return closed_; }

private:
    QCoro::Task<> refresh();
    [[nodiscard]] bool accessTokenLapsing() const;

    GoogleDesktopClient client_;
    OAuthCredentials credentials_;
    const WallClock& clock_;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::function<void(const OAuthCredentials&)> onUpdate_;
    std::function<void()> onRevoked_;
    bool closed_ = false;
};

} // namespace quorin
