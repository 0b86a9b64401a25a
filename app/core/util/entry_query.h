#pragma once

// The one query of the memo and archive lists: filter by category, hashtag and search text, then
// sort. Generic over the item type through accessors, so both record types share it.

#include "core/util/entry_sort.h"
#include "core/util/hashtags.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace quorin {

struct PasswordEntry;

/// True when the entry belongs in the memo list: it has no event date (else it is a schedule event).
[[nodiscard]] bool showsInMemoList(const PasswordEntry& entry);

/// A search text as the lists use it: trimmed and lower-cased; "#tag" (longer than "#") is a tag query.
struct NormalizedQuery
{
    explicit NormalizedQuery(const QString& query);

    QString text;
    std::optional<QString> tag;
};

/// The items that pass every filter, in the chosen order; ties keep their given order.
/// - categoryFilter: none = any; the empty text = only items without a category id; else that id.
/// - tagFilter: none = any; else the body must carry that hashtag.
/// - query: see NormalizedQuery; a plain query matches the title or the body, a tag query the body.
/// Accessors: title(item) and body(item) give QString, categoryId(item) std::optional<QString>,
/// updatedAt(item) QDateTime.
template <typename Item, typename Title, typename Body, typename CategoryId, typename UpdatedAt>
[[nodiscard]] QList<Item> applyEntryQuery(const QList<Item>& items, Title&& title, Body&& body,
                                          CategoryId&& categoryId, UpdatedAt&& updatedAt,
                                          const std::optional<QString>& categoryFilter,
                                          const std::optional<QString>& tagFilter, const QString& query,
                                          EntrySort sort)
{
    const NormalizedQuery normalized(query);
    const std::optional<HashtagTest> tagTest =
        tagFilter ? std::optional<HashtagTest>(std::in_place, *tagFilter) : std::nullopt;
    const std::optional<HashtagTest> queryTagTest =
        normalized.tag ? std::optional<HashtagTest>(std::in_place, *normalized.tag) : std::nullopt;

    std::vector<qsizetype> kept;
    kept.reserve(static_cast<std::size_t>(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (categoryFilter) {
            const std::optional<QString>& id = categoryId(item);
            if (categoryFilter->isEmpty() ? id.has_value() : (!id || *id != *categoryFilter))
                continue;
        }
        if (!tagTest && normalized.text.isEmpty()) {
            kept.push_back(i);
            continue;
        }
        const QString& itemBody = body(item);
        // The lower-cased body serves the tag filter and the query alike; bodies without "#"
        // carry no hashtag and need no lower-casing for the tag tests.
        std::optional<QString> loweredBody;
        const auto lowered = [&]() -> const QString& {
            if (!loweredBody)
                loweredBody = itemBody.toLower();
            return *loweredBody;
        };
        const bool bodyHasHash = itemBody.contains(u'#');
        if (tagTest && !(bodyHasHash && tagTest->matches(itemBody, lowered())))
            continue;
        if (queryTagTest) {
            if (!(bodyHasHash && queryTagTest->matches(itemBody, lowered())))
                continue;
        } else if (!normalized.text.isEmpty()) {
            if (!title(item).toLower().contains(normalized.text) && !lowered().contains(normalized.text))
                continue;
        }
        kept.push_back(i);
    }

    switch (sort) {
    case EntrySort::updatedDesc:
    case EntrySort::updatedAsc: {
        std::vector<qint64> keys(static_cast<std::size_t>(items.size()));
        for (const qsizetype i : kept)
            keys[static_cast<std::size_t>(i)] = updatedAt(items[i]).toMSecsSinceEpoch();
        const auto key = [&](qsizetype i) { return keys[static_cast<std::size_t>(i)]; };
        if (sort == EntrySort::updatedDesc)
            std::stable_sort(kept.begin(), kept.end(), [&](qsizetype a, qsizetype b) { return key(a) > key(b); });
        else
            std::stable_sort(kept.begin(), kept.end(), [&](qsizetype a, qsizetype b) { return key(a) < key(b); });
        break;
    }
    case EntrySort::titleAsc:
    case EntrySort::titleDesc: {
        std::vector<QString> keys(static_cast<std::size_t>(items.size()));
        for (const qsizetype i : kept)
            keys[static_cast<std::size_t>(i)] = title(items[i]).toLower();
        const auto key = [&](qsizetype i) -> const QString& { return keys[static_cast<std::size_t>(i)]; };
        if (sort == EntrySort::titleAsc)
            std::stable_sort(kept.begin(), kept.end(),
                             [&](qsizetype a, qsizetype b) { return QString::compare(key(a), key(b)) < 0; });
        else
            std::stable_sort(kept.begin(), kept.end(),
                             [&](qsizetype a, qsizetype b) { return QString::compare(key(a), key(b)) > 0; });
        break;
    }
    }

    QList<Item> result;
    result.reserve(static_cast<qsizetype>(kept.size()));
    for (const qsizetype i : kept)
        result.append(items[i]);
    return result;
}

} // namespace quorin
