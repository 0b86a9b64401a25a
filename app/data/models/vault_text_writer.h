#pragma once

// The vault's compact JSON text, written straight from the records: the same bytes as
// Vault::toJson().dump(), without building the tree.

#include <QString>

#include <string>

namespace quorin {

struct Vault;

/// Throws FormatException where toJson would (a time that could not be read back).
[[nodiscard]] std::string writeVaultText(const Vault& vault);

namespace json {

/// Appends text as a JSON string, escaped as the stored documents are ("\n", "\u001f", raw UTF-8).
void appendQuoted(std::string& out, const QString& text);

} // namespace json
} // namespace quorin
