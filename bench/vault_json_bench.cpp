// The vault's JSON form at a realistic size: 10,000 entries through toJson, compact UTF-8 text,
// parsing and fromJson (as a tree, streamed through the tree reader, and read directly by
// fromJsonText), and the direct writer toJsonText. The direct round trip (toJsonText, then
// fromJsonText) is meant to stay under 60 ms.

#include "core/platform/local_zone_pin.h"
#include "data/models/record_id.h"
#include "data/models/vault.h"
#include "data/models/vault_sax_reader.h"

#include <benchmark/benchmark.h>

#include <QDateTime>

namespace {

// As the app's start-up does, before any thread starts: local times without a zone-file check each.
const bool zonePinned = (quorin::LocalZonePin::pinAtStartup(), true);

using namespace quorin;

constexpr int kEntries = 10'000;

Vault realisticVault()
{
    Vault vault;
    for (int c = 0; c < 12; ++c)
        vault.categories.append(MemoCategory(QStringLiteral("카테고리 %1").arg(c)));
    const QDateTime base(QDate(2025, 1, 1), QTime(8, 0), Qt::LocalTime);
    for (int i = 0; i < kEntries; ++i) {
        PasswordEntryOptions options;
        options.userId = QStringLiteral("user%1@example.com").arg(i);
        options.url = QStringLiteral("https://site%1.example.com/login").arg(i);
        if (i % 3 == 0) {
            options.attachments.append(Attachment{.id = newRecordId(), .fileName = QStringLiteral("scan %1.pdf").arg(i),
                                                  .mime = QStringLiteral("application/pdf"), .ext = QStringLiteral("pdf"),
                                                  .sizeBytes = 180'000 + i});
        }
        if (i % 10 == 0)
            options.eventDate = EventDate(i % 12 + 1, i % 28 + 1, 1990 + i % 30,
                                          {.kind = EventKind::birthday, .preAlarms = {PreAlarm::oneWeek, PreAlarm::oneDay}});
        if (i % 4 == 0) {
            options.ruleYear = 2025;
            options.ruleMonth = i % 12 + 1;
        }
        options.categoryId = vault.categories[i % 12].id;
        options.history = {
            EditRecord{.at = base.addSecs(i * 60), .fields = {QStringLiteral("title"), QStringLiteral("note")}},
            EditRecord{.at = base.addSecs(i * 60 + 30), .fields = {QStringLiteral("password")},
                       .oldPassword = QStringLiteral("Old-pass-%1!").arg(i)},
        };
        options.createdAt = base.addSecs(i * 60);
        options.updatedAt = base.addSecs(i * 60 + 3600).addMSecs(i % 1000);
        vault.passwords.append(PasswordEntry(
            QStringLiteral("Account %1 계정").arg(i),
            QStringLiteral("Recovery codes kept offline. #bank #family 메모 %1 — security question answers and the "
                           "branch phone number are written here as well.")
                .arg(i),
            QStringLiteral("Xk2#pQ9!vL%1").arg(i), std::move(options)));
    }
    for (int i = 0; i < 200; ++i) {
        vault.archives.append(ArchiveEntry(QStringLiteral("Document %1").arg(i), QStringLiteral("Scanned contract"),
                                           std::nullopt,
                                           {Attachment{.id = newRecordId(), .fileName = QStringLiteral("page.jpg"),
                                                       .mime = QStringLiteral("image/jpeg"), .ext = QStringLiteral("jpg"),
                                                       .sizeBytes = 2'000'000, .kind = AttachmentKind::image}}));
    }
    vault.passwordRule = PasswordRule{.base = QStringLiteral("tiger")};
    return vault;
}

const Vault& sampleVault()
{
    static const Vault vault = realisticVault();
    return vault;
}

const std::string& sampleText()
{
    static const std::string text = sampleVault().toJson().dump();
    return text;
}

void BM_VaultToJson(benchmark::State& state)
{
    const Vault& vault = sampleVault();
    for (auto _ : state)
        benchmark::DoNotOptimize(vault.toJson());
}

void BM_Serialise(benchmark::State& state)
{
    const Json json = sampleVault().toJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(json.dump());
    state.counters["bytes"] = static_cast<double>(sampleText().size());
}

void BM_Parse(benchmark::State& state)
{
    const std::string& text = sampleText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text));
}

void BM_VaultFromJson(benchmark::State& state)
{
    const Json json = Json::parse(sampleText());
    for (auto _ : state)
        benchmark::DoNotOptimize(Vault::fromJson(json));
}

void BM_RoundTrip(benchmark::State& state)
{
    const Vault& vault = sampleVault();
    for (auto _ : state) {
        const std::string text = vault.toJson().dump();
        benchmark::DoNotOptimize(Vault::fromJson(Json::parse(text)));
    }
    state.counters["entries"] = kEntries;
}

// The streaming tree reader: parsing and the records' own fromJson in one pass.
void BM_VaultFromJsonTextSax(benchmark::State& state)
{
    const std::string& text = sampleText();
    for (auto _ : state)
        benchmark::DoNotOptimize(readVaultTextSax(text));
}

// The direct reader: parsed whole, read straight into the records.
void BM_VaultFromJsonText(benchmark::State& state)
{
    const std::string& text = sampleText();
    for (auto _ : state)
        benchmark::DoNotOptimize(Vault::fromJsonText(text));
}

// The read alone: the records read are dropped outside the timed part (a load replaces the
// previous vault once, while this loop would free 10,000 records every round).
void BM_VaultFromJsonTextReadOnly(benchmark::State& state)
{
    const std::string& text = sampleText();
    for (auto _ : state) {
        Vault vault = Vault::fromJsonText(text);
        benchmark::DoNotOptimize(vault);
        state.PauseTiming();
        vault = Vault{};
        state.ResumeTiming();
    }
}

void BM_VaultToJsonText(benchmark::State& state)
{
    const Vault& vault = sampleVault();
    for (auto _ : state)
        benchmark::DoNotOptimize(vault.toJsonText());
    state.counters["bytes"] = static_cast<double>(sampleText().size());
}

// What a save and the next load cost in JSON: the goal's figure.
void BM_RoundTripText(benchmark::State& state)
{
    const Vault& vault = sampleVault();
    for (auto _ : state) {
        const std::string text = vault.toJsonText();
        benchmark::DoNotOptimize(Vault::fromJsonText(text));
    }
    state.counters["entries"] = kEntries;
}

} // namespace

BENCHMARK(BM_VaultToJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Serialise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VaultFromJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundTrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VaultFromJsonTextSax)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VaultFromJsonText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VaultFromJsonTextReadOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VaultToJsonText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoundTripText)->Unit(benchmark::kMillisecond);
