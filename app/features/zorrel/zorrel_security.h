#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quorin {

/// The checks and secrets of the browser vault server.
class ZorrelSecurity
{
public:
    /// The port of the browser vault in the app.
    static constexpr quint16 defaultPort = 8787;
    static constexpr int tokenLength = 43;

    /// 43 characters drawn uniformly from A-Z, a-z and 0-9 by the secure random source: page tokens
    /// and session ids.
    [[nodiscard]] static QString newToken();

    /// Exactly "127.0.0.1:{port}" or "localhost:{port}".
    [[nodiscard]] static bool isAllowedHost(QByteArrayView host, quint16 port = defaultPort);
    /// Exactly "http://127.0.0.1:{port}" or "http://localhost:{port}": the page's own origin.
    [[nodiscard]] static bool isAllowedOrigin(QByteArrayView origin, quint16 port = defaultPort);

    /// The trimmed text is an absolute http or https address with a host and no fragment part.
    /// No scheme is added: a bare host name is not safe.
    [[nodiscard]] static bool isSafeSiteUrl(const QString& text);

    /// Texts of different length differ at once; otherwise every byte is compared (CRYPTO_memcmp).
    [[nodiscard]] static bool constantTimeEquals(QByteArrayView a, QByteArrayView b);
};

} // namespace quorin
