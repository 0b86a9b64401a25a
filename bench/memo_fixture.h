/*
 * Builds one shared list of 10,000 sample memos for the benchmarks. The memos mix scripts,
 * hashtags, categories and update times. A function-local static builds it on the first call, and
 * every caller gets the same list.
 */
#pragma once

// 10,000 memos with mixed scripts, hashtags, categories and update times: the list size the memo
// list's speed targets name.

#include "data/models/password_entry.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <optional>

namespace quorin::bench {

inline const QList<PasswordEntry>& tenThousandMemos()
{
    // Initialised once, on the first call; later calls return the same list.
    static const QList<PasswordEntry> list = [] {
        const QStringList words{"Bank", "mail", "Notes", "서울", "travel", "Work", "家族", "recipe", "Lịch", "gym"};
        const QDateTime base(QDate(2024, 1, 1), QTime(8, 0), Qt::LocalTime);
        QList<PasswordEntry> entries;
        entries.reserve(10000);
        for (int i = 0; i < 10000; ++i) {
            const QString& w = words[i % words.size()];
            // For i = 11 the word is words[1], giving title "mail account 11" and tags #recipe
            // (words[77 % 10]) and #item11.
            const QString title = QStringLiteral("%1 account %2").arg(w).arg(i);
            QString note = QStringLiteral("Remember to update the %1 details. Last checked by phone; "
                                          "the support line was helpful. #%2 #item%3")
                               .arg(w.toLower())
                               .arg(words[(i * 7) % words.size()])
                               .arg(i % 50);
            // Every third memo gets a longer note.
            if (i % 3 == 0)
                note += QStringLiteral(" Extra words without any tag to make the body longer than a line.");
            PasswordEntryOptions options;
            // i % 4 == 0 leaves a memo without a category; the rest get cat1, cat2 or cat3.
            options.categoryId = i % 4 == 0 ? std::nullopt : std::optional<QString>(QStringLiteral("cat%1").arg(i % 4));
            // Spreads update times over up to 9,999 hours after the base; for i = 11, 87,109 %
            // 10,000 gives 7,109 hours.
            options.updatedAt = base.addSecs(static_cast<qint64>((i * 7919) % 10000) * 3600);
            entries.append(PasswordEntry(title, note, QStringLiteral("secret"), options));
        }
        return entries;
    }();
    return list;
}

} // namespace quorin::bench
