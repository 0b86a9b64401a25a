// "Reset / erase app": keep the data in a backup first, or erase everything.

#include "features/settings/settings_screen_state.h"

#include "core/storage/durable_file.h"
#include "core/storage/stale_temporaries.h"
#include "features/settings/retained_backup_check.h"
#include "features/settings/settings_flow_requests.h"
#include "l10n/failure_messages.h"
#include "state/vault_controller.h"

namespace quorin {

using namespace settings_flows;

QCoro::Task<> SettingsScreenState::eraseWithChoiceFlow()
{
    auto self = guard(this);
    ChoiceRequest request;
    //% "Reset / erase app"
    request.title = qtTrId("settings.erase");
    //% "How do you want to erase?"
    request.message = qtTrId("settings.eraseQuestion");
    //% "Keep data & erase"
    request.options.append({.label = qtTrId("settings.keepData"),
                            //% "Save a backup first; restore after reinstall with your master password"
                            .subtitle = qtTrId("settings.keepDataSubtitle"),
                            .icon = QStringLiteral("save"),
                            .destructive = false});
    //% "Erase everything"
    request.options.append({.label = qtTrId("settings.wipe"),
                            //% "Permanently delete all data and keys (cannot be undone)"
                            .subtitle = qtTrId("settings.wipeSubtitle"),
                            .icon = QStringLiteral("deleteForever"),
                            .destructive = true});
    std::optional<int> choice;
    try {
        choice = co_await dialogs_->chooseInDialog(std::move(request));
    } catch (const std::exception& error) {
        if (self)
            //% "Erase failed: %1"
            self->toast(qtTrId("settings.eraseFailed").arg(FailureMessages::describe(error)));
        co_return;
    }
    if (!self || !choice)
        co_return;
    if (*choice == 0)
        co_await self->eraseKeepingDataFlow();
    else if (*choice == 1)
        co_await self->eraseEverythingFlow();
}

QCoro::Task<> SettingsScreenState::eraseKeepingDataFlow()
{
    auto self = guard(this);
    const std::optional<QString> password = co_await askMasterPassword(qtTrId("passphrase.keepDataMessage"));
    if (!self || !password)
        co_return;
    if (!co_await self->verified(*password) || !self)
        co_return;
    try {
        const Vault expected = self->vault_->vault();
        const QByteArray bytes = co_await self->vault_->exportBackup(*password);
        if (!self)
            co_return;
        const QString name = self->vault_->suggestedBackupName();
        const SaveRequest save = saveRequest(qtTrId("settings.keepData"), name, QStringLiteral("quorin"));
        const std::optional<QString> path = co_await self->dialogs_->pickSavePath(save);
        if (!self || !path)
            co_return;
        // The erase deletes the data and temporary folders: a backup there would go with them.
        co_await RetainedBackupCheck::checkTarget(*path);
        co_await StaleTemporaries::sweepExportsBeside(*path);
        co_await DurableFile::writeAsync(*path, bytes);
        // Nothing is erased unless the file on disk opens and holds the vault.
        co_await RetainedBackupCheck::verifyWritten(*path, bytes, *password, expected);
        if (!self)
            co_return;
        //% "Backup saved. Resetting the app now."
        self->toast(qtTrId("settings.keepDataDone"));
        (void)co_await self->vault_->factoryReset();
    } catch (const std::exception& error) {
        if (self)
            self->toast(qtTrId("settings.backupFailed").arg(FailureMessages::describe(error)));
    }
}

QCoro::Task<> SettingsScreenState::eraseEverythingFlow()
{
    auto self = guard(this);
    bool go = false;
    try {
        const ConfirmRequest question = confirmRequest(qtTrId("settings.wipe"),
                                                       //% "Permanently erase ALL data? This cannot be undone."
                                                       qtTrId("settings.wipeQuestion"), qtTrId("settings.wipe"), true);
        go = co_await dialogs_->confirm(question);
    } catch (const std::exception& error) {
        if (self)
            self->toast(qtTrId("settings.eraseFailed").arg(FailureMessages::describe(error)));
        co_return;
    }
    if (!self || !go)
        co_return;
    (void)co_await self->vault_->factoryReset();
}

} // namespace quorin
