#pragma once

#include "data/models/vault.h"

#include <optional>
#include <string_view>

namespace quorin {

/// Vault::fromJsonText: the whole text is parsed and checked at once (grammar, UTF-8, escapes) and
/// read straight into the records, with no JSON tree per record. Results and failure messages are
/// readVaultTextSax's: text this reader does not decide itself (any text that is not JSON, for
/// one) is handed to that reader.
[[nodiscard]] Vault readVaultText(std::string_view utf8);

/// That reader's own part: none where it hands the text on.
[[nodiscard]] std::optional<Vault> readVaultTextDirect(std::string_view utf8);

} // namespace quorin
