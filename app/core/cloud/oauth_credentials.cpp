/*
 * Converts OAuthCredentials to and from a compact JSON text using nlohmann's ordered_json, which
 * keeps keys in the order they are set. toJson writes the access token as a nested object with its
 * expiry in UTC ISO form with milliseconds. fromJson accepts a text only when each required field
 * is present with the right JSON type, and it returns none at the first mismatch. The optional
 * tokens round-trip: a missing refreshToken is left out, a missing idToken is written as null, and
 * both read back as absent.
 */
#include "core/cloud/oauth_credentials.h"

#include <nlohmann/json.hpp>

namespace quorin {

namespace {

using nlohmann::ordered_json;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

QString text(const ordered_json& value)
{
    // get<std::string> throws on a non-string value, so every caller checks is_string first.
    return QString::fromStdString(value.get<std::string>());
}

} // namespace

QByteArray OAuthCredentials::toJson() const
{
    ordered_json json;
    json["accessToken"] = ordered_json{
        {"type", utf8(tokenType)},
        {"data", utf8(accessToken)},
        {"expiry", utf8(expiry.toUTC().toString(Qt::ISODateWithMs))},
    };
    if (refreshToken)
        json["refreshToken"] = utf8(*refreshToken);
    // idToken is always written, as null when absent, while refreshToken is omitted; present()
    // treats both forms the same when reading.
    json["idToken"] = idToken ? ordered_json(utf8(*idToken)) : ordered_json(nullptr);
    ordered_json scopeList = ordered_json::array();
    for (const QString& scope : scopes)
        scopeList.push_back(utf8(scope));
    json["scopes"] = std::move(scopeList);
    return QByteArray::fromStdString(json.dump());
}

std::optional<OAuthCredentials> OAuthCredentials::fromJson(const QByteArray& bytes)
{
    // With exceptions off, malformed text yields a discarded value instead of throwing.
    const ordered_json json = ordered_json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    // A key holding null counts as missing, so "idToken": null reads back as no id token.
    const auto present = [](const ordered_json& object, const char* key) {
        return object.contains(key) && !object.at(key).is_null();
    };
    if (!present(json, "accessToken") || !json.at("accessToken").is_object())
        return std::nullopt;
    const ordered_json& access = json.at("accessToken");
    for (const char* key : {"type", "data", "expiry"}) {
        if (!present(access, key) || !access.at(key).is_string())
            return std::nullopt;
    }
    OAuthCredentials credentials;
    credentials.tokenType = text(access.at("type"));
    credentials.accessToken = text(access.at("data"));
    // An expiry text that QDateTime cannot parse makes the whole record invalid.
    credentials.expiry = QDateTime::fromString(text(access.at("expiry")), Qt::ISODateWithMs);
    if (!credentials.expiry.isValid())
        return std::nullopt;
    if (present(json, "refreshToken")) {
        if (!json.at("refreshToken").is_string())
            return std::nullopt;
        credentials.refreshToken = text(json.at("refreshToken"));
    }
    if (present(json, "idToken")) {
        if (!json.at("idToken").is_string())
            return std::nullopt;
        credentials.idToken = text(json.at("idToken"));
    }
    // The scopes array is required but may be empty; a single non-string element rejects the
    // record.
    if (!present(json, "scopes") || !json.at("scopes").is_array())
        return std::nullopt;
    for (const ordered_json& scope : json.at("scopes")) {
        if (!scope.is_string())
            return std::nullopt;
        credentials.scopes.append(text(scope));
    }
    return credentials;
}

} // namespace quorin
