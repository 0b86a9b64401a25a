#pragma once

#include <QString>
#include <QCoroTask>

#include <memory>
#include <optional>

namespace quorin {

class AuthorizedClient;

/// A way of signing in to the user's Google account that hands out an authorised HTTP client.
class GoogleAuthStrategy
{
public:
    virtual ~GoogleAuthStrategy() = default;

    [[nodiscard]] virtual bool isConfigured() const = 0;
    /// Binds a client from the stored credentials; whether a client is bound.
    virtual QCoro::Task<bool> signInSilently() = 0;
    /// The user's consent in the browser; true only when access was granted and stored.
    virtual QCoro::Task<bool> signInInteractive() = 0;
    /// Forgets the client and the stored credentials.
    virtual QCoro::Task<> signOut() = 0;
    /// The bound client, else one from a silent sign-in, else null.
    virtual QCoro::Task<std::shared_ptr<AuthorizedClient>> authenticatedClient() = 0;
    [[nodiscard]] virtual std::optional<QString> accountLabel() const = 0;
};

} // namespace quorin
