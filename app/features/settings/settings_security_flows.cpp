// The Security section: biometric unlock, the master password and its hint, auto-lock and Lock.

#include "features/settings/settings_screen_state.h"

#include "core/crypto/decryption_exception.h"
#include "core/validation/validators.h"
#include "features/settings/settings_flow_requests.h"
#include "l10n/failure_messages.h"
#include "l10n/l10n_helpers.h"
#include "state/auto_backup_controller.h"
#include "state/prefs_controller.h"
#include "state/vault_controller.h"

#include <QPointer>

namespace quorin {

using namespace settings_flows;

// -1 and 0 get words; any other count, e.g. 15, becomes "After 15 min".
QString SettingsScreenState::autoLockLabelFor(int minutes)
{
    if (minutes == -1)
        //% "Off"
        return qtTrId("settings.autoLock.off");
    if (minutes == 0)
        //% "Immediately"
        return qtTrId("settings.autoLock.immediately");
    //% "After %1 min"
    return qtTrId("settings.autoLock.after").arg(minutes);
}

QString SettingsScreenState::autoLockLabel() const
{
    // Without a prefs controller, the label shows 5 minutes.
    return autoLockLabelFor(prefs_ ? prefs_->autoLockMinutes() : 5);
}

// Checks can overlap, since each vault change starts one. Each check takes a number, and only the
// latest may store its answer, so a slow earlier reply cannot overwrite a newer one.
QCoro::Task<> SettingsScreenState::refreshBiometricAvailability()
{
    auto self = guard(this);
    const quint64 ask = ++availabilityAsks_;
    // The number is taken before this early return, so an earlier check still pending is
    // superseded even though this one does nothing.
    if (!vault_)
        co_return;
    bool available = false;
    try {
        available = co_await vault_->biometricAvailable();
    } catch (...) {
        // A machine whose check fails counts as one without biometrics.
    }
    // refreshed is emitted only when the stored value actually changes.
    if (!self || self->availabilityAsks_ != ask || self->biometricAvailable_ == available)
        co_return;
    self->biometricAvailable_ = available;
    Q_EMIT self->refreshed();
}

// Turning off calls the vault directly. Turning on needs biometrics known to be available and then
// registers them. Either way refreshed is emitted, so the switch shows the controller's state
// rather than the user's tap.
QCoro::Task<> SettingsScreenState::setBiometricFlow(bool on)
{
    auto self = guard(this);
    if (!on) {
        try {
            co_await vault_->disableBiometric();
        } catch (const std::exception& error) {
            if (self)
                //% "Couldn't turn off biometric unlock: %1"
                self->toast(qtTrId("settings.biometricOffFailed").arg(FailureMessages::describe(error)));
        }
        if (self)
            Q_EMIT self->refreshed();
        co_return;
    }
    // No await has run on this path yet, so this is used directly. refreshed flips the switch
    // back, with no message.
    if (!biometricAvailable_) {
        Q_EMIT refreshed();
        co_return;
    }
    bool enabled = false;
    std::optional<QString> failure;
    try {
        //% "Register biometrics"
        enabled = co_await vault_->enableBiometric(qtTrId("settings.biometricReason"));
    } catch (const std::exception& error) {
        // A keychain that refuses the copy of the key.
        failure = FailureMessages::describe(error);
    }
    if (!self)
        co_return;
    // A false result without an exception toasts the bare message; after an exception, its
    // description is added after a colon.
    if (!enabled) {
        //% "Couldn't register biometrics"
        const QString text = qtTrId("settings.biometricFailed");
        self->toast(failure ? text + QStringLiteral(": ") + *failure : text);
    }
    // The switch follows the controller's flag.
    Q_EMIT self->refreshed();
}

// Asks for the current password, then a new one entered twice with at least 8 characters, then
// lets the vault change it.
QCoro::Task<> SettingsScreenState::changeMasterPasswordFlow()
{
    auto self = guard(this);
    const PassphraseDialog currentPrompt =
        passphrasePrompt(qtTrId("passphrase.currentMasterTitle"), qtTrId("passphrase.currentMasterMessage"), false, 1);
    const std::optional<QString> current = co_await passphrase_->showPassphraseDialog(currentPrompt);
    if (!self || !current)
        co_return;
    const PassphraseDialog nextPrompt =
        passphrasePrompt(qtTrId("passphrase.newMasterTitle"), qtTrId("passphrase.newMasterMessage"), true, 8);
    const std::optional<QString> next = co_await self->passphrase_->showPassphraseDialog(nextPrompt);
    if (!self || !next)
        co_return;
    // Copied before the await so that the automatic backup update below does not need the screen.
    // The QPointer becomes null if the controller itself is destroyed.
    VaultController* vault = self->vault_;
    QPointer<AutoBackupController> autoBackup = self->autoBackup_;
    try {
        co_await vault->changeMasterPassword(*current, *next);
    } catch (const DecryptionException&) {
        if (self)
            self->toast(qtTrId("settings.wrongCurrentPassword"));
        co_return;
    } catch (const std::exception& error) {
        if (self)
            //% "Change failed: %1"
            self->toast(qtTrId("settings.changeFailed").arg(FailureMessages::describe(error)));
        co_return;
    }
    // The key file holds the new password now: the automatic backup follows it even when the
    // screen has gone meanwhile.
    std::optional<QString> backupFailure;
    if (autoBackup) {
        try {
            // A failure here does not undo the change: both toasts are shown, the success first.
            co_await autoBackup->updatePassphraseIfEnabled(*next);
        } catch (const std::exception& error) {
            backupFailure = FailureMessages::describe(error);
        }
    }
    if (!self)
        co_return;
    //% "Master password changed"
    self->toast(qtTrId("settings.passwordChanged"));
    if (backupFailure)
        //% "The automatic backup could not store the new password (%1). Turn it off and on again to enter it."
        self->toast(qtTrId("settings.autoBackupPasswordNotStored").arg(*backupFailure));
}

// Reads the stored hint to prefill the dialog, validates the edited text, and saves it trimmed.
// The dialog accepts empty text.
QCoro::Task<> SettingsScreenState::editHintFlow()
{
    auto self = guard(this);
    std::optional<QString> stored;
    try {
        stored = co_await vault_->readHint();
    } catch (const std::exception& error) {
        if (self)
            //% "Couldn't read the password hint: %1"
            self->toast(qtTrId("settings.hintReadFailed").arg(FailureMessages::describe(error)));
        co_return;
    }
    if (!self)
        co_return;
    TextRequest request;
    //% "Edit password hint"
    request.title = qtTrId("settings.editHint");
    request.placeholder = qtTrId("setup.hintExample");
    // With no stored hint, the field starts empty.
    request.initialText = stored.value_or(QString());
    //% "Save"
    request.confirmText = qtTrId("settings.save");
    request.allowEmpty = true;
    const std::optional<QString> text = co_await self->dialogs_->askText(request);
    if (!self || !text)
        co_return;
    // Validation checks the untrimmed text, while the trimmed text is what gets saved.
    if (const std::optional<HintError> error = Validators::passwordHint(*text)) {
        self->toast(L10nHelpers::hintErrorMessage(*error));
        co_return;
    }
    try {
        co_await self->vault_->updateHint(text->trimmed());
    } catch (const std::exception& error) {
        if (self)
            //% "Couldn't save the password hint: %1"
            self->toast(qtTrId("settings.hintSaveFailed").arg(FailureMessages::describe(error)));
        co_return;
    }
    if (self)
        //% "Password hint saved"
        self->toast(qtTrId("settings.hintSaved"));
}

// Lists autoLockValues with their labels, marks the stored one, and saves the value at the chosen
// index.
QCoro::Task<> SettingsScreenState::pickAutoLockFlow()
{
    auto self = guard(this);
    ChoiceRequest request;
    //% "Auto-lock"
    request.title = qtTrId("settings.autoLock");
    const int stored = prefs_->autoLockMinutes();
    for (int i = 0; i < autoLockValues.size(); ++i) {
        request.options.append({.label = autoLockLabelFor(autoLockValues[i]), .subtitle = {}, .icon = {}, .destructive = false});
        // A stored value that is not in the list leaves request.checked at its default.
        if (autoLockValues[i] == stored)
            request.checked = i;
    }
    const std::optional<int> index = co_await dialogs_->chooseOne(std::move(request));
    // An index outside the list is ignored, the same as a cancel.
    if (!self || !index || *index < 0 || *index >= autoLockValues.size())
        co_return;
    try {
        co_await self->prefs_->setAutoLockMinutes(autoLockValues[*index]);
    } catch (const std::exception& error) {
        if (self)
            self->toast(qtTrId("settings.prefsFailed").arg(FailureMessages::describe(error)));
    }
}

// Does nothing when no vault controller was provided.
void SettingsScreenState::lock()
{
    if (vault_)
        vault_->lock();
}

} // namespace quorin
