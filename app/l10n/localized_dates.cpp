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

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Formatters are costly to build and not safe to share between threads: one cache, one lock.
struct FormatterCache
{
    std::mutex lock;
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
    const QDateTime wallClock(moment.date(), moment.time(), QTimeZone::utc());
    icu::UnicodeString out;
    (*found)->format(static_cast<UDate>(wallClock.toMSecsSinceEpoch()), out);
    return fromIcu(out);
}

QString LocalizedDates::format(const QDate& date, const QString& skeleton, const QString& language)
{
    return format(QDateTime(date, QTime(0, 0), QTimeZone::utc()), skeleton, language);
}

} // namespace quorin
