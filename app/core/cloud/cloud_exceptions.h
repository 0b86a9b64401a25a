#pragma once

// Failures of the cloud drive and its sign-in. Their texts reach the user (a restore's failure
// text), so they name what went wrong and never carry tokens, codes or request addresses.

#include <QString>

#include <stdexcept>

namespace quorin {

/// Every cloud failure; what() is the text for the user.
class CloudException : public std::runtime_error
{
public:
    explicit CloudException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// No authorised client: the account is not connected (or the build has no desktop client).
/// The text form is that of a state error.
class CloudNotConnectedError final : public CloudException
{
public:
    CloudNotConnectedError() : CloudException(QStringLiteral("Bad state: Google Drive is not connected")) {}

    [[nodiscard]] static QString message() { return QStringLiteral("Google Drive is not connected"); }
};

/// The token endpoint refused the stored refresh token ("invalid_grant"): access was revoked or
/// has lapsed, so the account has to be connected again.
class CloudAccessRevokedError final : public CloudException
{
public:
    CloudAccessRevokedError() : CloudException(QStringLiteral("Google Drive access was revoked; connect the account again")) {}
};

/// A drive or token request that failed (network, HTTP status, a reply that does not fit).
class CloudRequestError final : public CloudException
{
public:
    using CloudException::CloudException;
};

} // namespace quorin
