#include "features/settings/sections/auto_backup_tiles_state.h"

#include "core/platform/preferences_store.h"
#include "features/settings/sections/section_texts.h"
#include "l10n/app_localizations.h"
#include "l10n/failure_messages.h"
#include "state/auto_backup_controller.h"
#include "state/vault_controller.h"
#include "widgets/passphrase_dialog.h"
#include "widgets/screen_services.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace quorin {

using Status = AutoBackupController::Status;

namespace {

QString chooseAFolder()
{
    //% "Choose a folder"
    return qtTrId("sections.autoBackup.chooseFolderHint");
}

/// The status as the tiles show it: a failure says what went wrong.
QString statusLine(const AutoBackupController& autoBackup)
{
    using Failure = AutoBackupController::Failure;
    const std::exception_ptr error = autoBackup.failureError();
    const QString reason = error ? FailureMessages::detail(error) : QString();
    switch (autoBackup.failure()) {
    case Failure::none:
        break;
    case Failure::keychainUnavailable:
        //% "Failed: the keychain can't be used, so the backup password can't be read (%1)"
        return qtTrId("background.autoBackup.keychainFailed").arg(reason);
    case Failure::lastRunNotStored:
        //% "Backed up, but its time couldn't be saved (%1): the next start backs up again"
        return qtTrId("background.autoBackup.lastRunNotStored").arg(reason);
    case Failure::other:
        if (reason.isEmpty())
            break;
        //% "Failed: %1"
        return qtTrId("background.autoBackup.failedBecause").arg(reason);
    }
    return sections::autoBackupStatusLabel(autoBackup.status());
}

/// A choice of folder that could not be kept: the folder in use stays.
void folderNotKept(const std::exception& failure)
{
    //% "Couldn't keep the chosen folder: %1"
    sections::toast(qtTrId("background.autoBackup.folderNotKept").arg(FailureMessages::describe(failure)));
}

} // namespace

AutoBackupTilesState::AutoBackupTilesState(QObject* parent) : ScreenState(parent)
{
    connect(AppLocalizations::instance(), &AppLocalizations::languageChanged, this, &AutoBackupTilesState::changed);
}

AutoBackupTilesState::~AutoBackupTilesState() = default;

void AutoBackupTilesState::readServices(const ScreenServices& services)
{
    autoBackup_ = services.get<AutoBackupController>();
    vault_ = services.get<VaultController>();
    passphrase_ = services.get<PassphraseDialogService>();
    if (autoBackup_)
        connect(autoBackup_, &AutoBackupController::changed, this, &AutoBackupTilesState::changed);
    Q_EMIT changed();
}

bool AutoBackupTilesState::enabled() const
{
    return autoBackup_ && autoBackup_->enabled();
}

bool AutoBackupTilesState::folderError() const
{
    return autoBackup_ && autoBackup_->status() == Status::noFolder;
}

QString AutoBackupTilesState::folderSubtitle() const
{
    if (!autoBackup_)
        return chooseAFolder();
    if (folderError())
        return sections::autoBackupStatusLabel(Status::noFolder);
    return autoBackup_->folderLabel().value_or(chooseAFolder());
}

QString AutoBackupTilesState::backUpNowSubtitle() const
{
    const std::optional<QDateTime> lastRun = autoBackup_ ? autoBackup_->lastRun() : std::nullopt;
    //% "Last auto backup: %1"
    const QString last = lastRun ? qtTrId("sections.autoBackup.lastRun").arg(sections::tileMoment(*lastRun))
                                 //% "Not run yet"
                                 : qtTrId("sections.autoBackup.notRunYet");
    //% "Keeps the 15 most recent backups and deletes older ones"
    const QString status = autoBackup_ ? statusLine(*autoBackup_) : QString();
    return status + QStringLiteral(" · ") + last + QLatin1Char('\n') + qtTrId("sections.autoBackup.keeps");
}

void AutoBackupTilesState::setBusy(bool on)
{
    busy_ += on ? 1 : -1;
    Q_EMIT busyChanged();
}

void AutoBackupTilesState::toggle(bool value)
{
    start(toggleFlow(value));
}

void AutoBackupTilesState::chooseFolder()
{
    start(chooseFolderFlow());
}

void AutoBackupTilesState::backUpNow()
{
    start(backUpNowFlow());
}

QCoro::Task<> AutoBackupTilesState::toggleFlow(bool value)
{
    if (!autoBackup_)
        co_return;
    if (value) {
        co_await switchOn();
        co_return;
    }
    auto self = guard(this);
    setBusy(true);
    auto done = qScopeGuard([self] {
        if (self.get())
            self->setBusy(false);
    });
    try {
        co_await autoBackup_->setEnabled(false);
    } catch (const std::exception& failure) {
        // The switch may be off already; what could not be removed is told.
        if (self)
            //% "Couldn't change the automatic backup: %1"
            sections::toast(qtTrId("sections.autoBackup.switchFailed").arg(FailureMessages::describe(failure)));
    }
}

QCoro::Task<> AutoBackupTilesState::switchOn()
{
    auto self = guard(this);
    if (!passphrase_ || !vault_)
        co_return;
    // 1. The master password; Cancel ends the flow.
    PassphraseDialog prompt;
    prompt.title = qtTrId("passphrase.enterMasterTitle");
    prompt.message = qtTrId("passphrase.autoBackupMessage");
    const std::optional<QString> password = co_await passphrase_->showPassphraseDialog(prompt);
    if (!self || !password)
        co_return;
    setBusy(true);
    auto done = qScopeGuard([self] {
        if (self.get())
            self->setBusy(false);
    });
    // 2. Checked against the key file; a wrong one leaves the switch off.
    const bool correct = co_await vault_->verifyMasterPassword(*password);
    if (!self)
        co_return;
    if (!correct) {
        //% "Current password is incorrect"
        sections::toast(qtTrId("sections.autoBackup.wrongPassword"));
        co_return;
    }
    // 3. The folder.
    bool chosen = false;
    try {
        chosen = co_await autoBackup_->chooseFolder();
    } catch (const PreferencesException& failure) {
        if (self)
            folderNotKept(failure);
        co_return;
    } catch (const std::exception&) {
        chosen = false;
    }
    if (!self)
        co_return;
    if (!chosen) {
        sections::toast(chooseAFolder());
        co_return;
    }
    // 4. Password, switch, one run at once.
    try {
        co_await autoBackup_->setPassphrase(*password);
        if (!self)
            co_return;
        co_await autoBackup_->setEnabled(true);
        if (!self)
            co_return;
    } catch (const std::exception& failure) {
        if (self)
            sections::toast(qtTrId("sections.autoBackup.switchFailed").arg(FailureMessages::describe(failure)));
        co_return;
    }
    co_await autoBackup_->runNow();
    if (!self || !autoBackup_)
        co_return;
    // 5. What the first run did.
    if (autoBackup_->status() == Status::ok)
        //% "Backup saved."
        sections::toast(qtTrId("sections.autoBackup.saved"));
    else
        sections::toast(statusLine(*autoBackup_));
}

QCoro::Task<> AutoBackupTilesState::chooseFolderFlow()
{
    if (!autoBackup_)
        co_return;
    auto self = guard(this);
    bool chosen = false;
    try {
        chosen = co_await autoBackup_->chooseFolder();
    } catch (const PreferencesException& failure) {
        if (self)
            folderNotKept(failure);
        co_return;
    } catch (const std::exception&) {
        chosen = false;
    }
    if (self && !chosen)
        sections::toast(chooseAFolder());
}

QCoro::Task<> AutoBackupTilesState::backUpNowFlow()
{
    if (autoBackup_)
        co_await autoBackup_->runNow();
}

} // namespace quorin
