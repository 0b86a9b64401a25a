// The memo list's model over 10,000 memos: from a search keystroke to the model's rows (query and
// row changes, or the reset they come to), and the rebuild after a notification that changed one
// memo (a new snapshot of equal records, one of them edited). Target: a keystroke well under 16 ms.

#include "memo_fixture.h"

#include "core/util/entry_query.h"
#include "widgets/record_list_model.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace quorin;

namespace {

class MemoRows : public RecordListModel
{
public:
    explicit MemoRows(QList<PasswordEntry> memos) : memos_(std::make_shared<const QList<PasswordEntry>>(std::move(memos)))
    {
        rebuild();
    }

    void setQuery(const QString& query)
    {
        query_ = query;
        rebuild();
    }

    void setMemos(QList<PasswordEntry> memos)
    {
        memos_ = std::make_shared<const QList<PasswordEntry>>(std::move(memos));
        rebuild();
    }

protected:
    void rebuild() override
    {
        const auto order = entryQueryOrder(
            *memos_, [](const PasswordEntry& e) -> const QString& { return e.title; },
            [](const PasswordEntry& e) -> const QString& { return e.note; },
            [](const PasswordEntry& e) -> const std::optional<QString>& { return e.categoryId; },
            [](const PasswordEntry& e) -> const QDateTime& { return e.updatedAt; }, std::nullopt, std::nullopt,
            query_, EntrySort::updatedDesc);
        applyRows(rows_, memos_, order, [](const PasswordEntry& e) -> const QString& { return e.id; });
    }

private:
    std::shared_ptr<const QList<PasswordEntry>> memos_;
    QString query_;
    RecordRows<PasswordEntry> rows_;
};

/// Types query one character after the other, then clears it: one iteration is one keystroke.
void typing(benchmark::State& state, const QString& query)
{
    MemoRows model(bench::tenThousandMemos());
    model.setSelectedId(bench::tenThousandMemos()[1234].id);
    qsizetype step = 0;
    for (auto _ : state) {
        const qsizetype length = step++ % (query.size() + 1);
        model.setQuery(query.left(length));
        benchmark::DoNotOptimize(model.count());
    }
}

void keystrokeFewHits(benchmark::State& state) { typing(state, QStringLiteral("account 12")); }
void keystrokeManyHits(benchmark::State& state) { typing(state, QStringLiteral("phone")); }

void rebuildAfterOneEdit(benchmark::State& state)
{
    MemoRows model(bench::tenThousandMemos());
    int edit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QList<PasswordEntry> memos = bench::tenThousandMemos();
        memos[(edit++ * 37) % memos.size()].note += QStringLiteral(" edited");
        // Every record a copy of its own, as the controller's reader gives them after a save.
        for (PasswordEntry& memo : memos)
            memo.title.detach();
        state.ResumeTiming();
        model.setMemos(std::move(memos));
        benchmark::DoNotOptimize(model.count());
    }
}

BENCHMARK(keystrokeFewHits)->Unit(benchmark::kMillisecond);
BENCHMARK(keystrokeManyHits)->Unit(benchmark::kMillisecond);
BENCHMARK(rebuildAfterOneEdit)->Unit(benchmark::kMillisecond);

} // namespace
