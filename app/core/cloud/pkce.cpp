/*
 * Makes the PKCE verifier, its S256 challenge and the sign-in state, using OpenSSL's RAND_bytes
 * for randomness and base64url without padding for text.
 */
#include "core/cloud/pkce.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <openssl/rand.h>

#include <stdexcept>

namespace quorin::pkce {

namespace {

constexpr auto base64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QString randomText(int bytes)
{
    QByteArray random(bytes, Qt::Uninitialized);
    // If RAND_bytes fails, this throws rather than return a value that is not random.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), bytes) != 1)
        throw std::runtime_error("No secure random bytes available");
    return QString::fromLatin1(random.toBase64(base64Url));
}

} // namespace

QString newVerifier()
{
    // 32 bytes encode to 43 characters (32 × 4 / 3 rounded up, with no padding).
    return randomText(32);
}

QString challengeS256(const QString& verifier)
{
    // The verifier is base64url ASCII, so toLatin1 loses nothing; the 32-byte digest likewise
    // becomes 43 characters.
    const QByteArray digest = QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toBase64(base64Url));
}

QString newState()
{
    // 24 bytes encode to exactly 32 characters, with no padding to drop.
    return randomText(24);
}

} // namespace quorin::pkce
