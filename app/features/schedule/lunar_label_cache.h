#pragma once

// The lunar day labels of the schedule calendar's cells, worked out once per day and language:
// the leap-month prefix differs by language, so a label of one language is never shown in another.

#include <QDate>
#include <QHash>
#include <QString>

namespace quorin {

class LunarLabelCache
{
public:
    /// The prefix of a leap month's first day in the language: "L", "윤", "閏" or "N" ("L" for any other).
    [[nodiscard]] static QString leapPrefix(const QString& language);

    /// The cell label of date in language (see LunarUtil::lunarCellLabel); "" for a date the lunar
    /// calendar cannot convert.
    [[nodiscard]] QString label(const QDate& date, const QString& language);

    /// How many labels are held (all languages).
    [[nodiscard]] qsizetype size() const;
    void clear() { labels_.clear(); }

private:
    // Per language: the date key (year * 10000 + month * 100 + day) to its label.
    QHash<QString, QHash<int, QString>> labels_;
};

} // namespace quorin
