/*
 * Holds the rules behind the password dialog. The setters store the configuration and notify only
 * on a real change, check applies those rules, and submit or cancel end the dialog with one
 * finished signal.
 */
#include "widgets/passphrase_dialog.h"

#include <QCoreApplication>

namespace quorin {

PassphraseDialogState::PassphraseDialogState(QObject* parent) : QObject(parent) {}

void PassphraseDialogState::setConfirm(bool confirm)
{
    if (confirm == confirm_)
        return;
    confirm_ = confirm;
    Q_EMIT configChanged();
}

void PassphraseDialogState::setMinLength(int minLength)
{
    if (minLength == minLength_)
        return;
    minLength_ = minLength;
    Q_EMIT configChanged();
}

std::optional<QString> PassphraseDialogState::check(const QString& password, const QString& confirmation,
                                                    bool confirm, int minLength)
{
    if (password.size() < minLength)
        //% "Enter at least %n characters"
        return qtTrId("passphrase.minLength", minLength);
    if (confirm && password != confirmation)
        //% "The passwords don't match."
        return qtTrId("common.passwordsMismatch");
    return std::nullopt;
}

bool PassphraseDialogState::submit(const QString& password, const QString& confirmation)
{
    // Once the dialog is accepted or cancelled, every later submit or cancel is ignored, so
    // finished is emitted at most once.
    if (done_)
        return false;
    const std::optional<QString> error = check(password, confirmation, confirm_, minLength_);
    if (error) {
        // The error signal fires only when the message changes, so pressing OK again on the same
        // mistake sends no signal.
        if (*error != errorText_) {
            errorText_ = *error;
            Q_EMIT errorTextChanged();
        }
        return false;
    }
    done_ = true;
    Q_EMIT finished(true, password);
    return true;
}

void PassphraseDialogState::cancel()
{
    if (done_)
        return;
    done_ = true;
    Q_EMIT finished(false, QString());
}

} // namespace quorin
