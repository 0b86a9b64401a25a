// The CSV import of memos and the sample file to fill in.

#include "features/settings/settings_screen_state.h"

#include "core/importer/csv_memo_importer.h"
#include "core/importer/sample_csv.h"
#include "core/storage/durable_file.h"
#include "features/settings/csv_import_summary.h"
#include "features/settings/settings_flow_requests.h"
#include "l10n/failure_messages.h"
#include "state/vault_controller.h"

#include <QFileInfo>

namespace quorin {

using namespace settings_flows;

// Opens one CSV file, parses it off the UI thread, shows a summary to confirm, then adds the valid
// rows to the vault. After each await the guard is checked, and the flow ends quietly if the
// screen has gone.
QCoro::Task<> SettingsScreenState::bulkImportCsvFlow()
{
    // self becomes null if the screen is destroyed during an await, so every use after a co_await
    // goes through it.
    auto self = guard(this);
    std::optional<QStringList> files;
    try {
        //% "Bulk import notes (CSV)"
        const OpenFilesRequest open = openOneRequest(qtTrId("settings.importCsv"), QStringLiteral("csv"));
        files = co_await dialogs_->pickOpenFiles(open);
    } catch (const std::exception& error) {
        if (self)
            //% "Import failed: %1"
            self->toast(qtTrId("settings.importFailed").arg(FailureMessages::describe(error)));
        co_return;
    }
    // No list (the dialog was dismissed) or an empty one ends the flow with no message.
    if (!self || !files || files->isEmpty())
        co_return;
    const QString path = files->first();
    ImportReport report;
    // busy covers only the read and parse. It is lowered again before the summary dialog opens, so
    // the busy indicator is not left over it.
    self->changeBusy(1);
    std::optional<QString> unreadable;
    try {
        const QByteArray bytes = co_await CsvMemoImporter::readFile(path);
        report = co_await CsvMemoImporter::parseInBackground(bytes);
    } catch (...) {
        // Which limit or line refused the file is told, not only that it was refused.
        unreadable = FailureMessages::describe(std::current_exception());
    }
    // The counter is lowered only when the screen still exists; a destroyed screen has no counter
    // to balance.
    if (self.get())
        self->changeBusy(-1);
    if (!self)
        co_return;
    if (unreadable) {
        //% "Could not read the CSV file: %1"
        self->toast(qtTrId("settings.csvUnreadableBecause").arg(*unreadable));
        co_return;
    }
    // A file whose rows all failed still reaches the summary, so its errors are shown. Only a file
    // with neither entries nor errors is refused here.
    if (report.entries.isEmpty() && report.errors.isEmpty()) {
        //% "No valid rows to import"
        self->toast(qtTrId("settings.csvNoRows"));
        co_return;
    }
    bool go = false;
    try {
        // With no summary dialog, go stays false and the import ends without a message.
        if (self->csvSummary_)
            go = co_await self->csvSummary_->confirmImport(CsvImportSummary::of(QFileInfo(path).fileName(), report));
    } catch (const std::exception& error) {
        if (self)
            self->toast(qtTrId("settings.importFailed").arg(FailureMessages::describe(error)));
        co_return;
    }
    // Confirming a report that holds only errors adds nothing, so the vault is not called.
    if (!self || !go || report.entries.isEmpty())
        co_return;
    self->changeBusy(1);
    std::optional<int> added;
    std::optional<QString> failure;
    try {
        // added holds the count the vault returns. On an exception it stays empty and failure is
        // set instead, so exactly one of them is used below.
        added = co_await self->vault_->importPasswords(report.entries);
    } catch (const std::exception& error) {
        failure = FailureMessages::describe(error);
    }
    if (self.get())
        self->changeBusy(-1);
    if (!self)
        co_return;
    if (failure)
        self->toast(qtTrId("settings.importFailed").arg(*failure));
    else
        //% "Imported %1 memo(s)"
        self->toast(qtTrId("settings.imported").arg(*added));
}

// Saves the sample CSV wherever the user picks; a cancelled save dialog ends with no message.
QCoro::Task<> SettingsScreenState::downloadSampleFlow()
{
    auto self = guard(this);
    try {
        const QByteArray bytes = SampleCsv::bytes();
        //% "Download sample"
        const SaveRequest save =
            saveRequest(qtTrId("settings.downloadSample"), QStringLiteral("quorin-sample.csv"), QStringLiteral("csv"));
        const std::optional<QString> path = co_await dialogs_->pickSavePath(save);
        if (!self || !path)
            co_return;
        // Any exception from the write is caught below and reported as a failure to save the
        // sample.
        co_await DurableFile::writeAsync(*path, bytes);
        if (self)
            //% "Sample saved (fill in from row 2)"
            self->toast(qtTrId("settings.sampleSaved"));
    } catch (const std::exception& error) {
        if (self)
            //% "Couldn't save the sample: %1"
            self->toast(qtTrId("settings.sampleFailed").arg(FailureMessages::describe(error)));
    }
}

} // namespace quorin
