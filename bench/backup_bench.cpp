// Backup export and restore of a vault with 100 MiB of attachments (ten of the largest allowed,
// 10,485,760 bytes each), with the process's peak memory while each runs.
// Target: peak memory under 4 x the backup file's size.
//
// peakMiB: the process's peak resident memory during the operation (VmHWM, reset before each
// run), less what the idle process held before any fixture was built; it therefore counts the
// operation's input (attachments or backup file) as well as its output and working memory.
// startMiB: what the process held, above idle, when the operation began (its input);
// addedMiB: what the operation itself added at its peak.

#include "bench_main.h"
#include "core/backup/backup_service.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <exception>
#include <optional>
#include <random>

using namespace quorin;

namespace {

constexpr qsizetype attachmentSize = 10'485'760;
constexpr int attachmentCount = 10;
const QString password = QStringLiteral("correct horse battery staple");
double idleMiB = 0;

double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

/// Drops what earlier runs left for deferred deletion (future watchers holding results) and returns
/// freed heap memory to the system, so the peak starts from what is really held.
void resetPeak()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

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

void report(benchmark::State& state, double start, double peak, qsizetype backupSize)
{
    const double backupMiB = double(backupSize) / (1024.0 * 1024.0);
    state.counters["startMiB"] = start - idleMiB;
    state.counters["addedMiB"] = peak - start;
    state.counters["backupMiB"] = backupMiB;
    state.counters["peakMiB"] = peak - idleMiB;
    state.counters["peakPerBackup"] = (peak - idleMiB) / backupMiB;
}

void exportBackup(benchmark::State& state)
{
    BackupService service;
    Fixture fixture = makeFixture();
    qsizetype backupSize = 0;
    double start = 0;
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        start = statusMiB("VmRSS");
        const QByteArray file = wait(service.exportBackup(fixture.attachments, password, fixture.vault));
        peak = std::max(peak, statusMiB("VmHWM"));
        backupSize = file.size();
    }
    report(state, start, peak, backupSize);
}

void restoreBackup(benchmark::State& state)
{
    BackupService service;
    QByteArray file;
    {
        Fixture fixture = makeFixture();
        file = wait(service.exportBackup(fixture.attachments, password, fixture.vault));
    }
    double start = 0;
    double peak = 0;
    for (auto _ : state) {
        resetPeak();
        start = statusMiB("VmRSS");
        const RestoreResult result = wait(service.restore(file, password));
        peak = std::max(peak, statusMiB("VmHWM"));
        if (result.attachments.size() != attachmentCount)
            state.SkipWithError("the restore lost attachments");
    }
    report(state, start, peak, file.size());
}

} // namespace

BENCHMARK(exportBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(restoreBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The memory the program holds before any benchmark ran.
const quorin::bench::RegisterMainSteps steps({.setUp = [] {
    idleMiB = statusMiB("VmRSS");
    return true;
}});
