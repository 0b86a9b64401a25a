#pragma once

#include <string_view>

namespace quorin {

struct Vault;

/// Vault::fromJsonText: streams the document's record lists through the records' own fromJson.
[[nodiscard]] Vault readVaultText(std::string_view utf8);

} // namespace quorin
