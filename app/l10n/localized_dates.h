#pragma once

// Dates and times written the way a language writes them, from ICU pattern skeletons:
// "Md" (3/5), "yMd", "MMMd" (Mar 5), "yMMMd" (Mar 5, 2026), "Hm" (14:05).

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace quorin {

class LocalizedDates
{
public:
    /// The wall-clock fields of moment (its own time zone, no conversion) in the language's form of
    /// the skeleton. An unknown language gets the root locale's form; a bad skeleton gives "".
    [[nodiscard]] static QString format(const QDateTime& moment, const QString& skeleton,
                                        const QString& language);
    [[nodiscard]] static QString format(const QDate& date, const QString& skeleton, const QString& language);
    /// A stored year, month and day in the language's "yMd" order (the month and day alone, "Md",
    /// without a year), also when they make no solar date (a lunar 2/30): the numbers as stored,
    /// never the day they would roll over to.
    [[nodiscard]] static QString formatNumbers(std::optional<int> year, int month, int day, const QString& language);
};

} // namespace quorin
