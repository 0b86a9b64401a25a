#pragma once

#include <QString>

#include <optional>

namespace quorin {

/// What a password suggestion is made for: the site's word and the year and month it uses.
struct SuggestContext
{
    /// The lower-case word that stands for the site.
    QString siteToken;
    int year;
    /// 1 to 12.
    int month;

    /// The token comes from the site address, or from the title when the address is blank: its
    /// first run of ASCII letters after any scheme and "www.", else "x". Year and month default to
    /// the current local ones.
    [[nodiscard]] static SuggestContext fromEntry(const QString& title, const QString& siteAddress,
                                                  std::optional<int> year = std::nullopt,
                                                  std::optional<int> month = std::nullopt);

    friend bool operator==(const SuggestContext&, const SuggestContext&) = default;
};

} // namespace quorin
