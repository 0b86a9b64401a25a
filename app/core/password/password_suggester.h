#pragma once

// Suggested passwords built from the user's composition rule for one site, year and month.

#include "core/password/suggest_context.h"
#include "data/models/password_rule.h"

#include <QString>

#include <optional>

namespace quorin {

struct SuggestResult
{
    QString text;
    /// True when digits, a symbol, letter cases or length had to be added to meet the policy.
    bool adjusted;

    friend bool operator==(const SuggestResult&, const SuggestResult&) = default;
};

class PasswordSuggester
{
public:
    /// The rule's segments in order, then the policy (mixed classes, minimum length).
    /// typedBase is the word for a rule that does not store its own; throws std::invalid_argument
    /// "BASE word required when storeBase is off" when such a rule gets none.
    [[nodiscard]] static SuggestResult generate(const PasswordRule& rule, const SuggestContext& context,
                                                const std::optional<QString>& typedBase = std::nullopt);
};

} // namespace quorin
