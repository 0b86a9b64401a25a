// Export of an encrypted backup and restore from a backup file.

#include "features/settings/settings_screen_state.h"

#include "core/crypto/decryption_exception.h"
#include "core/platform/share_sheet.h"
#include "core/storage/durable_file.h"
#include "core/storage/run_in_background.h"
#include "core/storage/stale_temporaries.h"
#include "core/storage/temp_files.h"
#include "core/util/cancel_token.h"
#include "features/settings/settings_flow_requests.h"
#include "l10n/failure_messages.h"
#include "state/vault_controller.h"

#include <QDir>

#include <optional>

namespace quorin {

using namespace settings_flows;

QCoro::Task<> SettingsScreenState::exportBackupFlow()
{
    auto self = guard(this);
    const PassphraseDialog prompt =
        passphrasePrompt(qtTrId("passphrase.setBackupTitle"), qtTrId("passphrase.setBackupMessage"), true, 1);
    const std::optional<QString> password = co_await passphrase_->showPassphraseDialog(prompt);
    if (!self || !password)
        co_return;
    try {
        const QByteArray bytes = co_await self->vault_->exportBackup(*password);
        if (!self)
            co_return;
        const QString name = self->vault_->suggestedBackupName();
        bool shareInstead = false;
        // Why the chosen place could not be written (naming it): the user chose it and is told.
        std::optional<QString> unwritten;
        try {
            //% "Export encrypted backup"
            const SaveRequest save = saveRequest(qtTrId("settings.exportBackup"), name, QStringLiteral("quorin"));
            const std::optional<QString> path = co_await self->dialogs_->pickSavePath(save);
            if (!self || !path)
                co_return;
            co_await StaleTemporaries::sweepExportsBeside(*path);
            try {
                co_await DurableFile::writeAsync(*path, bytes);
            } catch (const std::runtime_error& error) {
                unwritten = FailureMessages::describe(error);
                throw;
            }
            if (!self)
                co_return;
            //% "Backup saved."
            self->toast(qtTrId("settings.backupSaved"));
        } catch (const std::runtime_error&) {
            // No save dialog, or the chosen file cannot be written: hand the file over instead.
            shareInstead = true;
        }
        if (!shareInstead || !self)
            co_return;
        const QString copy = co_await TempFiles::file(name);
        co_await DurableFile::writeAsync(copy, bytes);
        if (!self)
            co_return;
        const ShareRequest request{//% "Quorin encrypted backup"
                                   .text = qtTrId("settings.shareText"), .subject = name, .path = copy,
                                   .mimeType = QStringLiteral("application/octet-stream")};
        const bool shown = co_await self->share_->share(request);
        if (!self)
            co_return;
        // The copy lives in the temporary folder, which every lock empties: where it is, and whether
        // a folder showing it really opened, is told as it is.
        const QString where = QDir::toNativeSeparators(copy);
        if (unwritten && shown)
            //% "%1. The backup was put in %2 instead, in the folder that opened. Move it elsewhere before the app locks: locking deletes it."
            self->toast(qtTrId("settings.backupCopyShown").arg(*unwritten, where));
        else if (unwritten)
            //% "%1. The backup was put in %2 instead. Move it elsewhere before the app locks: locking deletes it."
            self->toast(qtTrId("settings.backupCopyKept").arg(*unwritten, where));
        else if (!shown)
            //% "The save dialog couldn't be shown. The backup was put in %1. Move it elsewhere before the app locks: locking deletes it."
            self->toast(qtTrId("settings.backupCopyOnly").arg(where));
    } catch (const std::exception& error) {
        if (self)
            //% "Backup failed: %1"
            self->toast(qtTrId("settings.backupFailed").arg(FailureMessages::describe(error)));
    }
}

QCoro::Task<> SettingsScreenState::restoreBackupFlow()
{
    auto self = guard(this);
    //% "Restore from backup"
    const ConfirmRequest question = confirmRequest(qtTrId("settings.restore"),
                                                   //% "Restoring replaces all current data on this device with the backup. Continue?"
                                                   qtTrId("settings.restoreQuestion"),
                                                   //% "Continue"
                                                   qtTrId("settings.continue"), false);
    const OpenFilesRequest open = openOneRequest(qtTrId("settings.restore"), QString());
    const PassphraseDialog prompt =
        passphrasePrompt(qtTrId("passphrase.restoreAuthTitle"), qtTrId("passphrase.restoreAuthMessage"), false, 1);
    std::optional<QString> failure;
    bool wrongPassword = false;
    bool restored = false;
    try {
        const bool go = co_await dialogs_->confirm(question);
        if (!self || !go)
            co_return;
        const std::optional<QStringList> files = co_await self->dialogs_->pickOpenFiles(open);
        if (!self || !files || files->isEmpty())
            co_return;
        const QString path = files->first();
        // Named, not a temporary inside the co_await: GCC 12 destroys such a capture twice.
        auto read = [path] { return readWholeFile(path); };
        QByteArray bytes = co_await runInBackground(std::move(read));
        if (!self)
            co_return;
        const std::optional<QString> password = co_await self->passphrase_->showPassphraseDialog(prompt);
        if (!self || !password)
            co_return;
        // The backup's key derivation can take long: the person may stop it until files are written.
        const auto cancel = std::make_shared<CancelToken>();
        self->beginRestore(cancel);
        try {
            // Handed over: the restore opens the file in its own buffer.
            co_await self->vault_->restoreBackup(std::move(bytes), *password, cancel);
            restored = true;
        } catch (const DecryptionException&) {
            wrongPassword = true;
        } catch (const std::exception& error) {
            failure = FailureMessages::describe(error);
        }
        // A stopped restore was told when it was stopped; what it brought is dropped.
        if (cancel->cancelled())
            co_return;
        if (self.get())
            self->endRestore(cancel);
    } catch (const std::exception& error) {
        failure = FailureMessages::describe(error);
    }
    if (!self)
        co_return;
    if (restored)
        //% "Restore complete"
        self->toast(qtTrId("settings.restoreComplete"));
    else if (wrongPassword)
        self->toast(qtTrId("restore.wrongPassword"));
    else if (failure)
        self->toast(qtTrId("restore.failed").arg(*failure));
}

void SettingsScreenState::beginRestore(std::shared_ptr<CancelToken> cancel)
{
    restoreCancel_ = std::move(cancel);
    restoreCancellable_ = true;
    changeBusy(1);
    Q_EMIT restoreProgressChanged();
}

void SettingsScreenState::endRestore(const std::shared_ptr<CancelToken>& cancel)
{
    if (!restoreCancel_ || restoreCancel_ != cancel)
        return;
    restoreCancel_.reset();
    changeBusy(-1);
    Q_EMIT restoreProgressChanged();
}

void SettingsScreenState::cancelRestore()
{
    if (!restoreCancel_)
        return;
    if (!restoreCancel_->cancel()) {
        // The files are being written: too late to stop without leaving a half-restored vault.
        restoreCancellable_ = false;
        Q_EMIT restoreProgressChanged();
        return;
    }
    endRestore(restoreCancel_);
    //% "Restore cancelled"
    toast(qtTrId("settings.restoreCancelled"));
}

} // namespace quorin
