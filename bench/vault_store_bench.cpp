// VaultStore::save and load of a 10,000-entry vault in a temporary data folder: serialising,
// sealing and the durable replace (with its fsyncs), and reading it back. Save aims at under 40 ms.

#include "core/platform/local_zone_pin.h"
#include "core/crypto/crypto_service.h"
#include "core/storage/app_paths.h"
#include "core/storage/durable_file.h"
#include "core/storage/vault_store.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// As the app's start-up does, before any thread starts: local times without a zone-file check each.
const bool zonePinned = (quorin::LocalZonePin::pinAtStartup(), true);

using namespace quorin;

Vault tenThousandEntries()
{
    Vault vault;
    vault.categories.append(MemoCategory(QStringLiteral("Bank")));
    for (int i = 0; i < 10'000; ++i) {
        PasswordEntryOptions options;
        options.userId = QStringLiteral("user%1@example.com").arg(i);
        options.url = QStringLiteral("https://site%1.example.com/login").arg(i);
        options.categoryId = vault.categories.first().id;
        vault.passwords.append(PasswordEntry(
            QStringLiteral("Account %1 계정").arg(i),
            QStringLiteral("Recovery codes kept offline. #bank #family 메모 %1, with the branch's phone "
                           "number and the answers to the security questions.")
                .arg(i),
            QStringLiteral("Xk2#pQ9!vL%1").arg(i), options));
    }
    return vault;
}

struct Fixture
{
    Fixture() { AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("docs")); }
    ~Fixture() { AppPaths::setBaseFolders(std::nullopt, std::nullopt); }
    QTemporaryDir dir;
    Vault vault = tenThousandEntries();
    SecretKey key = CryptoService::instance().newDataKey();
    VaultStore store;
};

void vaultStoreSave(benchmark::State& state)
{
    Fixture fixture;
    for (auto _ : state)
        QCoro::waitFor(fixture.store.save(fixture.vault, fixture.key));
    state.counters["file_bytes"] =
        static_cast<double>(QFileInfo(QCoro::waitFor(AppPaths::vaultFile())).size());
}

void vaultStoreLoad(benchmark::State& state)
{
    Fixture fixture;
    QCoro::waitFor(fixture.store.save(fixture.vault, fixture.key));
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(fixture.store.load(fixture.key)));
}

/// The durable replace alone, at the sealed size of that vault: how much of a save the disk takes.
void durableWrite(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray bytes(state.range(0), 's');
    for (auto _ : state)
        DurableFile::write(dir.filePath("vault.enc"), bytes, dir.filePath("vault.enc.tmp"));
}

} // namespace

BENCHMARK(durableWrite)->Arg(5 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(vaultStoreSave)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(vaultStoreLoad)->Unit(benchmark::kMillisecond)->UseRealTime();
