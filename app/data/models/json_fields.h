#pragma once

// Strict readers for the fields of stored JSON documents (vault, key file, backup header).
// A null value reads like an absent key; a value of the wrong JSON type, or a missing required
// key, throws FormatException naming the key, and the whole read fails.

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

/// Reads each element of the list under key (absent or null: empty) with read(element); a failure
/// names the element ("passwords[3]: ...") and fails the whole read.
template <typename Read>
[[nodiscard]] auto readList(const Json& object, std::string_view key, Read read)
{
    using Item = std::decay_t<decltype(read(std::declval<const Json&>()))>;
    QList<Item> items;
    const Json* list = optionalArray(object, key);
    if (!list)
        return items;
    items.reserve(static_cast<qsizetype>(list->size()));
    std::size_t index = 0;
    try {
        for (const Json& element : *list) {
            items.append(read(element));
            ++index;
        }
    } catch (const FormatException& failure) {
        throw FormatException(std::string(key) + "[" + std::to_string(index) + "]: " + failure.what());
    }
    return items;
}

/// The JSON list of records that have toJson().
template <typename Record>
[[nodiscard]] Json listJson(const QList<Record>& records)
{
    Json list = Json::array();
    for (const Record& record : records)
        list.push_back(record.toJson());
    return list;
}

} // namespace json
} // namespace quorin
