#include "data/models/vault.h"

namespace quorin {

Json Vault::toJson() const
{
    Json json = Json::object();
    json["schemaVersion"] = schemaVersion;
    json["passwords"] = json::listJson(passwords);
    json["archives"] = json::listJson(archives);
    json["categories"] = json::listJson(categories);
    json["passwordRule"] = passwordRule ? passwordRule->toJson() : Json(nullptr);
    return json;
}

Vault Vault::fromJson(const Json& json)
{
    json::requireObject(json, "vault");
    Vault vault;
    vault.passwords = json::readList(json, "passwords", &PasswordEntry::fromJson);
    vault.archives = json::readList(json, "archives", &ArchiveEntry::fromJson);
    vault.categories = json::readList(json, "categories", &MemoCategory::fromJson);
    if (const Json* rule = json::field(json, "passwordRule")) {
        try {
            vault.passwordRule = PasswordRule::fromJson(*rule);
        } catch (const FormatException& failure) {
            throw FormatException(std::string("passwordRule: ") + failure.what());
        }
    }
    return vault;
}

} // namespace quorin
