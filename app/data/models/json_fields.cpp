/*
 * Implements the strict field readers. Every reader goes through field, which also rejects a
 * non-object, so absent and null keys behave the same everywhere. The optional readers return none
 * for such keys and throw FormatException for a wrong type, and the require and Or variants are
 * built on them. The integer readers accept only JSON integers and refuse unsigned values beyond
 * qint64; the 32-bit readers narrow those further.
 */
#include "data/models/json_fields.h"

#include <cstdint>
#include <limits>

namespace quorin::json {

namespace {

[[noreturn]] void wrongType(std::string_view key, const char* expected)
{
    // Messages read like "\"key\": expected text".
    throw FormatException(std::string("\"") + std::string(key) + "\": expected " + expected);
}

} // namespace

QString toQString(const std::string& utf8)
{
    // The explicit length keeps any embedded zero bytes.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toUtf8(const QString& text)
{
    // QString::toStdString gives UTF-8.
    return text.toStdString();
}

const Json& requireObject(const Json& value, std::string_view what)
{
    if (!value.is_object())
        throw FormatException(std::string(what) + ": expected an object");
    return value;
}

const Json* field(const Json& object, std::string_view key)
{
    // Checked on every lookup, so a reader called on an array or a text throws before it looks up
    // the key.
    requireObject(object, "record");
    const auto it = object.find(key);
    // A null value counts as absent, so optional readers return none and required ones report
    // "required".
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

QString requireString(const Json& object, std::string_view key)
{
    const auto value = optionalString(object, key);
    // Absent and null both report required; a wrong type has already thrown inside optionalString.
    if (!value)
        throw FormatException(std::string("\"") + std::string(key) + "\": required");
    return *value;
}

std::optional<QString> optionalString(const Json& object, std::string_view key)
{
    const Json* value = field(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        wrongType(key, "text");
    return toQString(value->get_ref<const std::string&>());
}

QString stringOr(const Json& object, std::string_view key, const QString& fallback)
{
    return optionalString(object, key).value_or(fallback);
}

qint64 requireInt(const Json& object, std::string_view key)
{
    const auto value = optionalInt(object, key);
    if (!value)
        throw FormatException(std::string("\"") + std::string(key) + "\": required");
    return *value;
}

std::optional<qint64> optionalInt(const Json& object, std::string_view key)
{
    const Json* value = field(object, key);
    if (!value)
        return std::nullopt;
    // Signed integers are read directly; non-negative integers may be held as unsigned and are
    // handled next.
    if (value->is_number_integer() && !value->is_number_unsigned())
        return value->get<qint64>();
    if (value->is_number_unsigned()) {
        const auto unsignedValue = value->get<std::uint64_t>();
        // Unsigned values above the qint64 maximum, such as 2^63, are refused instead of wrapping
        // to a negative number.
        if (unsignedValue <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return static_cast<qint64>(unsignedValue);
        wrongType(key, "an integer in range");
    }
    // Floats (3.0 included), texts and every other type end here.
    wrongType(key, "an integer");
}

qint64 intOr(const Json& object, std::string_view key, qint64 fallback)
{
    return optionalInt(object, key).value_or(fallback);
}

std::optional<int> optionalInt32(const Json& object, std::string_view key)
{
    const auto value = optionalInt(object, key);
    if (!value)
        return std::nullopt;
    // A value such as 3000000000 fits qint64 but not int, so it is refused as out of range.
    if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        wrongType(key, "an integer in range");
    return static_cast<int>(*value);
}

int requireInt32(const Json& object, std::string_view key)
{
    const auto value = optionalInt32(object, key);
    if (!value)
        throw FormatException(std::string("\"") + std::string(key) + "\": required");
    return *value;
}

int int32Or(const Json& object, std::string_view key, int fallback)
{
    return optionalInt32(object, key).value_or(fallback);
}

bool boolOr(const Json& object, std::string_view key, bool fallback)
{
    const Json* value = field(object, key);
    if (!value)
        return fallback;
    // Only true and false pass; 0, 1 or "true" throw.
    if (!value->is_boolean())
        wrongType(key, "a boolean");
    return value->get<bool>();
}

const Json* optionalArray(const Json& object, std::string_view key)
{
    const Json* value = field(object, key);
    // Null reads as absent; any other non-array value throws.
    if (value && !value->is_array())
        wrongType(key, "a list");
    return value;
}

std::optional<QStringList> optionalStringList(const Json& object, std::string_view key)
{
    const Json* list = optionalArray(object, key);
    if (!list)
        return std::nullopt;
    QStringList texts;
    // Sized for the whole list; a non-text element throws and discards what has been read so far.
    texts.reserve(static_cast<qsizetype>(list->size()));
    for (const Json& item : *list) {
        if (!item.is_string())
            wrongType(key, "a list of texts");
        texts.append(toQString(item.get_ref<const std::string&>()));
    }
    return texts;
}

} // namespace quorin::json
