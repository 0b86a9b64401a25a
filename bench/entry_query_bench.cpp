// applyEntryQuery over a list of 10,000 memos, as the memo list runs it on every keystroke.
// Target: one pass well under 5 ms.

#include "memo_fixture.h"

#include "core/util/entry_query.h"
#include "data/models/password_entry.h"

#include <benchmark/benchmark.h>

#include <QDateTime>

#include <optional>

using namespace quorin;

namespace {

// copyItems chooses at compile time between the call that copies the kept items and the one that
// returns only their positions.
template <bool copyItems>
void runQuery(benchmark::State& state, const std::optional<QString>& category, const std::optional<QString>& tag,
              const QString& query, EntrySort sort)
{
    const QList<PasswordEntry>& items = bench::tenThousandMemos();
    qsizetype kept = 0;
    for (auto _ : state) {
        // Each accessor returns a reference into the entry, so the query reads fields without
        // copying them.
        const auto title = [](const PasswordEntry& e) -> const QString& { return e.title; };
        const auto note = [](const PasswordEntry& e) -> const QString& { return e.note; };
        const auto categoryId = [](const PasswordEntry& e) -> const std::optional<QString>& { return e.categoryId; };
        const auto updatedAt = [](const PasswordEntry& e) -> const QDateTime& { return e.updatedAt; };
        if constexpr (copyItems) {
            const QList<PasswordEntry> result =
                applyEntryQuery(items, title, note, categoryId, updatedAt, category, tag, query, sort);
            kept = result.size();
            benchmark::DoNotOptimize(result);
        } else {
            const std::vector<qsizetype> order =
                entryQueryOrder(items, title, note, categoryId, updatedAt, category, tag, query, sort);
            kept = static_cast<qsizetype>(order.size());
            benchmark::DoNotOptimize(order);
        }
    }
    // kept holds the last iteration's count of matched memos.
    state.counters["kept"] = static_cast<double>(kept);
}

// Each case once as applyEntryQuery (a new list of copied items) and once as entryQueryOrder
// (positions only, for list models that index the source list).
#define QUERY_CASE(name, category, tag, query, sort)                                                        \
    void name(benchmark::State& state) { runQuery<true>(state, category, tag, query, sort); }               \
    void name##Order(benchmark::State& state) { runQuery<false>(state, category, tag, query, sort); }        \
    BENCHMARK(name)->Unit(benchmark::kMillisecond);                                                          \
    BENCHMARK(name##Order)->Unit(benchmark::kMillisecond);

// An empty optional, passed where a case sets no category or tag.
const std::optional<QString> any;

// Every QUERY_CASE defines and registers two benchmarks, name and nameOrder.
QUERY_CASE(plainQuery, any, any, QStringLiteral("Phone"), EntrySort::updatedDesc)
QUERY_CASE(plainQueryFewHits, any, any, QStringLiteral("account 12"), EntrySort::updatedDesc)
QUERY_CASE(tagQuery, any, any, QStringLiteral("#work"), EntrySort::updatedDesc)
QUERY_CASE(tagFilterAndCategory, QStringLiteral("cat1"), QStringLiteral("item7"), QString(), EntrySort::titleAsc)
QUERY_CASE(sortUpdatedDesc, any, any, QString(), EntrySort::updatedDesc)
QUERY_CASE(sortUpdatedAsc, any, any, QString(), EntrySort::updatedAsc)
QUERY_CASE(sortTitleAsc, any, any, QString(), EntrySort::titleAsc)
QUERY_CASE(sortTitleDesc, any, any, QString(), EntrySort::titleDesc)

} // namespace
