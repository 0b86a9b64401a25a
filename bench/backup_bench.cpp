// Backup export and restore of a vault with 100 MiB of attachments (ten of the largest allowed,
// 10,485,760 bytes each; the file is about 178 MiB), with the process's peak memory while each runs.
// Target: peak memory at most 1.5 x the backup file's size.
//
// The inputs are handed over as the app hands them: the export is given the attachments it alone
// holds (the controller loads them for it), the restore the file's bytes just read from disk.
//
// peakMiB: the process's peak resident memory during the operation (VmHWM, reset before each
// run), less what the idle process held before any fixture was built; it therefore counts the
// operation's input (attachments or backup file) as well as its output and working memory, and
// what earlier runs left in the allocator's keeping. The highest of the runs; firstPeakMiB is the
// first run's, before any run left anything.
// startMiB: what the process held, above idle, when the operation began (its input);
// addedMiB: what the operation itself added at its peak.

#include "bench_main.h"
#include "memory_figures.h"
#include "core/backup/backup_service.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

#include <exception>
#include <optional>
#include <random>

using namespace quorin;
using namespace quorin::bench;

namespace {

constexpr qsizetype attachmentSize = 10'485'760;
constexpr int attachmentCount = 10;
const QString password = QStringLiteral("correct horse battery staple");
double idleMiB = 0;

struct Fixture
{
    Vault vault;
    AttachmentBytes attachments;
};

Fixture makeFixture()
{
    Fixture fixture;
    std::mt19937_64 random(42);
    for (int i = 0; i < attachmentCount; ++i) {
        QByteArray bytes(attachmentSize, Qt::Uninitialized);
        auto* words = reinterpret_cast<quint64*>(bytes.data());
        for (qsizetype w = 0; w < attachmentSize / 8; ++w)
            words[w] = random();
        const QString id = QStringLiteral("attachment-%1").arg(i);
        fixture.vault.passwords.append(PasswordEntry(
            QStringLiteral("memo %1").arg(i), QStringLiteral("scanned papers"), QString(),
            {.attachments = {Attachment{.id = id, .fileName = id + ".pdf", .mime = "application/pdf",
                                        .ext = "pdf", .sizeBytes = attachmentSize}}}));
        fixture.attachments.emplace_back(id, std::move(bytes));
    }
    return fixture;
}

template <typename T>
T wait(QCoro::Task<T>&& task)
{
    std::optional<T> result;
    std::exception_ptr failure;
    auto run = [&]() -> QCoro::Task<> {
        try {
            result.emplace(co_await std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
    };
    QCoro::waitFor(run());
    if (failure)
        std::rethrow_exception(failure);
    return std::move(*result);
}

void report(benchmark::State& state, double start, double peak, double firstPeak, qsizetype backupSize)
{
    const double backupMiB = double(backupSize) / (1024.0 * 1024.0);
    state.counters["startMiB"] = start - idleMiB;
    state.counters["addedMiB"] = peak - start;
    state.counters["backupMiB"] = backupMiB;
    state.counters["peakMiB"] = peak - idleMiB;
    state.counters["peakPerBackup"] = (peak - idleMiB) / backupMiB;
    state.counters["firstPeakMiB"] = firstPeak - idleMiB;
    state.counters["firstPeakPerBackup"] = (firstPeak - idleMiB) / backupMiB;
}

void exportBackup(benchmark::State& state)
{
    BackupService service;
    qsizetype backupSize = 0;
    double start = 0;
    double peak = 0;
    double firstPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Fixture> fixture = makeFixture();
        resetPeak();
        start = statusMiB("VmRSS");
        state.ResumeTiming();
        QByteArray file = wait(service.exportBackup(std::move(fixture->attachments), password, fixture->vault));
        peak = std::max(peak, statusMiB("VmHWM"));
        if (firstPeak == 0)
            firstPeak = peak;
        state.PauseTiming();
        backupSize = file.size();
        file.clear();
        fixture.reset();
        state.ResumeTiming();
    }
    report(state, start, peak, firstPeak, backupSize);
}

void restoreBackup(benchmark::State& state)
{
    BackupService service;
    // The file lives on disk, as a backup does; each run reads it anew.
    QTemporaryFile stored;
    qsizetype backupSize = 0;
    {
        Fixture fixture = makeFixture();
        const QByteArray file = wait(service.exportBackup(std::move(fixture.attachments), password, fixture.vault));
        backupSize = file.size();
        if (!stored.open() || stored.write(file) != file.size() || !stored.flush()) {
            state.SkipWithError("cannot write the backup file");
            return;
        }
    }
    double start = 0;
    double peak = 0;
    double firstPeak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        stored.seek(0);
        QByteArray file = stored.readAll();
        resetPeak();
        start = statusMiB("VmRSS");
        state.ResumeTiming();
        RestoreResult result = wait(service.restore(std::move(file), password));
        peak = std::max(peak, statusMiB("VmHWM"));
        if (firstPeak == 0)
            firstPeak = peak;
        if (result.attachments.size() != attachmentCount)
            state.SkipWithError("the restore lost attachments");
    }
    report(state, start, peak, firstPeak, backupSize);
}

} // namespace

BENCHMARK(exportBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(restoreBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The memory the program holds before any benchmark ran.
const quorin::bench::RegisterMainSteps steps({.setUp = [] {
    idleMiB = statusMiB("VmRSS");
    return true;
}});
