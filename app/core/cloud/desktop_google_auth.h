#pragma once

#include "core/cloud/google_auth_strategy.h"
#include "core/cloud/google_desktop_client.h"
#include "core/cloud/oauth_credentials.h"

#include <QUrl>

#include <functional>
#include <memory>

namespace quorin {

class OneShotTimer;
class SecretStore;
class WallClock;

/// The desktop sign-in: OAuth 2.0 for a native app (authorization code with PKCE S256 and a
/// random state, the system browser, the redirect on a loopback listener), with the account's
/// credentials kept only in the keychain item "gdrive_desktop_credentials".
///
/// Written over QtNetwork rather than QtNetworkAuth: Qt 6.4's code flow has no PKCE, no
/// refresh before expiry, and its reply handler keeps answering until closed, with no time limit.
class DesktopGoogleAuth final : public GoogleAuthStrategy
{
public:
    struct Services
    {
        std::shared_ptr<SecretStore> secrets;
        /// Opens a URL in the user's browser; false when nothing opened it.
        std::function<bool(const QUrl&)> launcher;
        const WallClock* clock = nullptr;
        /// The sign-in's time limit.
        std::shared_ptr<OneShotTimer> signInTimer;
    };

    DesktopGoogleAuth(GoogleDesktopClient client, Services services);
    ~DesktopGoogleAuth() override;

    [[nodiscard]] bool isConfigured() const override { return client_.isConfigured(); }
    QCoro::Task<bool> signInSilently() override;
    QCoro::Task<bool> signInInteractive() override;
    QCoro::Task<> signOut() override;
    QCoro::Task<std::shared_ptr<AuthorizedClient>> authenticatedClient() override;
    [[nodiscard]] std::optional<QString> accountLabel() const override;

    /// Opens the URL in the external browser (QDesktopServices).
    static bool defaultLaunch(const QUrl& url);

    static inline const QString credentialsKey = QStringLiteral("gdrive_desktop_credentials");

private:
    QCoro::Task<std::optional<OAuthCredentials>> restore();
    void bind(std::shared_ptr<AuthorizedClient> client);
    void unbind();

    GoogleDesktopClient client_;
    Services services_;
    std::shared_ptr<AuthorizedClient> bound_;
    bool signingIn_ = false;
    /// Callbacks held by clients check this, so that none reaches a destroyed object.
    std::shared_ptr<DesktopGoogleAuth*> self_;
};

} // namespace quorin
