/*
 * Caches the lunar cell label of each day, one table per language. Each label is computed once
 * through LunarUtil::lunarCellLabel with that language's leap prefix.
 */
#include "features/schedule/lunar_label_cache.h"

#include "core/util/lunar_util.h"

#include <stdexcept>

namespace quorin {

QString LunarLabelCache::leapPrefix(const QString& language)
{
    if (language == QLatin1String("ko"))
        return QStringLiteral("윤");
    if (language == QLatin1String("ja"))
        return QStringLiteral("閏");
    if (language == QLatin1String("vi"))
        return QStringLiteral("N");
    return QStringLiteral("L");
}

QString LunarLabelCache::label(const QDate& date, const QString& language)
{
    // Invalid dates are neither converted nor stored.
    if (!date.isValid())
        return {};
    // operator[] creates the language's table on first use.
    QHash<int, QString>& labels = labels_[language];
    // For example, 2026-03-05 gives the key 20260305, which is unique for each day of a four-digit
    // year.
    const int key = date.year() * 10000 + date.month() * 100 + date.day();
    const auto found = labels.constFind(key);
    if (found != labels.constEnd())
        return *found;
    QString text;
    try {
        text = LunarUtil::lunarCellLabel(date, leapPrefix(language));
    } catch (const std::invalid_argument&) {
        // Stored as "" too, so that a date ICU refuses is not asked again for every page.
    }
    labels.insert(key, text);
    return text;
}

qsizetype LunarLabelCache::size() const
{
    qsizetype total = 0;
    // Sums the entries of all language tables.
    for (const auto& labels : labels_)
        total += labels.size();
    return total;
}

} // namespace quorin
