/*
 * Draws page tokens and session ids from OpenSSL's random source, and checks the Host and Origin
 * headers and site address text the browser vault server receives. Token comparison goes through a
 * length check and then OpenSSL's constant-time compare.
 */
#include "features/zorrel/zorrel_security.h"

#include <QUrl>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace quorin {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int alphabetSize = 62;
// Bytes at or above the largest multiple of 62 are drawn again, so that every character is
// equally likely.
constexpr int acceptBelow = 256 - 256 % alphabetSize;

// Builds the exact text to compare against: "localhost:" with port 8787 gives "localhost:8787", so
// another port, other letter case or any extra text fails the check.
QByteArray withPort(const char* prefix, quint16 port)
{
    return QByteArray(prefix) + QByteArray::number(port);
}

} // namespace

QString ZorrelSecurity::newToken()
{
    QString token;
    token.reserve(tokenLength);
    std::array<unsigned char, 64> pool{};
    // Refills the 64-byte pool until 43 characters are accepted; with about 62 of 64 bytes
    // accepted on average, one fill is usually enough.
    while (token.size() < tokenLength) {
        // A failing source throws instead of returning a short or weak token.
        if (RAND_bytes(pool.data(), static_cast<int>(pool.size())) != 1)
            throw std::runtime_error("secure random source failed");
        for (unsigned char byte : pool) {
            // acceptBelow is 256 - 256 % 62 = 248, so byte 250 is skipped, and byte 70 maps to 70
            // % 62 = 8, the letter 'I'.
            if (byte >= acceptBelow)
                continue;
            token.append(QLatin1Char(alphabet[byte % alphabetSize]));
            if (token.size() == tokenLength)
                break;
        }
    }
    // Wipes the drawn bytes, including unused ones, before the pool leaves the stack.
    OPENSSL_cleanse(pool.data(), pool.size());
    return token;
}

bool ZorrelSecurity::isAllowedHost(QByteArrayView host, quint16 port)
{
    return host == withPort("127.0.0.1:", port) || host == withPort("localhost:", port);
}

bool ZorrelSecurity::isAllowedOrigin(QByteArrayView origin, quint16 port)
{
    return origin == withPort("http://127.0.0.1:", port)
        || origin == withPort("http://localhost:", port);
}

bool ZorrelSecurity::isSafeSiteUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    // A bare host such as "example.com" parses as relative and is refused below.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.hasFragment() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool ZorrelSecurity::constantTimeEquals(QByteArrayView a, QByteArrayView b)
{
    // The length check must come first because CRYPTO_memcmp compares a fixed byte count; only a
    // length difference returns early.
    if (a.size() != b.size())
        return false;
    return CRYPTO_memcmp(a.data(), b.data(), static_cast<size_t>(a.size())) == 0;
}

} // namespace quorin
