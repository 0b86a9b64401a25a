#pragma once

// The one query of the memo and archive lists: filter by category, hashtag and search text, then
// sort. Generic over the item type through accessors, so both record types share it.

#include "core/util/entry_sort.h"
#include "core/util/hashtags.h"
#include "core/util/lower_caser.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <utility>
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
namespace detail {

/// Sort key of an update time: its local wall-clock time in milliseconds. Local times map to
/// instants in the same order (also those read back from the vault inside a repeated hour), and
/// this needs no time-zone lookup per item, which costs microseconds each.
[[nodiscard]] qint64 localWallClockKey(const QDateTime& time);

} // namespace detail

/// The positions in items of the matching items, in the chosen order; see applyEntryQuery.
template <typename Item, typename Title, typename Body, typename CategoryId, typename UpdatedAt>
[[nodiscard]] std::vector<qsizetype> entryQueryOrder(const QList<Item>& items, Title&& title, Body&& body,
                                                     CategoryId&& categoryId, UpdatedAt&& updatedAt,
                                                     const std::optional<QString>& categoryFilter,
                                                     const std::optional<QString>& tagFilter,
                                                     const QString& query, EntrySort sort)
{
    const NormalizedQuery normalized(query);
    const std::optional<HashtagTest> tagTest =
        tagFilter ? std::optional<HashtagTest>(std::in_place, *tagFilter) : std::nullopt;
    const std::optional<HashtagTest> queryTagTest =
        normalized.tag ? std::optional<HashtagTest>(std::in_place, *normalized.tag) : std::nullopt;
    const bool plainQuery = !normalized.text.isEmpty() && !queryTagTest;
    LowerCaser titleCaser;
    LowerCaser bodyCaser;

    std::vector<qsizetype> kept;
    kept.reserve(static_cast<std::size_t>(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (categoryFilter) {
            const std::optional<QString>& id = categoryId(item);
            if (categoryFilter->isEmpty() ? id.has_value() : (!id || *id != *categoryFilter))
                continue;
        }
        if (tagTest || queryTagTest || plainQuery) {
            const QString& itemBody = body(item);
            // The lower-cased body serves the tag tests and the query alike; a body without "#"
            // carries no hashtag.
            std::optional<QStringView> loweredBody;
            const auto lowered = [&] {
                if (!loweredBody)
                    loweredBody = bodyCaser.lower(itemBody);
                return *loweredBody;
            };
            const bool bodyHasHash = itemBody.contains(u'#');
            if (tagTest && !(bodyHasHash && tagTest->matches(itemBody, lowered())))
                continue;
            if (queryTagTest && !(bodyHasHash && queryTagTest->matches(itemBody, lowered())))
                continue;
            if (plainQuery && !titleCaser.lower(title(item)).contains(normalized.text)
                && !lowered().contains(normalized.text))
                continue;
        }
        kept.push_back(i);
    }

    switch (sort) {
    case EntrySort::updatedDesc:
    case EntrySort::updatedAsc: {
        std::vector<std::pair<qint64, qsizetype>> keyed;
        keyed.reserve(kept.size());
        for (const qsizetype i : kept)
            keyed.emplace_back(detail::localWallClockKey(updatedAt(items[i])), i);
        if (sort == EntrySort::updatedDesc)
            std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        else
            std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t k = 0; k < keyed.size(); ++k)
            kept[k] = keyed[k].second;
        break;
    }
    case EntrySort::titleAsc:
    case EntrySort::titleDesc: {
        // All lower-cased titles in one text, each item keeping its span of it and, for quick
        // comparisons, its first four code units packed in order.
        QString keys;
        struct Span { quint64 prefix; qsizetype from; qsizetype length; qsizetype item; };
        std::vector<Span> spans;
        spans.reserve(kept.size());
        for (const qsizetype i : kept) {
            const QStringView lowered = titleCaser.lower(title(items[i]));
            quint64 prefix = 0;
            for (qsizetype k = 0; k < 4; ++k)
                prefix = (prefix << 16) | (k < lowered.size() ? lowered[k].unicode() : 0u);
            spans.push_back({prefix, keys.size(), lowered.size(), i});
            keys.append(lowered);
        }
        const QStringView all(keys);
        // Code-unit order; a shorter text sorts before its extensions.
        const auto less = [&](const Span& a, const Span& b) {
            if (a.prefix != b.prefix)
                return a.prefix < b.prefix;
            return all.mid(a.from, a.length).compare(all.mid(b.from, b.length)) < 0;
        };
        if (sort == EntrySort::titleAsc)
            std::stable_sort(spans.begin(), spans.end(), less);
        else
            std::stable_sort(spans.begin(), spans.end(), [&](const Span& a, const Span& b) { return less(b, a); });
        for (std::size_t k = 0; k < spans.size(); ++k)
            kept[k] = spans[k].item;
        break;
    }
    }
    return kept;
}

/// The items that pass every filter, in the chosen order; ties keep their given order.
/// - categoryFilter: none = any; the empty text = only items without a category id; else that id.
/// - tagFilter: none = any; else the body must carry that hashtag.
/// - query: see NormalizedQuery; a plain query matches the title or the body, a tag query the body.
/// Accessors: title(item) and body(item) give QString, categoryId(item) std::optional<QString>,
/// updatedAt(item) QDateTime; returning references saves copies.
template <typename Item, typename Title, typename Body, typename CategoryId, typename UpdatedAt>
[[nodiscard]] QList<Item> applyEntryQuery(const QList<Item>& items, Title&& title, Body&& body,
                                          CategoryId&& categoryId, UpdatedAt&& updatedAt,
                                          const std::optional<QString>& categoryFilter,
                                          const std::optional<QString>& tagFilter, const QString& query,
                                          EntrySort sort)
{
    const std::vector<qsizetype> order = entryQueryOrder(items, title, body, categoryId, updatedAt,
                                                         categoryFilter, tagFilter, query, sort);
    QList<Item> result;
    result.reserve(static_cast<qsizetype>(order.size()));
    for (const qsizetype i : order)
        result.append(items[i]);
    return result;
}

} // namespace quorin
