/*
 * Formats dates and times through ICU. A skeleton and a language go to ICU's pattern generator,
 * which picks the language's best pattern. A SimpleDateFormat is built for that pattern and cached
 * per language and skeleton behind one mutex. Each moment's wall-clock fields are re-read as UTC,
 * so the UTC-zoned formatter prints them unshifted. formatNumbers handles stored numbers that may
 * name no real day: it formats a sample date and swaps in the stored numbers.
 */
#include "l10n/localized_dates.h"

#include <QHash>
#include <QTimeZone>

#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>
#include <mutex>

namespace quorin {

namespace {

// Reads the QString's UTF-16 units as ICU's char16_t units; both lengths count code units, so the
// size passes over unchanged.
icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

// Copies ICU's UTF-16 buffer into a new QString of the same code-unit length.
QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Formatters are costly to build and not safe to share between threads: one cache, one lock.
struct FormatterCache
{
    // Held both for the lookup and for the format call in format(), so no formatter is used by two
    // threads at once.
    std::mutex lock;
    // Keyed "language|skeleton". A pair that failed to build stores a null pointer, so the failure
    // is not rebuilt on every call.
    QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> formatters;
};

FormatterCache& cache()
{
    static FormatterCache instance;
    return instance;
}

std::shared_ptr<icu::SimpleDateFormat> makeFormatter(const QString& skeleton, const QString& language)
{
    UErrorCode status = U_ZERO_ERROR;
    // ICU locale ids are ASCII, so Latin-1 keeps them intact; ICU falls back for a language it
    // does not know.
    const icu::Locale locale(language.toLatin1().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || !generator)
        return nullptr;
    const icu::UnicodeString pattern = generator->getBestPattern(toIcu(skeleton), status);
    if (U_FAILURE(status))
        return nullptr;
    auto formatter = std::make_shared<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status))
        return nullptr;
    // The caller's wall-clock fields are passed as UTC, so the formatter must not shift them.
    formatter->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString(u"Etc/UTC")));
    return formatter;
}

} // namespace

QString LocalizedDates::format(const QDateTime& moment, const QString& skeleton, const QString& language)
{
    if (!moment.isValid() || skeleton.isEmpty())
        return {};
    FormatterCache& shared = cache();
    const std::lock_guard guard(shared.lock);
    const QString key = language + QLatin1Char('|') + skeleton;
    auto found = shared.formatters.find(key);
    if (found == shared.formatters.end())
        found = shared.formatters.insert(key, makeFormatter(skeleton, language));
    if (!*found)
        return {};
    // Keeps the date and time but relabels them UTC. For example, 14:05 at UTC+2 becomes 14:05
    // UTC, and the UTC formatter prints 14:05 rather than 12:05.
    const QDateTime wallClock(moment.date(), moment.time(), QTimeZone::utc());
    icu::UnicodeString out;
    (*found)->format(static_cast<UDate>(wallClock.toMSecsSinceEpoch()), out);
    return fromIcu(out);
}

QString LocalizedDates::format(const QDate& date, const QString& skeleton, const QString& language)
{
    // Midnight UTC, so a date-only skeleton prints the same day in every local zone.
    return format(QDateTime(date, QTime(0, 0), QTimeZone::utc()), skeleton, language);
}

QString LocalizedDates::formatNumbers(std::optional<int> year, int month, int day, const QString& language)
{
    // A leap year holds every month and day a yearly date can name.
    const QDate exact(year.value_or(2000), month, day);
    const QString skeleton = year ? QStringLiteral("yMd") : QStringLiteral("Md");
    if (exact.isValid())
        return format(exact, skeleton, language);
    // No such day: the language's form of a sample day with distinct numbers, the stored ones put in.
    QString text = format(QDate(2033, 11, 22), skeleton, language);
    if (text.isEmpty())
        return {};
    // The sample numbers are swapped for placeholder characters first, and for the stored numbers
    // only afterwards. Without that, a stored year such as 2011 put in first would then be hit by
    // the "11" replacement. Example: "11/22/2033" becomes "\x02/\x03/\x01", then "2/30/…" for
    // month 2 and day 30.
    text.replace(QStringLiteral("2033"), QStringLiteral("\x01"));
    text.replace(QStringLiteral("11"), QStringLiteral("\x02"));
    text.replace(QStringLiteral("22"), QStringLiteral("\x03"));
    // With no year, the "Md" skeleton holds no 2033, so the placeholder is absent and this
    // replacement does nothing.
    text.replace(QStringLiteral("\x01"), year ? QString::number(*year) : QString());
    text.replace(QStringLiteral("\x02"), QString::number(month));
    text.replace(QStringLiteral("\x03"), QString::number(day));
    return text;
}

} // namespace quorin
