#include "data/models/time_text.h"

#include <QRegularExpression>

namespace quorin {

QDateTime localDateTime(const QDate& date, const QTime& time)
{
    QDateTime result(date, time, Qt::LocalTime);
    if (result.isValid() || !date.isValid() || !time.isValid())
        return result;
    const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetBefore).toLocalTime();
}

} // namespace quorin

namespace quorin::json {

std::string timeText(const QDateTime& time)
{
    if (!time.isValid())
        throw FormatException("time: not a valid date-time");
    static const QString format = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
    if (time.timeSpec() == Qt::LocalTime)
        return toUtf8(time.toString(format));
    return toUtf8(time.toUTC().toString(format)) + 'Z';
}

std::optional<QDateTime> parseTimeText(std::string_view text)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-?(\d\d)-?(\d\d))"
        R"((?:[Tt ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
        R"( ?([Zz]|([+-])(\d\d)(?::?(\d\d))?)?)?$)"));
    const auto match = pattern.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!match.hasMatch())
        return std::nullopt;

    const auto number = [&match](int group) { return match.captured(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    if (!date.isValid())
        return std::nullopt;

    // Fraction digits beyond milliseconds are dropped: QDateTime holds milliseconds.
    const QString fraction = match.captured(7);
    const int millis = fraction.isEmpty() ? 0 : fraction.left(3).leftJustified(3, QLatin1Char('0')).toInt();
    const QTime time(number(4), number(5), number(6), millis);
    if (!time.isValid())
        return std::nullopt;

    const QString zone = match.captured(8);
    if (zone.isEmpty()) {
        const QDateTime local = localDateTime(date, time);
        if (!local.isValid())
            return std::nullopt;
        return local;
    }
    int offsetSeconds = 0;
    if (zone.compare(QLatin1String("z"), Qt::CaseInsensitive) != 0) {
        const int hours = number(10);
        const int minutes = number(11);
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (hours * 60 + minutes) * 60;
        if (match.captured(9) == QLatin1String("-"))
            offsetSeconds = -offsetSeconds;
    }
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

QDateTime requireTime(const Json& object, std::string_view key)
{
    const QString text = requireString(object, key);
    const std::string utf8 = toUtf8(text);
    if (auto time = parseTimeText(utf8))
        return *time;
    throw FormatException("\"" + std::string(key) + "\": not an ISO 8601 time: \"" + utf8 + "\"");
}

} // namespace quorin::json
