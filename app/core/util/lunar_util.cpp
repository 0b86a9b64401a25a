#include "core/util/lunar_util.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

namespace quorin {

namespace {

// ICU counts the Chinese calendar's years from 2637 BCE.
constexpr int kExtendedYearOffset = 2637;
constexpr double kMillisPerDay = 86400000.0;
constexpr qint64 kJulianDayOfUnixEpoch = 2440588;

// One calendar per thread, kept in GMT so that its day boundaries are those of the plain date
// (the lunar month starts are computed for China's time by ICU whatever the zone).
icu::Calendar& chineseCalendar()
{
    thread_local std::unique_ptr<icu::Calendar> calendar = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Calendar> created(icu::Calendar::createInstance(
            icu::TimeZone::getGMT()->clone(), icu::Locale("@calendar=chinese"), status));
        if (U_FAILURE(status) || !created)
            throw std::runtime_error(std::string("Chinese calendar unavailable: ") + u_errorName(status));
        // An impossible date is an error, not a roll-over into the next month.
        created->setLenient(false);
        return created;
    }();
    return *calendar;
}

void setLunarFields(icu::Calendar& calendar, int year, int month, int day)
{
    calendar.clear();
    calendar.set(UCAL_EXTENDED_YEAR, year + kExtendedYearOffset);
    calendar.set(UCAL_MONTH, month - 1);
    calendar.set(UCAL_IS_LEAP_MONTH, 0);
    calendar.set(UCAL_DATE, day);
}

// The solar date of the fields set, or an invalid date when ICU rejects them.
QDate resolvedDate(icu::Calendar& calendar)
{
    UErrorCode status = U_ZERO_ERROR;
    const UDate millis = calendar.getTime(status);
    if (U_FAILURE(status))
        return {};
    return QDate::fromJulianDay(kJulianDayOfUnixEpoch + static_cast<qint64>(std::floor(millis / kMillisPerDay)));
}

void requireMonthAndDay(int month, int day)
{
    if (month < 1 || month > 12 || day < 1 || day > 30)
        throw std::invalid_argument("Lunar month must be 1 to 12 and day 1 to 30");
}

// The solar date of the lunar day, or of the month's last day when the month is shorter.
QDate lunarToSolarOrLastDay(int month, int day, int year)
{
    icu::Calendar& calendar = chineseCalendar();
    setLunarFields(calendar, year, month, day);
    QDate date = resolvedDate(calendar);
    if (date.isValid())
        return date;
    // Months have 29 or 30 days, so a lunar event on day 30 falls on day 29 in the years whose
    // month is short: every event keeps a date every year, and none fails a schedule pass.
    setLunarFields(calendar, year, month, 1);
    const QDate first = resolvedDate(calendar);
    if (!first.isValid())
        throw std::invalid_argument("No such lunar date");
    UErrorCode status = U_ZERO_ERROR;
    const int lastDay = calendar.getActualMaximum(UCAL_DATE, status);
    if (U_FAILURE(status) || lastDay < 1)
        throw std::invalid_argument("No such lunar date");
    return first.addDays(std::min(day, lastDay) - 1);
}

} // namespace

QDateTime LunarUtil::nextLunarOccurrence(int month, int day, const QDateTime& moment)
{
    if (month < 1 || month > 12 || day < 1)
        throw std::invalid_argument("Lunar month must be 1 to 12 and day at least 1");
    const int clampedDay = std::min(day, 30);
    const int year = moment.toLocalTime().date().year();
    const auto atNine = [](const QDate& date) { return QDateTime(date, QTime(9, 0), Qt::LocalTime); };
    // The lunar year that began in the previous solar year is tried first: its last months fall
    // in January or February, and starting at this year would skip that occurrence.
    for (int y = year - 1; y <= year + 3; ++y) {
        const QDateTime candidate = atNine(lunarToSolarOrLastDay(month, clampedDay, y));
        if (candidate > moment)
            return candidate;
    }
    return atNine(lunarToSolarOrLastDay(month, clampedDay, year + 1));
}

QDate LunarUtil::lunarToSolar(int month, int day, int year)
{
    requireMonthAndDay(month, day);
    icu::Calendar& calendar = chineseCalendar();
    setLunarFields(calendar, year, month, day);
    const QDate date = resolvedDate(calendar);
    if (!date.isValid())
        throw std::invalid_argument("No such lunar date");
    return date;
}

LunarDate LunarUtil::solarToLunar(const QDate& date)
{
    if (!date.isValid())
        throw std::invalid_argument("Invalid solar date");
    icu::Calendar& calendar = chineseCalendar();
    calendar.clear();
    UErrorCode status = U_ZERO_ERROR;
    calendar.setTime(static_cast<double>(date.toJulianDay() - kJulianDayOfUnixEpoch) * kMillisPerDay, status);
    const int day = calendar.get(UCAL_DATE, status);
    const int month = calendar.get(UCAL_MONTH, status) + 1;
    const bool isLeap = calendar.get(UCAL_IS_LEAP_MONTH, status) != 0;
    if (U_FAILURE(status))
        throw std::invalid_argument(std::string("Date outside the lunar calendar: ") + u_errorName(status));
    return LunarDate{day, isLeap, month};
}

QString LunarUtil::lunarCellLabel(const QDate& date, const QString& leapPrefix)
{
    const LunarDate lunar = solarToLunar(date);
    if (lunar.day != 1)
        return QString::number(lunar.day);
    return (lunar.isLeap ? leapPrefix : QString()) + QString::number(lunar.month) + QStringLiteral(".1");
}

} // namespace quorin
