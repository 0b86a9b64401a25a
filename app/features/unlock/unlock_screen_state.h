#pragma once

// The logic of the unlock and first-run setup screen: the setup and unlock submissions with the
// shared back-off, biometric unlock, the stored hint, the typed-word factory reset and the first-run
// restore. One object per showing: the root switch creates the screen afresh at every change of
// status and calls leave() when it replaces it, so a flow that resumes afterwards ends silently.

#include "core/util/clock.h"
#include "widgets/screen_state.h"

#include <QCoroTask>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace quorin {

class NavigationService;
class OpenFileDialog;
class PassphraseDialogService;
class CloudController;
class UnlockThrottle;
class VaultController;

class UnlockScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    /// True for the first-run setup form, false for the unlock form.
    Q_PROPERTY(bool setup READ setup WRITE setSetup NOTIFY setupChanged)
    /// The three text fields, mirrored from the QML fields at every change.
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmation READ confirmation WRITE setConfirmation NOTIFY fieldsChanged)
    Q_PROPERTY(QString hint READ hint WRITE setHint NOTIFY fieldsChanged)
    /// The password and its confirmation are shown as bullets.
    Q_PROPERTY(bool obscure READ obscure NOTIFY obscureChanged)
    /// A setup, unlock or restore runs.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    /// What the red box under the field shows.
    Q_PROPERTY(ErrorKind errorKind READ errorKind NOTIFY errorChanged)
    /// The failure's own text, appended to the screen's failure text for ErrorKind::Failure.
    Q_PROPERTY(QString errorDetail READ errorDetail NOTIFY errorChanged)
    /// The hint box is open.
    Q_PROPERTY(bool hintShown READ hintShown NOTIFY hintChanged)
    /// The hint read at the last opening; "" when none is stored.
    Q_PROPERTY(QString storedHint READ storedHint NOTIFY hintChanged)
    /// The shared throttle's failure count as of the last refused or failed attempt.
    Q_PROPERTY(int failuresShown READ failuresShown NOTIFY failuresShownChanged)
    /// "Reset app and start over" is offered (three failures or more).
    Q_PROPERTY(bool resetOffered READ resetOffered NOTIFY failuresShownChanged)
    /// A back-off deadline lies ahead.
    Q_PROPERTY(bool waiting READ waiting NOTIFY backoffChanged)
    /// Whole seconds left of the back-off, rounded up.
    Q_PROPERTY(int retrySeconds READ retrySeconds NOTIFY backoffChanged)
    /// Biometric unlock is on.
    Q_PROPERTY(bool biometricEnabled READ biometricEnabled NOTIFY biometricEnabledChanged)

    // The setup form's checklists and their derived state.
    Q_PROPERTY(bool ruleLength READ ruleLength NOTIFY fieldsChanged)
    Q_PROPERTY(bool ruleCase READ ruleCase NOTIFY fieldsChanged)
    Q_PROPERTY(bool ruleDigit READ ruleDigit NOTIFY fieldsChanged)
    Q_PROPERTY(bool ruleSymbol READ ruleSymbol NOTIFY fieldsChanged)
    Q_PROPERTY(bool hintLengthOk READ hintLengthOk NOTIFY fieldsChanged)
    Q_PROPERTY(bool hintCharsOk READ hintCharsOk NOTIFY fieldsChanged)
    /// The confirmation is not empty and differs from the password.
    Q_PROPERTY(bool mismatch READ mismatch NOTIFY fieldsChanged)
    Q_PROPERTY(bool passwordNonLatin READ passwordNonLatin NOTIFY fieldsChanged)
    Q_PROPERTY(bool confirmationNonLatin READ confirmationNonLatin NOTIFY fieldsChanged)
    /// The password holds a character that is not allowed (a space, a hyphen, ...), which the four
    /// checklist lines do not show.
    Q_PROPERTY(bool passwordDisallowed READ passwordDisallowed NOTIFY fieldsChanged)
    /// "Get started" (setup) or "Unlock" can be pressed.
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)

public:
    enum class ErrorKind {
        None, ///< no box
        WrongPassword, ///< "Incorrect password."
        Failure, ///< the setup's or unlock's failure text with errorDetail
    };
    Q_ENUM(ErrorKind)

    explicit UnlockScreenState(QObject* parent = nullptr);
    ~UnlockScreenState() override;

    [[nodiscard]] bool setup() const { return setup_; }
    void setSetup(bool setup);
    [[nodiscard]] const QString& password() const { return password_; }
    void setPassword(const QString& text);
    [[nodiscard]] const QString& confirmation() const { return confirmation_; }
    void setConfirmation(const QString& text);
    [[nodiscard]] const QString& hint() const { return hint_; }
    void setHint(const QString& text);

    [[nodiscard]] bool obscure() const { return obscure_; }
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] ErrorKind errorKind() const { return errorKind_; }
    [[nodiscard]] const QString& errorDetail() const { return errorDetail_; }
    [[nodiscard]] bool hintShown() const { return hintShown_; }
    [[nodiscard]] const QString& storedHint() const { return storedHint_; }
    [[nodiscard]] int failuresShown() const { return failuresShown_; }
    [[nodiscard]] bool resetOffered() const { return failuresShown_ >= 3; }
    [[nodiscard]] bool waiting() const;
    [[nodiscard]] int retrySeconds() const;
    [[nodiscard]] bool biometricEnabled() const;

    [[nodiscard]] bool ruleLength() const;
    [[nodiscard]] bool ruleCase() const;
    [[nodiscard]] bool ruleDigit() const;
    [[nodiscard]] bool ruleSymbol() const;
    [[nodiscard]] bool hintLengthOk() const;
    [[nodiscard]] bool hintCharsOk() const;
    [[nodiscard]] bool mismatch() const;
    [[nodiscard]] bool passwordNonLatin() const;
    [[nodiscard]] bool confirmationNonLatin() const;
    [[nodiscard]] bool passwordDisallowed() const;
    [[nodiscard]] bool canSubmit() const;

    /// "Get started" / "Unlock" / Enter in the unlock field.
    Q_INVOKABLE void submit();
    /// The biometric unlock (its button).
    Q_INVOKABLE void tryBiometric();
    /// The automatic biometric prompt after the unlock form's first frame: at most once per showing.
    Q_INVOKABLE void startAutoBiometric();
    Q_INVOKABLE void toggleHint();
    Q_INVOKABLE void toggleObscure();
    Q_INVOKABLE void confirmReset();
    Q_INVOKABLE void restoreFromBackup();
    /// Moves the back-off countdown on (the one-second ticker calls it).
    Q_INVOKABLE void tick();

    // The flows, awaitable for tests; the QML actions start them without waiting.
    QCoro::Task<> submitFlow();
    QCoro::Task<> biometricFlow();
    QCoro::Task<> hintFlow();
    QCoro::Task<> resetFlow();
    QCoro::Task<> restoreFlow();

Q_SIGNALS:
    void setupChanged();
    void fieldsChanged();
    /// The QML fields empty themselves (at leave()).
    void fieldsReleased();
    void obscureChanged();
    void busyChanged();
    void errorChanged();
    void hintChanged();
    void failuresShownChanged();
    void backoffChanged();
    void biometricEnabledChanged();
    void canSubmitChanged();

protected:
    void readServices(const ScreenServices& services) override;
    /// The ticker stops and the fields are released.
    void left() override;

private:
    void setBusy(bool busy);
    void setError(ErrorKind kind, const QString& detail = {});
    void setFailuresShown(int failures);
    void startBackoff(Clock::Duration left);
    /// A wait the shared throttle holds already (set by an earlier showing or the browser vault).
    void pickUpBackoff();
    void refreshCanSubmit();
    [[nodiscard]] const Clock& clock() const;

    VaultController* vault_ = nullptr;
    CloudController* cloud_ = nullptr;
    UnlockThrottle* throttle_;
    const Clock* clock_ = &Clock::steady();
    NavigationService* navigation_ = nullptr;
    PassphraseDialogService* passphrase_ = nullptr;
    OpenFileDialog* openFile_ = nullptr;
    bool setup_ = false;
    QString password_;
    QString confirmation_;
    QString hint_;
    bool obscure_ = true;
    bool busy_ = false;
    ErrorKind errorKind_ = ErrorKind::None;
    QString errorDetail_;
    bool hintShown_ = false;
    QString storedHint_;
    int failuresShown_ = 0;
    std::optional<Clock::Instant> deadline_;
    QTimer ticker_;
    bool autoBiometricDone_ = false;
    bool canSubmit_ = false;
};

} // namespace quorin
