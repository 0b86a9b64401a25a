#pragma once

// Conversions between solar (Gregorian) dates and the Chinese lunisolar calendar, with leap
// months, for events kept on lunar dates and for the schedule calendar's day labels.

#include <QDate>
#include <QDateTime>
#include <QString>

namespace quorin {

/// A calendar day on the lunar calendar; month is the number without its leap marking.
struct LunarDate
{
    int day;
    bool isLeap;
    int month;

    friend bool operator==(const LunarDate&, const LunarDate&) = default;
};

class LunarUtil
{
public:
    /// The first 09:00 local date-time strictly after moment that falls on the ordinary lunar month
    /// and day (a late month of the lunar year that began last solar year counts too). A year whose
    /// month is shorter than day uses that month's last day.
    /// Throws std::invalid_argument for a month outside 1..12 or a day below 1.
    static QDateTime nextLunarOccurrence(int month, int day, const QDateTime& moment);

    /// The solar date of day in the ordinary lunar month of the lunar year that begins in the solar
    /// year. Throws std::invalid_argument when that lunar date does not exist.
    static QDate lunarToSolar(int month, int day, int year);

    /// The lunar calendar day of date. Throws std::invalid_argument for an invalid date.
    static LunarDate solarToLunar(const QDate& date);

    /// "M.1" (after leapPrefix in a leap month) on the first day of a lunar month, else the day.
    static QString lunarCellLabel(const QDate& date, const QString& leapPrefix);
};

} // namespace quorin
