// Export of 1 GiB of attachments (one hundred of 10 MiB each) into a folder on disk, through the
// plain folder target, with a loader that makes each attachment's bytes when asked (as the
// decryption does). Target: the memory added at the peak stays within 2 x the largest attachment.
// The folder is made beside the working directory (the build folder), not in a RAM-backed /tmp.

#include "bench_main.h"
#include "memory_figures.h"
#include "core/export/bulk_attachment_export.h"
#include "core/platform/directory_folder_target.h"

#include <QCoroTask>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstring>

using namespace quorin;
using namespace quorin::bench;

namespace {

constexpr qsizetype attachmentSize = 10 * 1024 * 1024;
constexpr int attachmentCount = 100;

void exportAttachments(benchmark::State& state)
{
    QList<Attachment> attachments;
    for (int i = 0; i < attachmentCount; ++i) {
        attachments.append(Attachment{.id = QStringLiteral("id-%1").arg(i), .fileName = QStringLiteral("scan.pdf"),
                                      .mime = QStringLiteral("application/pdf"), .ext = QStringLiteral("pdf"),
                                      .sizeBytes = attachmentSize});
    }
    const BulkAttachmentExport::Loader loader = [](QString id) -> QCoro::Task<std::optional<QByteArray>> {
        QByteArray bytes(attachmentSize, Qt::Uninitialized);
        std::memset(bytes.data(), static_cast<int>(qHash(id) & 0xFF), size_t(attachmentSize));
        co_return bytes;
    };
    double start = 0;
    double peak = 0;
    for (auto _ : state) {
        QTemporaryDir folder(QDir::current().filePath(QStringLiteral("export-bench-XXXXXX")));
        const DirectoryFolderTarget target(folder.path());
        resetPeak();
        start = statusMiB("VmRSS");
        const BulkExportResult result =
            QCoro::waitFor(BulkAttachmentExport::run(attachments, loader, {}, target));
        peak = std::max(peak, statusMiB("VmHWM"));
        if (result.exported.size() != attachmentCount)
            state.SkipWithError("attachments were not exported");
    }
    const double largestMiB = double(attachmentSize) / (1024.0 * 1024.0);
    state.counters["exportedMiB"] = largestMiB * attachmentCount;
    state.counters["addedMiB"] = peak - start;
    state.counters["addedPerLargest"] = (peak - start) / largestMiB;
    state.counters["MiBPerSecond"] =
        benchmark::Counter(largestMiB * attachmentCount, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(exportAttachments)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
