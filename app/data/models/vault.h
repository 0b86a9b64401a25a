#pragma once

// The whole decrypted content of the vault.

#include "data/models/archive_entry.h"
#include "data/models/json_fields.h"
#include "data/models/memo_category.h"
#include "data/models/password_entry.h"
#include "data/models/password_rule.h"

#include <QList>

#include <optional>
#include <string>
#include <string_view>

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
    /// The compact UTF-8 text of toJson (the same bytes as toJson().dump()), written without the tree.
    [[nodiscard]] std::string toJsonText() const;
    /// One bad record fails the whole read: nothing is skipped.
    [[nodiscard]] static Vault fromJson(const Json& json);
    /// The same from the document's UTF-8 text, read straight into the records (no JSON tree).
    /// Text that is not JSON also throws FormatException.
    [[nodiscard]] static Vault fromJsonText(std::string_view utf8);

    /// The rule under "passwordRule" of a vault object; none when absent or null.
    [[nodiscard]] static std::optional<PasswordRule> ruleFromJson(const Json& vaultObject);

    bool operator==(const Vault&) const = default;
};

} // namespace quorin
