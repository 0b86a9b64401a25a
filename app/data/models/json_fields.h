#pragma once

// Strict readers for the fields of stored JSON documents (vault, key file, backup header).
// A null value reads like an absent key; a value of the wrong JSON type, or a missing required
// key, throws FormatException naming the key, and the whole read fails.

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorin {

/// The JSON value type of every stored document: keys keep the order they were written in.
using Json = nlohmann::ordered_json;

/// A stored document that does not have the expected shape.
class FormatException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace json {

[[nodiscard]] QString toQString(const std::string& utf8);
[[nodiscard]] std::string toUtf8(const QString& text);

/// The value under key, or nullptr when it is absent or null. Throws when json is not an object.
[[nodiscard]] const Json* field(const Json& object, std::string_view key);

/// Throws unless value is a JSON object; what names it in the message.
const Json& requireObject(const Json& value, std::string_view what);

[[nodiscard]] QString requireString(const Json& object, std::string_view key);
[[nodiscard]] std::optional<QString> optionalString(const Json& object, std::string_view key);
[[nodiscard]] QString stringOr(const Json& object, std::string_view key, const QString& fallback);

/// Integers only: 3.0 or "3" is a wrong type.
[[nodiscard]] qint64 requireInt(const Json& object, std::string_view key);
[[nodiscard]] std::optional<qint64> optionalInt(const Json& object, std::string_view key);
[[nodiscard]] qint64 intOr(const Json& object, std::string_view key, qint64 fallback);

/// The same, for values that must fit an int (years, months, lengths).
[[nodiscard]] int requireInt32(const Json& object, std::string_view key);
[[nodiscard]] std::optional<int> optionalInt32(const Json& object, std::string_view key);
[[nodiscard]] int int32Or(const Json& object, std::string_view key, int fallback);

[[nodiscard]] bool boolOr(const Json& object, std::string_view key, bool fallback);

/// The array under key, or nullptr when absent or null; throws when it is not an array.
[[nodiscard]] const Json* optionalArray(const Json& object, std::string_view key);

/// A list of texts under key, or none when absent or null; any other element type throws.
[[nodiscard]] std::optional<QStringList> optionalStringList(const Json& object, std::string_view key);

} // namespace json
} // namespace quorin
