#pragma once

#include <QStringList>
#include <QUrl>

#include <chrono>

namespace quorin {

/// The desktop OAuth client and the addresses the sign-in and the drive use. The id and secret
/// come from the build (empty unless it supplies them); the addresses are Google's unless a test
/// points them at a local server.
struct GoogleDesktopClient
{
    QString clientId;
    QString clientSecret;
    QUrl authorizationUrl{QStringLiteral("https://accounts.google.com/o/oauth2/v2/auth")};
    QUrl tokenUrl{QStringLiteral("https://oauth2.googleapis.com/token")};
    /// The drive's API root; requests go to it followed by "drive/v3/" or "upload/drive/v3/".
    QUrl apiRoot{QStringLiteral("https://www.googleapis.com/")};
    /// Only the application-data folder: the app never sees the user's other files.
    QStringList scopes{QStringLiteral("https://www.googleapis.com/auth/drive.appdata")};
    /// How long the sign-in waits for the browser to come back.
    std::chrono::milliseconds signInTimeLimit = std::chrono::minutes(5);
    /// How long one request may go without progress.
    std::chrono::milliseconds requestTimeout = std::chrono::seconds(60);

    [[nodiscard]] bool isConfigured() const { return !clientId.isEmpty() && !clientSecret.isEmpty(); }
    /// The scope every sign-in must grant.
    [[nodiscard]] static QString appDataScope() { return QStringLiteral("https://www.googleapis.com/auth/drive.appdata"); }

    /// The client the build supplies, with Google's addresses.
    [[nodiscard]] static GoogleDesktopClient fromBuild();
};

} // namespace quorin
