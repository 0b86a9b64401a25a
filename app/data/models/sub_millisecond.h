#pragma once

// The part of a stored time below its millisecond. The stored text carries microseconds, QDateTime
// only milliseconds: a record keeps the rest beside each of its times, so that a time read from a
// file is written back as it was.

#include <QDateTime>

namespace quorin {

struct SubMillisecond
{
    /// The time as read; the microseconds belong to it alone.
    QDateTime time{};
    /// 0 to 999.
    int micros = 0;

    /// The microseconds to write with time: none once the field holds another time.
    [[nodiscard]] int microsFor(const QDateTime& field) const { return micros != 0 && time == field ? micros : 0; }

    bool operator==(const SubMillisecond&) const = default;
};

} // namespace quorin
