#pragma once

// Proof key for the authorization code exchange (S256), and the random "state" of one sign-in.

#include <QString>

namespace quorin::pkce {

/// 43 characters of base64url from 32 random bytes.
[[nodiscard]] QString newVerifier();
/// base64url (no padding) of the verifier's SHA-256.
[[nodiscard]] QString challengeS256(const QString& verifier);
/// A fresh random value, checked when the browser comes back.
[[nodiscard]] QString newState();

} // namespace quorin::pkce
