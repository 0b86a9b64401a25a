#pragma once

#include <string_view>

namespace quorin {

struct Vault;

/// Streams the document's record lists through the records' own (tree) fromJson. The fast reader
/// hands a document to this one when it meets anything it does not decide itself (text that is
/// not JSON, for one), so that every result and every message stays exactly this reader's.
[[nodiscard]] Vault readVaultTextSax(std::string_view utf8);

} // namespace quorin
