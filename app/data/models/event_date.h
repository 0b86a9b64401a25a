#pragma once

// The date that turns a memo into a schedule event, and the lead times of its reminders.

#include "data/models/enum_names.h"
#include "data/models/json_fields.h"

#include <QDateTime>
#include <QList>

#include <array>
#include <optional>
#include <string_view>

namespace quorin {

enum class EventKind { birthday, anniversary, expiry };
enum class CalendarType { solar, lunar };
enum class PreAlarm { oneMonth, oneWeek, oneDay };

template <>
struct EnumNames<EventKind>
{
    static constexpr std::array<std::string_view, 3> names{"birthday", "anniversary", "expiry"};
};
template <>
struct EnumNames<CalendarType>
{
    static constexpr std::array<std::string_view, 2> names{"solar", "lunar"};
};
template <>
struct EnumNames<PreAlarm>
{
    static constexpr std::array<std::string_view, 3> names{"oneMonth", "oneWeek", "oneDay"};
};

/// The optional parts of an EventDate, for designated initialisers: `{.kind = EventKind::expiry}`.
struct EventDateOptions
{
    EventKind kind = EventKind::anniversary;
    CalendarType calendar = CalendarType::solar;
    bool repeatYearly = false;
    QList<PreAlarm> preAlarms{};
};

struct EventDate
{
    /// Throws std::invalid_argument unless month is 1..12 and day 1..31. repeatYearly is kept
    /// only for expiry dates.
    EventDate(int month, int day, std::optional<int> year = std::nullopt, EventDateOptions options = {});

    /// A date as a record stores it, without the range check: a month or day out of range (a
    /// record another writer made) still opens, is written back as it was, and has no occurrence.
    [[nodiscard]] static EventDate stored(int month, int day, std::optional<int> year = std::nullopt,
                                          EventDateOptions options = {});

    int month;
    int day;
    std::optional<int> year{};
    EventKind kind;
    CalendarType calendar;
    bool repeatYearly;
    /// In the order chosen; duplicates are kept.
    QList<PreAlarm> preAlarms;

    /// Month 1..12 and day 1..31. A date without occurrence is on no schedule and has no reminders.
    [[nodiscard]] bool hasOccurrence() const;

    /// The local date-time at which the event falls next, evaluated now; invalid when the date
    /// has no occurrence.
    [[nodiscard]] QDateTime baseOccurrence() const;
    /// The same, evaluated at the given moment (tests and callers with their own clock).
    [[nodiscard]] QDateTime baseOccurrence(const QDateTime& now) const;

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static EventDate fromJson(const Json& json);

    bool operator==(const EventDate&) const = default;

private:
    struct Unchecked
    {
    };
    EventDate(Unchecked, int month, int day, std::optional<int> year, EventDateOptions options);
};

struct PreAlarmDuration
{
    /// The reminder instant for the lead time ahead of an event instant (a local date-time).
    [[nodiscard]] static QDateTime before(PreAlarm alarm, const QDateTime& instant);
};

} // namespace quorin
