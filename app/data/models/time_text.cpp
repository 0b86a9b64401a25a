/*
 * Converts record times to and from ISO 8601 text. appendTimeText writes a fixed-width local or
 * UTC form with milliseconds and optional microseconds. parseTimeText reads that form and looser
 * ISO 8601 variants through the Cursor scanner, returning the digits below the millisecond
 * separately. requireTime binds parsing to a JSON key and stores those digits in a SubMillisecond,
 * and localDateTime resolves wall-clock times in a skipped hour.
 */
#include "data/models/time_text.h"

namespace quorin {

QDateTime localDateTime(const QDate& date, const QTime& time)
{
    QDateTime result(date, time, Qt::LocalTime);
    // A valid result, or invalid inputs, return at once. Only a valid date and time that the local
    // zone skips goes on.
    if (result.isValid() || !date.isValid() || !time.isValid())
        return result;
    // Example: clocks jump from 02:00 to 03:00 as the offset goes from +1h to +2h. 02:30 taken
    // with the day before's +1h offset is 01:30 UTC, shown locally as 03:30.
    const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetBefore).toLocalTime();
}

} // namespace quorin

namespace quorin::json {

namespace {

// A small scanner over the text: ISO 8601 has a fixed shape, and the vault holds many times.
class Cursor
{
public:
    explicit Cursor(std::string_view text)
        : text_(text)
    {
    }

    [[nodiscard]] bool atEnd() const { return pos_ == text_.size(); }
    [[nodiscard]] char peek() const { return atEnd() ? '\0' : text_[pos_]; }

    bool accept(char c)
    {
        if (peek() != c)
            return false;
        ++pos_;
        return true;
    }

    bool acceptAny(std::string_view chars)
    {
        if (atEnd() || chars.find(text_[pos_]) == std::string_view::npos)
            return false;
        ++pos_;
        return true;
    }

    [[nodiscard]] bool digitNext() const { return !atEnd() && text_[pos_] >= '0' && text_[pos_] <= '9'; }

    /// Exactly count digits, or none.
    std::optional<int> digits(int count)
    {
        // The length check comes first, so indexing stays in range. An incomplete group consumes
        // nothing.
        if (text_.size() - pos_ < static_cast<std::size_t>(count))
            return std::nullopt;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = text_[pos_ + static_cast<std::size_t>(i)];
            if (c < '0' || c > '9')
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        pos_ += static_cast<std::size_t>(count);
        return value;
    }

    /// One or more digits read as a fraction of a second, in microseconds (further digits dropped:
    /// the stored form goes no finer).
    std::optional<int> fractionMicros()
    {
        if (!digitNext())
            return std::nullopt;
        int micros = 0;
        int count = 0;
        // Digits after the sixth are consumed but ignored, and short fractions are scaled up, so
        // ".25" gives 250000.
        while (digitNext()) {
            if (count < 6)
                micros = micros * 10 + (text_[pos_] - '0');
            ++count;
            ++pos_;
        }
        for (; count < 6; ++count)
            micros *= 10;
        return micros;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Writes value as width digits, zero-padded, and returns the place after them.
char* putPadded(char* out, int value, int width)
{
    // Fills from the right, so 7 with width 3 gives "007".
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

} // namespace

std::string timeText(const QDateTime& time, int micros)
{
    std::string text;
    // The longest text is 27 bytes (23 up to the milliseconds, 3 of microseconds, a Z), so one
    // reservation suffices.
    text.reserve(28);
    appendTimeText(text, time, micros);
    return text;
}

void appendTimeText(std::string& text, const QDateTime& time, int micros)
{
    // All checks run before text is touched, so a throw leaves it unchanged.
    if (!time.isValid())
        throw FormatException("time: not a valid date-time");
    if (micros < 0 || micros > 999)
        throw FormatException("time: microseconds outside 0 to 999");
    // Any spec other than local time is converted to UTC and marked with Z. Local time is written
    // as wall-clock time with no designator.
    const bool local = time.timeSpec() == Qt::LocalTime;
    const QDateTime shown = local ? time : time.toUTC();
    int year = 0;
    int month = 0;
    int day = 0;
    // One calendar conversion for all three parts.
    shown.date().getDate(&year, &month, &day);
    const QTime clock = shown.time();
    // The year must fit the four digits putPadded writes.
    if (year < 0 || year > 9999)
        throw FormatException("time: year outside 0000 to 9999");
    char buffer[32];
    char* at = putPadded(buffer, year, 4);
    *at++ = '-';
    at = putPadded(at, month, 2);
    *at++ = '-';
    at = putPadded(at, day, 2);
    *at++ = 'T';
    at = putPadded(at, clock.hour(), 2);
    *at++ = ':';
    at = putPadded(at, clock.minute(), 2);
    *at++ = ':';
    at = putPadded(at, clock.second(), 2);
    *at++ = '.';
    at = putPadded(at, clock.msec(), 3);
    // Microseconds extend the fraction to six digits. Zero is omitted, and parseTimeText reads
    // ".000250" back as 250 below the millisecond.
    if (micros != 0)
        at = putPadded(at, micros, 3);
    if (!local)
        *at++ = 'Z';
    text.append(buffer, static_cast<std::size_t>(at - buffer));
}

std::optional<QDateTime> parseTimeText(std::string_view text, int* micros)
{
    // YYYY-MM-DD or YYYYMMDD, then optionally [T ]HH[:MM[:SS[.fraction]]] and a zone
    // ([ ]Z, [ ]+HH[:MM], [ ]-HHMM).
    Cursor in(text);
    const auto year = in.digits(4);
    if (!year)
        return std::nullopt;
    // Separators are optional, so "2026-03-01" and "20260301" both parse.
    in.accept('-');
    const auto month = in.digits(2);
    if (!month)
        return std::nullopt;
    in.accept('-');
    const auto day = in.digits(2);
    if (!day)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;

    int hour = 0;
    int minute = 0;
    int second = 0;
    int millis = 0;
    int belowMillis = 0;
    std::optional<int> offsetSeconds;
    // Minutes, seconds and fraction are each optional but only in that order. A zone is looked for
    // only after a time part.
    if (in.acceptAny("Tt ")) {
        const auto h = in.digits(2);
        if (!h)
            return std::nullopt;
        hour = *h;
        in.accept(':');
        if (const auto m = in.digits(2)) {
            minute = *m;
            in.accept(':');
            if (const auto sec = in.digits(2)) {
                second = *sec;
                if (in.acceptAny(".,")) {
                    const auto fraction = in.fractionMicros();
                    if (!fraction)
                        return std::nullopt;
                    // For example, ".123456" gives 123456 microseconds: 123 milliseconds and 456
                    // below.
                    millis = *fraction / 1000;
                    belowMillis = *fraction % 1000;
                }
            }
        }
        in.accept(' ');
        if (in.acceptAny("Zz")) {
            offsetSeconds = 0;
        } else if (const char sign = in.peek(); sign == '+' || sign == '-') {
            in.accept(sign);
            const auto zoneHours = in.digits(2);
            if (!zoneHours || *zoneHours > 23)
                return std::nullopt;
            int zoneMinutes = 0;
            const bool colon = in.accept(':');
            if (const auto m = in.digits(2))
                zoneMinutes = *m;
            else if (colon)
                return std::nullopt;
            if (zoneMinutes > 59)
                return std::nullopt;
            // For example, "-05:30" gives -(5*60+30)*60 = -19800 seconds. Subtracting it from the
            // wall time yields UTC.
            offsetSeconds = (*zoneHours * 60 + zoneMinutes) * 60 * (sign == '-' ? -1 : 1);
        }
    }
    // Any trailing text rejects the whole string.
    if (!in.atEnd())
        return std::nullopt;
    const QTime time(hour, minute, second, millis);
    // QTime checks ranges, so hour 24 or second 60 is rejected here.
    if (!time.isValid())
        return std::nullopt;

    // micros is written only when parsing succeeds.
    if (micros)
        *micros = belowMillis;
    if (!offsetSeconds) {
        const QDateTime local = localDateTime(date, time);
        if (!local.isValid())
            return std::nullopt;
        return local;
    }
    // For example, 12:00+02:00 becomes 10:00 UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-*offsetSeconds);
}

QDateTime requireTime(const Json& object, std::string_view key, SubMillisecond* rest)
{
    const Json* value = field(object, key);
    if (!value)
        throw FormatException("\"" + std::string(key) + "\": required");
    if (!value->is_string())
        throw FormatException("\"" + std::string(key) + "\": expected text");
    const auto& text = value->get_ref<const std::string&>();
    int micros = 0;
    if (auto time = parseTimeText(text, &micros)) {
        // A zero rest is stored as an empty SubMillisecond, so a record read without microseconds
        // has the same rest as a newly built one.
        if (rest)
            *rest = micros != 0 ? SubMillisecond{*time, micros} : SubMillisecond{};
        return *time;
    }
    throw FormatException("\"" + std::string(key) + "\": not an ISO 8601 time: \"" + text + "\"");
}

} // namespace quorin::json
