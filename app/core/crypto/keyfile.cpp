/*
 * Turns the key file into compact JSON and parses stored text back into it. Input that is
 * oversized, nested too deeply or malformed is rejected with FormatException. Parsing checks the
 * size first, then the JSON syntax under a depth limit, then each field, and leaves the parameter
 * and salt bounds to KdfParams.
 */
#include "core/crypto/keyfile.h"

#include <string>

namespace quorin {

namespace {

// The key file nests two levels; anything far deeper is hostile.
constexpr int maxDepth = 32;

QByteArray decodeBase64(const Json& object, std::string_view key)
{
    // Latin-1 is enough here because valid Base64 is plain ASCII; any other character turns into a
    // byte that strict decoding rejects.
    const QByteArray text = json::requireString(object, key).toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw FormatException("\"" + std::string(key) + "\": not Base64");
    return *decoded;
}

} // namespace

Json Keyfile::toJson() const
{
    Json json = Json::object();
    json["version"] = 2;
    json["kdf"] = kdf.toJson();
    json["salt"] = salt.toBase64().toStdString();
    json["wrappedKey"] = wrappedKey.toBase64().toStdString();
    json["hint"] = json::toUtf8(hint.value_or(QString()));
    return json;
}

QByteArray Keyfile::serialize() const
{
    const std::string text = toJson().dump();
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

Keyfile Keyfile::parse(const QByteArray& text)
{
    // The bound is enforced here too, so a read capped at maxSize + 1 bytes, that is 65,537, fails
    // here as too large.
    if (text.size() > maxSize)
        throw FormatException("key file: larger than " + std::to_string(maxSize) + " bytes");
    Json json;
    try {
        // The callback sees the nesting depth of each event and stops the parse once it passes 32;
        // returning true keeps every value.
        json = Json::parse(text.cbegin(), text.cend(), [](int depth, Json::parse_event_t, Json&) {
            if (depth > maxDepth)
                throw FormatException("key file: nested too deeply");
            return true;
        });
    } catch (const Json::exception& failure) {
        throw FormatException(std::string("key file: not JSON (") + failure.what() + ")");
    }
    json::requireObject(json, "key file");
    const Json* kdf = json::field(json, "kdf");
    if (!kdf)
        throw FormatException("\"kdf\": required");

    Keyfile keyfile;
    // The parameters are read and bounded before the salt and wrapped key, so costs out of range
    // fail before any Base64 is decoded.
    keyfile.kdf = KdfParams::fromJson(*kdf);
    keyfile.salt = decodeBase64(json, "salt");
    KdfParams::checkSalt(keyfile.salt);
    keyfile.wrappedKey = decodeBase64(json, "wrappedKey");
    keyfile.hint = json::optionalString(json, "hint");
    return keyfile;
}

} // namespace quorin
