/*
 * Converts a Vault to and from a Json tree and to and from its UTF-8 text. The tree paths read
 * each record list through the records' own fromJson, while the text paths go through
 * writeVaultText and readVaultText. The streaming reader also calls ruleFromJson, so a bad rule is
 * reported with the same prefix either way.
 */
#include "data/models/vault.h"

#include "data/models/vault_text_reader.h"
#include "data/models/vault_text_writer.h"

namespace quorin {

Json Vault::toJson() const
{
    Json json = json::objectWithRoom(5);
    json["schemaVersion"] = schemaVersion;
    json["passwords"] = json::listJson(passwords);
    json["archives"] = json::listJson(archives);
    json["categories"] = json::listJson(categories);
    // Having no rule is still written, as an explicit null.
    json["passwordRule"] = passwordRule ? passwordRule->toJson() : Json(nullptr);
    return json;
}

std::string Vault::toJsonText() const
{
    return writeVaultText(*this);
}

Vault Vault::fromJson(const Json& json)
{
    json::requireObject(json, "vault");
    Vault vault;
    vault.passwords = json::readList(json, "passwords", &PasswordEntry::fromJson);
    vault.archives = json::readList(json, "archives", &ArchiveEntry::fromJson);
    vault.categories = json::readList(json, "categories", &MemoCategory::fromJson);
    vault.passwordRule = ruleFromJson(json);
    return vault;
}

Vault Vault::fromJsonText(std::string_view utf8)
{
    return readVaultText(utf8);
}

std::optional<PasswordRule> Vault::ruleFromJson(const Json& vaultObject)
{
    const Json* rule = json::field(vaultObject, "passwordRule");
    if (!rule)
        return std::nullopt;
    try {
        return PasswordRule::fromJson(*rule);
    } catch (const FormatException& failure) {
        // Prefixes the rule's own message so the error says it came from "passwordRule".
        throw FormatException(std::string("passwordRule: ") + failure.what());
    }
}

} // namespace quorin
