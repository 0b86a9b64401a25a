#pragma once

// Enumerations are stored by the name of their value. Each enumeration specialises EnumNames with
// its names in value order; the readers below turn an unknown name into a FormatException.

#include "data/models/json_fields.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorin {

/// Specialise with `static constexpr std::array<std::string_view, N> names` in value order.
template <typename E>
struct EnumNames;

template <typename E>
[[nodiscard]] std::string_view enumName(E value)
{
    return EnumNames<E>::names.at(static_cast<std::size_t>(value));
}

template <typename E>
[[nodiscard]] std::optional<E> enumFromName(std::string_view name)
{
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<E>(i);
    }
    return std::nullopt;
}

namespace json {

template <typename E>
[[nodiscard]] std::optional<E> optionalEnum(const Json& object, std::string_view key)
{
    const auto name = optionalString(object, key);
    if (!name)
        return std::nullopt;
    const std::string utf8 = toUtf8(*name);
    if (const auto value = enumFromName<E>(utf8))
        return value;
    throw FormatException("\"" + std::string(key) + "\": unknown value \"" + utf8 + "\"");
}

template <typename E>
[[nodiscard]] E enumOr(const Json& object, std::string_view key, E fallback)
{
    return optionalEnum<E>(object, key).value_or(fallback);
}

template <typename E>
[[nodiscard]] E requireEnum(const Json& object, std::string_view key)
{
    if (const auto value = optionalEnum<E>(object, key))
        return *value;
    throw FormatException("\"" + std::string(key) + "\": required");
}

template <typename E>
[[nodiscard]] Json enumJson(E value)
{
    return Json(std::string(enumName(value)));
}

} // namespace json
} // namespace quorin
