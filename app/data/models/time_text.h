#pragma once

// The text form of record times. A local time is written without a zone designator
// ("2026-03-01T09:00:00.000", or "…00.000250" with microseconds); a time read with a designator is
// kept as a UTC instant and written back with a trailing "Z".

#include "data/models/json_fields.h"
#include "data/models/sub_millisecond.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>

namespace quorin {

/// The local date-time of a wall-clock date and time. A time that the zone skips (the hour the
/// clocks go forward) is taken with the offset before the change, so it lands just after it.
[[nodiscard]] QDateTime localDateTime(const QDate& date, const QTime& time);

} // namespace quorin

namespace quorin::json {

/// Throws FormatException for an invalid QDateTime: a time that could not be read back is never
/// written. Microseconds (0 to 999, below the time's millisecond) follow the milliseconds unless 0.
[[nodiscard]] std::string timeText(const QDateTime& time, int micros = 0);
/// The same, appended to out (at most 28 bytes); out is unchanged when it throws.
void appendTimeText(std::string& out, const QDateTime& time, int micros = 0);

/// ISO 8601 (extended or basic form, optional time, fraction and zone); none when the text is not
/// one. The fraction's fourth to sixth digits go to micros when given; further digits are dropped.
[[nodiscard]] std::optional<QDateTime> parseTimeText(std::string_view text, int* micros = nullptr);

/// The time; rest, when given, takes what it held below the millisecond.
[[nodiscard]] QDateTime requireTime(const Json& object, std::string_view key, SubMillisecond* rest = nullptr);

} // namespace quorin::json
