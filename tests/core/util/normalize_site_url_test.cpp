/*
 * Runs normalizeSiteUrl over typed site addresses and compares the resulting URL text, or its
 * absence, with the table.
 */
#include "core/util/normalize_site_url.h"

#include <gtest/gtest.h>

TEST(NormalizeSiteUrlTest, TypedSites)
{
    struct Case
    {
        QString typed;
        std::optional<QString> url;
    };
    // Text without a scheme gets https, and http and https keep their own scheme. Scheme and host
    // are lower-cased, but the path keeps its case. A fragment, another scheme, no host, inner
    // whitespace or a bad port gives no URL. "example.com:abc" fails because the part before the
    // colon reads as a scheme.
    const Case cases[] = {
        {"example.com", "https://example.com"},
        {"  example.com/login?next=1  ", "https://example.com/login?next=1"},
        {"example.com:8080", "https://example.com:8080"},
        {"localhost:3000/admin", "https://localhost:3000/admin"},
        {"http://example.com", "http://example.com"},
        {"HTTPS://Example.COM/Path", "https://example.com/Path"},
        {"https://user@example.com:8443/a", "https://user@example.com:8443/a"},
        {"ftp://example.com", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"mailto:someone@example.com", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"https://example.com/#top", std::nullopt},
        {"example.com#", std::nullopt},
        {"", std::nullopt},
        {" \t\n ", std::nullopt},
        {"http:example.com", std::nullopt},   // no host
        {"https://", std::nullopt},
        {"//example.com", std::nullopt},
        {"exa mple.com", std::nullopt},       // refused by strict parsing
        {"example.com\nevil.com", std::nullopt},
        {"example.com:abc", std::nullopt},    // a scheme other than http(s)
        {"example.com:99999", std::nullopt},  // port out of range
    };
    for (const Case& c : cases) {
        const auto url = quorin::normalizeSiteUrl(c.typed);
        // Presence is asserted first, so a missing URL never reaches the dereference below.
        ASSERT_EQ(url.has_value(), c.url.has_value()) << c.typed.toStdString();
        if (url) {
            EXPECT_EQ(url->toString(), *c.url) << c.typed.toStdString();
        }
    }
}
