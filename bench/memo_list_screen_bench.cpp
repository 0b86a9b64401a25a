// The Notes tab's list model over a real vault controller holding 10,000 memos: a search keystroke
// (the screen's query set, the controller's memos read, queried and applied to the rows) and the
// rebuild after a save (the controller notified; the model reads, queries and applies again).
// Target: each within one 60 Hz frame, 16 ms.

#include "memo_fixture.h"

#include "core/platform/local_zone_pin.h"
#include "core/platform/memory_secret_store.h"
#include "core/storage/app_paths.h"
#include "features/notes/memo_list_model.h"
#include "state/vault_controller.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

using namespace quorin;

namespace {

const bool zonePinned = (quorin::LocalZonePin::pinAtStartup(), true);

class NoReminders final : public ReminderSync
{
public:
    QCoro::Task<> init() override { co_return; }
    QCoro::Task<> syncAll(QList<PasswordEntry>) override { co_return; }
};

class NoPrompt final : public OwnerAuthenticator
{
public:
    QCoro::Task<bool> isAvailable() override { co_return false; }
    QCoro::Task<bool> authenticate(QString) override { co_return false; }
};

/// An open vault of the 10,000 sample memos, made once for every benchmark of the program.
struct OpenVault
{
    OpenVault()
    {
        AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
        VaultControllerServices services;
        services.secrets = std::make_shared<MemorySecretStore>();
        services.reminders = std::make_shared<NoReminders>();
        services.biometric = std::make_shared<NoPrompt>();
        services.clearPreferences = []() -> QCoro::Task<> { co_return; };
        services.exitProcess = [](int) {};
        controller = std::make_unique<VaultController>(services);
        QCoro::waitFor(controller->bootstrap());
        QCoro::waitFor(controller->setupMasterPassword(QStringLiteral("bench password")));
        QCoro::waitFor(controller->importPasswords(bench::tenThousandMemos()));
    }

    QTemporaryDir dir;
    std::unique_ptr<VaultController> controller;
};

OpenVault& openVault()
{
    static OpenVault vault;
    return vault;
}

/// Types query one character after the other, then clears it: one iteration is one keystroke.
void typing(benchmark::State& state, const QString& query)
{
    MemoListModel model;
    model.setVault(openVault().controller.get());
    qsizetype step = 0;
    for (auto _ : state) {
        const qsizetype length = step++ % (query.size() + 1);
        model.setQuery({.text = query.left(length), .sort = EntrySort::updatedDesc, .tagFilter = {}, .categoryFilter = {}});
        benchmark::DoNotOptimize(model.count());
    }
    state.counters["rows"] = model.totalCount();
}

void BM_SearchKeystrokeFewHits(benchmark::State& state) { typing(state, QStringLiteral("account 12")); }
void BM_SearchKeystrokeManyHits(benchmark::State& state) { typing(state, QStringLiteral("phone")); }

/// After each save of one edited memo: from the controller's notification to the end of the
/// rebuild it asks for (at the next turn of the event loop, as in the app).
void rebuildAfterSave(benchmark::State& state, EntrySort sort)
{
    VaultController& controller = *openVault().controller;
    MemoListModel model;
    model.setVault(&controller);
    model.setQuery({.text = {}, .sort = sort, .tagFilter = {}, .categoryFilter = {}});
    QElapsedTimer clock;
    qint64 notifiedAt = -1;
    qint64 rebuiltAt = -1;
    QObject::connect(&controller, &VaultController::changed, &model, [&] { notifiedAt = clock.nsecsElapsed(); });
    QObject::connect(&model, &MemoListModel::rebuilt, &model, [&] {
        if (notifiedAt >= 0 && rebuiltAt < 0)
            rebuiltAt = clock.nsecsElapsed();
    });
    int round = 0;
    for (auto _ : state) {
        const PasswordEntry& stored = controller.vault().passwords[(round * 997) % 10000];
        PasswordEntryChanges changes;
        changes.title = QStringLiteral("Edited %1").arg(round++);
        notifiedAt = rebuiltAt = -1;
        clock.start();
        QCoro::waitFor(controller.upsertPassword(stored.copyWith(changes)));
        while (rebuiltAt < 0)
            QCoreApplication::processEvents();
        state.SetIterationTime(double(rebuiltAt - notifiedAt) / 1e9);
    }
    state.counters["rows"] = model.count();
}

void BM_RebuildAfterSaveNewestFirst(benchmark::State& state) { rebuildAfterSave(state, EntrySort::updatedDesc); }
void BM_RebuildAfterSaveByTitle(benchmark::State& state) { rebuildAfterSave(state, EntrySort::titleAsc); }

/// The rebuild alone (read, query, apply) with nothing changed, sorted by title.
void BM_RebuildOnly(benchmark::State& state)
{
    MemoListModel model;
    model.setVault(openVault().controller.get());
    model.setQuery({.text = {}, .sort = EntrySort::titleAsc, .tagFilter = {}, .categoryFilter = {}});
    for (auto _ : state) {
        model.rebuildNow();
        benchmark::DoNotOptimize(model.count());
    }
}

BENCHMARK(BM_SearchKeystrokeFewHits)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SearchKeystrokeManyHits)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RebuildAfterSaveNewestFirst)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
BENCHMARK(BM_RebuildAfterSaveByTitle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(60);
BENCHMARK(BM_RebuildOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
