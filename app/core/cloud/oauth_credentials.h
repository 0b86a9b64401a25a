#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace quorin {

/// The OAuth credentials of the connected account, as kept in the keychain item
/// "gdrive_desktop_credentials".
struct OAuthCredentials
{
    QString tokenType;
    QString accessToken;
    /// When the access token lapses (UTC).
    QDateTime expiry;
    std::optional<QString> refreshToken;
    std::optional<QString> idToken;
    QStringList scopes;

    /// Compact JSON: {"accessToken":{"type","data","expiry"},"refreshToken"?,"idToken","scopes"}.
    [[nodiscard]] QByteArray toJson() const;
    /// None for a text that does not decode or does not have that form.
    [[nodiscard]] static std::optional<OAuthCredentials> fromJson(const QByteArray& text);
};

} // namespace quorin
