#pragma once

// The user's one password-composition rule: the parts of a suggested password, in order.

#include "data/models/enum_names.h"
#include "data/models/json_fields.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace quorin {

enum class SegmentType { base, digits, special, site };
enum class DigitMode { yyyy, yy, mm, mmyy, fixed };
enum class CasePos { none, front, middle, end };

template <>
struct EnumNames<SegmentType>
{
    static constexpr std::array<std::string_view, 4> names{"base", "digits", "special", "site"};
};
template <>
struct EnumNames<DigitMode>
{
    static constexpr std::array<std::string_view, 5> names{"yyyy", "yy", "mm", "mmyy", "fixed"};
};
template <>
struct EnumNames<CasePos>
{
    static constexpr std::array<std::string_view, 4> names{"none", "front", "middle", "end"};
};

/// Fields of RuleSegment::copyWith; unset ones are kept.
struct RuleSegmentChanges
{
    std::optional<int> siteLen{};
    std::optional<bool> siteUpper{};
    std::optional<DigitMode> digitMode{};
    std::optional<QString> fixedDigits{};
    std::optional<QString> symbol{};
};

/// One part of a suggested password. Every field is present; a segment uses those of its type.
struct RuleSegment
{
    SegmentType type = SegmentType::base;
    /// How many leading characters of the site token a site segment takes.
    int siteLen = 1;
    bool siteUpper = false;
    DigitMode digitMode = DigitMode::yy;
    /// The digits written in DigitMode::fixed.
    QString fixedDigits{};
    QString symbol = QStringLiteral("@");

    /// A segment of the same type with the given fields replaced.
    [[nodiscard]] RuleSegment copyWith(const RuleSegmentChanges& changes) const;

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static RuleSegment fromJson(const Json& json);

    bool operator==(const RuleSegment&) const = default;
};

struct PasswordRule
{
    /// Base, digits, special and site, each with the segment defaults.
    [[nodiscard]] static QList<RuleSegment> defaultSegments();

    /// Built in code without segments, a rule gets the default ones; read from JSON it does not.
    QList<RuleSegment> segments = defaultSegments();
    QString base{};
    /// When false the base word is never written to disk and is typed at each suggestion.
    bool storeBase = true;
    CasePos upperPos = CasePos::none;
    int minLength = 8;
    /// Suggestions are made to hold digits, a symbol and both letter cases.
    bool enforceMix = true;

    /// At least one segment, and a stored base word unless the word is typed each time.
    [[nodiscard]] bool isDefined() const;

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static PasswordRule fromJson(const Json& json);

    bool operator==(const PasswordRule&) const = default;
};

} // namespace quorin
