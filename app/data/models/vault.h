#pragma once

// The whole decrypted content of the vault.

#include "data/models/archive_entry.h"
#include "data/models/json_fields.h"
#include "data/models/memo_category.h"
#include "data/models/password_entry.h"
#include "data/models/password_rule.h"

#include <QList>

#include <optional>

namespace quorin {

struct Vault
{
    /// Written into every vault document; reading ignores it.
    static constexpr int schemaVersion = 5;

    /// Memos, sign-in records and schedule events alike.
    QList<PasswordEntry> passwords{};
    QList<ArchiveEntry> archives{};
    QList<MemoCategory> categories{};
    std::optional<PasswordRule> passwordRule{};

    [[nodiscard]] Json toJson() const;
    /// One bad record fails the whole read: nothing is skipped.
    [[nodiscard]] static Vault fromJson(const Json& json);

    bool operator==(const Vault&) const = default;
};

} // namespace quorin
