// "Export all attachments": every attachment, decrypted, into a folder the user picks.

#include "features/settings/settings_screen_state.h"

#include "core/export/bulk_attachment_export.h"
#include "core/platform/user_folder_picker.h"
#include "core/platform/user_folder_target.h"
#include "features/settings/settings_flow_requests.h"
#include "l10n/failure_messages.h"
#include "state/vault_controller.h"

#include <QPointer>

namespace quorin {

using namespace settings_flows;

// Runs in a fixed order: empty check, unencrypted warning, master password, its verification,
// folder pick, folder resolution, then the bulk export with progress. self is checked after every
// co_await, and each refusal or cancellation ends the flow quietly.
QCoro::Task<> SettingsScreenState::bulkExportAttachmentsFlow()
{
    auto self = guard(this);
    // The list is taken once, before any dialog; its size is both the count on the warning's
    // button and the progress total.
    const QList<Attachment> attachments = vault_->allAttachments();
    if (attachments.isEmpty()) {
        //% "No attachments to export"
        toast(qtTrId("settings.noAttachments"));
        co_return;
    }
    const int total = static_cast<int>(attachments.size());
    try {
        //% "Saved unencrypted"
        const ConfirmRequest warning = confirmRequest(qtTrId("settings.unencryptedTitle"),
                                                      //% "Exported files are unencrypted originals. Save them somewhere others can't reach, and delete them when you're done."
                                                      qtTrId("settings.unencryptedMessage"),
                                                      //% "Export %1"
                                                      qtTrId("settings.exportCount").arg(total), false);
        const bool go = co_await dialogs_->confirm(warning);
        if (!self || !go)
            co_return;
        const std::optional<QString> password = co_await self->askMasterPassword(qtTrId("passphrase.exportAttachmentsMessage"));
        if (!self || !password)
            co_return;
        // A failed verification ends the flow here.
        if (!co_await self->verified(*password) || !self)
            co_return;
        const std::optional<UserFolder> folder =
            co_await UserFolderPicker::pick(*self->dialogs_, UserFolderPicker::legacyExportFolderName,
                                            qtTrId("settings.exportAttachments"));
        if (!self || !folder)
            co_return;
        // The picked folder's bookmark is resolved to a writable target; no target ends in "Can't
        // access the folder".
        const std::unique_ptr<UserFolderTarget> target = co_await UserFolderPicker::resolve(folder->bookmark);
        if (!self)
            co_return;
        if (!target) {
            //% "Can't access the folder"
            self->toast(qtTrId("settings.folderUnavailable"));
            co_return;
        }
        // Progress starts at 0 of total before the first file.
        self->setExportProgress(true, 0, total);
        QPointer<VaultController> vault = self->vault_;
        // Captures a QPointer to the vault controller, not this, so a load requested after the
        // controller is gone yields nullopt instead of touching it.
        const BulkAttachmentExport::Loader loader = [vault](QString id) -> QCoro::Task<std::optional<QByteArray>> {
            if (!vault)
                co_return std::nullopt;
            co_return co_await vault->loadAttachment(std::move(id));
        };
        QPointer<SettingsScreenState> screen = self.get();
        // The second argument is ignored; progress is always reported against the total counted
        // above.
        const BulkAttachmentExport::Progress progress = [screen, total](int done, int) {
            if (screen)
                screen->setExportProgress(true, done, total);
        };
        std::optional<BulkExportResult> result;
        try {
            // Any exception from the run is swallowed and leaves result empty, which is then
            // reported as the folder being unavailable.
            result = co_await BulkAttachmentExport::run(attachments, loader, progress, *target);
        } catch (...) {
        }
        // Progress is switched off, keeping its last counts, before the outcome is toasted.
        if (self.get())
            self->setExportProgress(false, self->exportDone(), self->exportTotal());
        if (!self)
            co_return;
        // Three outcomes: no result, some files failed (both counts shown), or all exported.
        if (!result)
            self->toast(qtTrId("settings.folderUnavailable"));
        else if (!result->failed.isEmpty())
            //% "%1 exported · %2 failed"
            self->toast(qtTrId("settings.exportedWithFailures").arg(result->exported.size()).arg(result->failed.size()));
        else
            //% "Exported %1 files"
            self->toast(qtTrId("settings.exported").arg(result->exported.size()));
    } catch (const std::exception& error) {
        // Failures from the dialogs, the password steps or the folder picker land here; progress
        // is cleared as well before the toast.
        if (self.get())
            self->setExportProgress(false, self->exportDone(), self->exportTotal());
        if (self)
            //% "Export failed: %1"
            self->toast(qtTrId("settings.exportFailed").arg(FailureMessages::describe(error)));
    }
}

} // namespace quorin
