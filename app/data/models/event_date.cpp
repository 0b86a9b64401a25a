/*
 * Builds event dates, finds their next occurrence and the instants of their reminders, and
 * serialises them. The public constructor range-checks month and day, while stored and fromJson
 * skip that check so an out-of-range record still opens; hasOccurrence then keeps such a date off
 * the schedule. baseOccurrence gives either a one-time date, a lunar date through LunarUtil, or
 * the next solar date at nine in local time. PreAlarmDuration::before subtracts a fixed day or
 * week, or one calendar month.
 */
#include "data/models/event_date.h"

#include "core/util/lunar_util.h"
#include "data/models/time_text.h"

#include <stdexcept>

namespace quorin {

namespace {

// Calendar normalisation: a day past the month's end runs into the next month (31 February is
// 2 or 3 March).
QDate normalisedDate(int year, int month, int day)
{
    // Adding day minus one days to the first of the month lets the day spill over: in a non-leap
    // year, month 2 day 31 is 1 February plus 30 days, which is 3 March.
    return QDate(year, month, 1).addDays(day - 1);
}

QDateTime atNine(int year, int month, int day)
{
    return localDateTime(normalisedDate(year, month, day), QTime(9, 0));
}

} // namespace

EventDate::EventDate(int month, int day, std::optional<int> year, EventDateOptions options)
    : EventDate(Unchecked{}, month, day, year, std::move(options))
{
    // The check runs after the delegated constructor, so the object is built before it throws; day
    // 31 passes in any month.
    if (month < 1 || month > 12)
        throw std::invalid_argument("event month out of range");
    if (day < 1 || day > 31)
        throw std::invalid_argument("event day out of range");
}

// repeatYearly is kept only for expiry dates, so an anniversary given repeatYearly true stores
// false.
EventDate::EventDate(Unchecked, int month, int day, std::optional<int> year, EventDateOptions options)
    : month(month)
    , day(day)
    , year(year)
    , kind(options.kind)
    , calendar(options.calendar)
    , repeatYearly(options.repeatYearly && options.kind == EventKind::expiry)
    , preAlarms(std::move(options.preAlarms))
{
}

EventDate EventDate::stored(int month, int day, std::optional<int> year, EventDateOptions options)
{
    return EventDate(Unchecked{}, month, day, year, std::move(options));
}

bool EventDate::hasOccurrence() const
{
    // The same ranges the public constructor enforces, checked here for dates made by stored.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

QDateTime EventDate::baseOccurrence() const
{
    return baseOccurrence(QDateTime::currentDateTime());
}

QDateTime EventDate::baseOccurrence(const QDateTime& now) const
{
    if (!hasOccurrence())
        return {};
    const QDateTime localNow = now.toLocalTime();
    // Birthdays and anniversaries always recur; an expiry date recurs only when repeatYearly is
    // set.
    const bool recurring = kind != EventKind::expiry || repeatYearly;
    // A one-time date without a year falls in the current year, even when that day has already
    // passed.
    if (!recurring) {
        // A one-time due date, even in the past; a lunar one is taken as a solar date.
        return atNine(year.value_or(localNow.date().year()), month, day);
    }
    // Recurring lunar dates are left to LunarUtil with the local now.
    if (calendar == CalendarType::lunar)
        return LunarUtil::nextLunarOccurrence(month, day, localNow);

    const int thisYear = localNow.date().year();
    const QDateTime candidate = atNine(thisYear, month, day);
    // Strictly later: evaluated at exactly nine on the event day, the occurrence moves to next
    // year.
    if (candidate > localNow)
        return candidate;
    return atNine(thisYear + 1, month, day);
}

Json EventDate::toJson() const
{
    Json json = json::objectWithRoom(7);
    json["month"] = month;
    json["day"] = day;
    json["year"] = year ? Json(*year) : Json(nullptr);
    json["kind"] = json::enumJson(kind);
    json["calendar"] = json::enumJson(calendar);
    // Written false for every other kind, matching the constructor.
    json["repeatYearly"] = repeatYearly && kind == EventKind::expiry;
    Json alarms = Json::array();
    for (const PreAlarm alarm : preAlarms)
        alarms.push_back(json::enumJson(alarm));
    json["preAlarms"] = std::move(alarms);
    return json;
}

EventDate EventDate::fromJson(const Json& json)
{
    json::requireObject(json, "eventDate");
    const int month = json::requireInt32(json, "month");
    const int day = json::requireInt32(json, "day");

    EventDateOptions options;
    // A missing kind reads as anniversary and a missing calendar as solar, the EventDateOptions
    // defaults.
    options.kind = json::enumOr(json, "kind", EventKind::anniversary);
    options.calendar = json::enumOr(json, "calendar", CalendarType::solar);
    options.repeatYearly = json::boolOr(json, "repeatYearly", false);
    if (const Json* alarms = json::optionalArray(json, "preAlarms")) {
        for (const Json& item : *alarms) {
            // Each element is checked here so that a bad one is reported under the list's key.
            if (!item.is_string())
                throw FormatException("\"preAlarms\": expected a list of names");
            const auto& name = item.get_ref<const std::string&>();
            const auto alarm = enumFromName<PreAlarm>(name);
            if (!alarm)
                throw FormatException("\"preAlarms\": unknown value \"" + name + "\"");
            options.preAlarms.append(*alarm);
        }
    }
    // stored skips the range check, and a repeatYearly read for a non-expiry kind is dropped by
    // the constructor.
    return stored(month, day, json::optionalInt32(json, "year"), std::move(options));
}

QDateTime PreAlarmDuration::before(PreAlarm alarm, const QDateTime& instant)
{
    switch (alarm) {
    case PreAlarm::oneDay:
        return instant.addSecs(-86'400);
    case PreAlarm::oneWeek:
        return instant.addSecs(-604'800);
    case PreAlarm::oneMonth: {
        // Calendar arithmetic on the local wall clock, not a fixed span.
        const QDateTime local = instant.toLocalTime();
        const QDate date = local.date();
        // One month back from January is December of the previous year.
        const int year = date.month() == 1 ? date.year() - 1 : date.year();
        const int month = date.month() == 1 ? 12 : date.month() - 1;
        // Seconds and smaller units are dropped; only hour and minute are kept.
        const QTime time(local.time().hour(), local.time().minute());
        // A day the previous month lacks spills forward: 31 March in a non-leap year gives 31
        // February, which is 3 March.
        return localDateTime(normalisedDate(year, month, date.day()), time);
    }
    }
    // Reached only for a value outside the enum's three names.
    throw std::invalid_argument("unknown pre-alarm");
}

} // namespace quorin
