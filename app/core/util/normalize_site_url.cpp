#include "core/util/normalize_site_url.h"

#include <QRegularExpression>

namespace quorin {

namespace {

bool isWebScheme(const QString& scheme)
{
    return scheme == u"http" || scheme == u"https";
}

} // namespace

std::optional<QUrl> normalizeSiteUrl(const QString& typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return std::nullopt;

    static const QRegularExpression schemeForm(
        QStringLiteral("^([a-zA-Z][a-zA-Z0-9+.\\-]*):(.*)$"),
        QRegularExpression::DotMatchesEverythingOption);
    if (const QRegularExpressionMatch match = schemeForm.match(text); match.hasMatch()) {
        const QString rest = match.captured(2);
        // "host:8080" is a host with a port, not a scheme.
        if (!rest.isEmpty() && rest.front().unicode() >= '0' && rest.front().unicode() <= '9')
            text.prepend(u"https://");
        else if (!isWebScheme(match.captured(1).toLower()))
            return std::nullopt;
    } else {
        text.prepend(u"https://");
    }

    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.hasFragment() || url.host().isEmpty()
        || !isWebScheme(url.scheme()))
        return std::nullopt;
    return url;
}

} // namespace quorin
