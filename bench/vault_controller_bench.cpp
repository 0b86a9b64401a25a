// upsertPassword end to end in a vault of 10,000 memos (a tenth of them dated): history record,
// seal and durable save of the vault file, reminder pass. Target: under 50 ms per edit.

#include "core/platform/local_zone_pin.h"
#include "core/notifications/notification_service.h"
#include "core/platform/memory_secret_store.h"
#include "core/platform/wall_clock.h"
#include "core/storage/app_paths.h"
#include "state/vault_controller.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QCoroTask>

using namespace quorin;

namespace {

// As the app's start-up does, before any thread starts: local times without a zone-file check each.
const bool zonePinned = (quorin::LocalZonePin::pinAtStartup(), true);

// Showing nothing keeps the reminder pass down to computing and scheduling.
class NullPresenter final : public NotificationPresenter
{
public:
    void present(const ReminderNotice&) override {}
};

// The real reminder service over a presenter that shows nothing.
class ServiceReminders final : public ReminderSync
{
public:
    // Both calls go straight through to the real service.
    QCoro::Task<> init() override { co_await service.init(); }
    QCoro::Task<> syncAll(QList<PasswordEntry> memos) override { co_await service.syncAll(std::move(memos)); }

    NullPresenter presenter;
    // Declared after presenter, which is constructed first, so the service is handed an object
    // that already exists.
    NotificationService service{WallClock::system(), presenter};
};

// Reports no owner authentication, and any request fails.
class NoPrompt final : public OwnerAuthenticator
{
public:
    QCoro::Task<bool> isAvailable() override { co_return false; }
    QCoro::Task<bool> authenticate(QString) override { co_return false; }
};

// Blocks until the task finishes and returns its value; the overload below does the same for tasks
// with no value.
template <typename T>
T wait(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

void wait(QCoro::Task<> task)
{
    QCoro::waitFor(std::move(task));
}

// Every tenth entry has a yearless birthday, 1,000 in 10,000, and all other entries are undated.
QList<PasswordEntry> memos(int count)
{
    QList<PasswordEntry> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        PasswordEntryOptions options;
        options.userId = QStringLiteral("user%1@example.org").arg(i);
        options.url = QStringLiteral("https://site%1.example.org/login").arg(i);
        if (i % 10 == 0)
            options.eventDate = EventDate(1 + i % 12, 1 + i % 28, std::nullopt, {.kind = EventKind::birthday});
        list.append(PasswordEntry(QStringLiteral("Entry %1").arg(i),
                                  QStringLiteral("A note of some length for entry %1 #tag%2").arg(i).arg(i % 50),
                                  QStringLiteral("password-%1").arg(i), options));
    }
    return list;
}

void BM_UpsertPasswordIn10000(benchmark::State& state)
{
    // The vault file and the other files go into a temporary folder; the base folders are reset
    // after the loop.
    QTemporaryDir dir;
    AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
    VaultControllerServices services;
    services.secrets = std::make_shared<MemorySecretStore>();
    services.reminders = std::make_shared<ServiceReminders>();
    services.biometric = std::make_shared<NoPrompt>();
    // No-op hooks, so neither clearing preferences nor a request to exit can end the benchmark
    // process.
    services.clearPreferences = []() -> QCoro::Task<> { co_return; };
    services.exitProcess = [](int) {};
    VaultController controller(services);
    wait(controller.bootstrap());
    wait(controller.setupMasterPassword(QStringLiteral("bench password")));
    wait(controller.importPasswords(memos(10000)));

    int round = 0;
    for (auto _ : state) {
        // A stride of 997, which shares no factor with 10,000, spreads the edits over the vault:
        // rounds 0, 1 and 2 edit entries 0, 997 and 1994.
        const PasswordEntry& stored = controller.vault().passwords[(round * 997) % 10000];
        PasswordEntryChanges changes;
        // A new password each round, so each upsert is a real change.
        changes.password = QStringLiteral("changed-%1").arg(round++);
        wait(controller.upsertPassword(stored.copyWith(changes)));
    }
    state.counters["entries"] = double(controller.vault().passwords.size());
    AppPaths::setBaseFolders(std::nullopt, std::nullopt);
}
// Wall-clock time, since each edit includes a durable save to disk.
BENCHMARK(BM_UpsertPasswordIn10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

} // namespace
