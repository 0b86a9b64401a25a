// A daily automatic backup of a vault with 100 MiB of attachments (ten of 10 MiB): the run of
// AutoBackupController, from the keychain read through the backup build (BackupService, as the
// vault controller's builder does) to the durable write into a folder on disk and the pruning.

#include "bench_main.h"
#include "memory_figures.h"
#include "core/backup/auto_backup_folder_picker.h"
#include "core/backup/backup_service.h"
#include "core/platform/directory_folder_target.h"
#include "core/platform/memory_preferences_store.h"
#include "core/platform/memory_secret_store.h"
#include "core/platform/wall_clock.h"
#include "state/auto_backup_controller.h"

#include <QCoroTask>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

using namespace quorin;
using namespace quorin::bench;

namespace {

// Ten attachments of 10 MiB each, so the vault holds 100 MiB of attachment bytes, the figure
// reported as vaultMiB.
constexpr qsizetype attachmentSize = 10 * 1024 * 1024;
constexpr int attachmentCount = 10;

// A folder picker that needs no user: pick returns the fixed path as both fields of the
// UserFolder, and resolve turns whatever it is handed straight into a DirectoryFolderTarget on
// that path.
class PlainFolders final : public AutoBackupFolderPicker
{
public:
    explicit PlainFolders(QString path) : path_(std::move(path)) {}
    QCoro::Task<std::optional<UserFolder>> pick(QString) override { co_return UserFolder{path_, path_}; }
    QCoro::Task<std::unique_ptr<UserFolderTarget>> resolve(QString bookmark) override
    {
        co_return std::make_unique<DirectoryFolderTarget>(bookmark);
    }

private:
    QString path_;
};

void autoBackup(benchmark::State& state)
{
    Vault vault;
    AttachmentBytes attachments;
    // A fixed seed, so every run of the program builds the same attachment bytes.
    std::mt19937_64 random(7);
    for (int i = 0; i < attachmentCount; ++i) {
        QByteArray bytes(attachmentSize, Qt::Uninitialized);
        // Fills the buffer eight bytes at a time; 10 MiB divides by 8, so no tail byte is left
        // unset.
        auto* words = reinterpret_cast<quint64*>(bytes.data());
        for (qsizetype w = 0; w < attachmentSize / 8; ++w)
            words[w] = random();
        const QString id = QStringLiteral("attachment-%1").arg(i);
        vault.passwords.append(PasswordEntry(QStringLiteral("memo %1").arg(i), QStringLiteral("papers"), QString(),
                                             {.attachments = {Attachment{.id = id, .fileName = id + ".pdf",
                                                                         .ext = "pdf", .sizeBytes = attachmentSize}}}));
        // The attachment's bytes are keyed by the same id the entry's Attachment carries, so the
        // backup build can pair them.
        attachments.emplace_back(id, std::move(bytes));
    }

    QTemporaryDir folder(QDir::current().filePath(QStringLiteral("auto-backup-bench-XXXXXX")));
    BackupService service;
    // A manual clock set to a fixed time; it only moves when the loop advances it.
    ManualWallClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 0)));
    AutoBackupController controller({.preferences = std::make_shared<MemoryPreferencesStore>(),
                                     .secrets = std::make_shared<MemorySecretStore>(),
                                     .folders = std::make_shared<PlainFolders>(folder.path()),
                                     .clock = &clock});
    // The builder captures service, attachments and vault by reference; all three are declared
    // before the controller, so they outlive it.
    controller.attachBackupBuilder([&](QString password) { return service.exportBackup(attachments, password, vault); });
    // Folder, then passphrase, then enabling, each awaited to the end, so that runNow finds the
    // backup fully set up.
    QCoro::waitFor(controller.chooseFolder());
    QCoro::waitFor(controller.setPassphrase(QStringLiteral("correct horse battery staple")));
    QCoro::waitFor(controller.setEnabled(true));

    double start = 0;
    double peak = 0;
    for (auto _ : state) {
        // One second later for each run, so no two runs see the same time.
        clock.advanceSecs(1);
        // The high-water mark is reset before the run, so VmHWM minus the VmRSS read here is what
        // this run added; peak keeps the highest over the runs, start the last run's.
        resetPeak();
        start = statusMiB("VmRSS");
        QCoro::waitFor(controller.runNow());
        peak = std::max(peak, statusMiB("VmHWM"));
        if (controller.status() != AutoBackupController::Status::ok)
            state.SkipWithError("the backup failed");
    }
    state.counters["vaultMiB"] = double(attachmentSize * attachmentCount) / (1024.0 * 1024.0);
    state.counters["addedMiB"] = peak - start;
}

} // namespace

BENCHMARK(autoBackup)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
