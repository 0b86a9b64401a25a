/*
 * Drives the unlock and setup screen from QML. Setters mirror the text fields, and every change to
 * an input of canSubmit recomputes a cached flag, so canSubmitChanged fires only when that flag
 * flips. User actions launch coroutine flows through start(). Each flow copies the members it
 * needs and takes a guard before its first co_await, then touches members again only while that
 * guard holds. The back-off is an absolute deadline_ on an injectable clock, and a one-second
 * ticker refreshes the countdown until the deadline passes.
 */
#include "features/unlock/unlock_screen_state.h"

#include "core/backup/invalid_backup_exception.h"
#include "core/crypto/decryption_exception.h"
#include "core/platform/open_file_dialog.h"
#include "core/util/unlock_throttle.h"
#include "core/validation/validators.h"
#include "l10n/failure_messages.h"
#include "state/cloud_controller.h"
#include "state/vault_controller.h"
#include "widgets/navigation_service.h"
#include "widgets/passphrase_dialog.h"
#include "widgets/screen_services.h"
#include "widgets/snack_bar_service.h"

#include <QFile>

#include <exception>

namespace quorin {

namespace {

// The popup that resetFlow shows; its result is read with toBool() as the confirmation.
const QUrl resetDialogUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/unlock/ResetDialog.qml"));


void showSnackBar(const QString& text)
{
    SnackBarService::instance()->show(text);
}

} // namespace

// The process-wide shared throttle by default, so failure counts and waits survive from one
// showing to the next; refreshCanSubmit runs at once because canSubmit_ starts false while an idle
// unlock form can already submit.
UnlockScreenState::UnlockScreenState(QObject* parent) : ScreenState(parent), throttle_(&UnlockThrottle::shared())
{
    // One second, matching the whole-second rounding of retrySeconds.
    ticker_.setInterval(1000);
    connect(&ticker_, &QTimer::timeout, this, &UnlockScreenState::tick);
    refreshCanSubmit();
}

UnlockScreenState::~UnlockScreenState() = default;

void UnlockScreenState::readServices(const ScreenServices& services)
{
    // Any service may be missing from the registry and stay null; each flow checks the pointers it
    // needs before use.
    vault_ = services.get<VaultController>();
    cloud_ = services.get<CloudController>();
    // The process's throttle and clock unless the registry holds others (tests).
    if (auto* throttle = services.get<UnlockThrottle>())
        throttle_ = throttle;
    if (const auto* clock = services.get<const Clock>())
        clock_ = clock;
    navigation_ = services.get<NavigationService>();
    passphrase_ = services.get<PassphraseDialogService>();
    openFile_ = services.get<OpenFileDialog>();
    // biometricEnabled depends on vault_, which was null until now, so bindings must read it
    // again.
    Q_EMIT biometricEnabledChanged();
    // Only after throttle_ and clock_ are final, because pickUpBackoff reads both.
    pickUpBackoff();
    refreshCanSubmit();
}

void UnlockScreenState::pickUpBackoff()
{
    // The setup form has no back-off, and a countdown that is already running is not restarted.
    if (setup_ || deadline_)
        return;
    // An empty optional means no wait is pending; only a value starts the countdown.
    if (const auto left = throttle_->remaining()) {
        setFailuresShown(throttle_->failures());
        startBackoff(*left);
    }
}

const Clock& UnlockScreenState::clock() const
{
    return *clock_;
}

void UnlockScreenState::setSetup(bool setup)
{
    if (setup_ == setup)
        return;
    setup_ = setup;
    Q_EMIT setupChanged();
    refreshCanSubmit();
}

void UnlockScreenState::setPassword(const QString& text)
{
    if (password_ == text)
        return;
    password_ = text;
    Q_EMIT fieldsChanged();
    refreshCanSubmit();
}

void UnlockScreenState::setConfirmation(const QString& text)
{
    if (confirmation_ == text)
        return;
    confirmation_ = text;
    Q_EMIT fieldsChanged();
    refreshCanSubmit();
}

void UnlockScreenState::setHint(const QString& text)
{
    if (hint_ == text)
        return;
    hint_ = text;
    Q_EMIT fieldsChanged();
    refreshCanSubmit();
}

bool UnlockScreenState::waiting() const
{
    // False with no deadline, and also once the clock has passed a deadline that tick has not
    // cleared yet.
    return deadline_ && clock().now() < *deadline_;
}

int UnlockScreenState::retrySeconds() const
{
    if (!waiting())
        return 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - clock().now());
    // Rounds up to whole seconds: 1500 ms gives (1500 + 999) / 1000 = 2, 1 ms gives 1, and exactly
    // 2000 ms gives 2.
    return static_cast<int>((left.count() + 999) / 1000);
}

bool UnlockScreenState::biometricEnabled() const
{
    return vault_ && vault_->biometricEnabled();
}

// Each checklist getter runs the validators afresh on the current text; all of them notify through
// fieldsChanged.
bool UnlockScreenState::ruleLength() const { return Validators::pwRules(password_).longEnough; }
bool UnlockScreenState::ruleCase() const { return Validators::pwRules(password_).mixedCase; }
bool UnlockScreenState::ruleDigit() const { return Validators::pwRules(password_).hasDigit; }
bool UnlockScreenState::ruleSymbol() const { return Validators::pwRules(password_).hasSymbol; }
bool UnlockScreenState::hintLengthOk() const { return Validators::hintRules(hint_).lengthOk; }
bool UnlockScreenState::hintCharsOk() const { return Validators::hintRules(hint_).charsOk; }
// An empty confirmation never counts as a mismatch, so the warning stays hidden until the user
// types in that field.
bool UnlockScreenState::mismatch() const { return !confirmation_.isEmpty() && confirmation_ != password_; }
bool UnlockScreenState::passwordNonLatin() const { return hasNonLatinInput(password_); }
bool UnlockScreenState::confirmationNonLatin() const { return hasNonLatinInput(confirmation_); }
bool UnlockScreenState::passwordDisallowed() const { return !Validators::pwRules(password_).onlyAllowed; }

// A running flow blocks both forms. The unlock form then needs only the absence of a back-off. The
// setup form needs every password rule, a non-empty confirmation equal to the password, and both
// hint rules.
bool UnlockScreenState::canSubmit() const
{
    if (busy_)
        return false;
    if (!setup_)
        return !waiting();
    const PwRules pw = Validators::pwRules(password_);
    const HintRules hint = Validators::hintRules(hint_);
    return pw.longEnough && pw.mixedCase && pw.hasDigit && pw.hasSymbol && pw.onlyAllowed
        && !confirmation_.isEmpty() && confirmation_ == password_ && hint.lengthOk && hint.charsOk;
}

void UnlockScreenState::refreshCanSubmit()
{
    // Every setter that affects canSubmit (setup_, the fields, busy_, deadline_) calls this after
    // changing, so the cached value and its signal stay in step.
    const bool now = canSubmit();
    if (now == canSubmit_)
        return;
    canSubmit_ = now;
    Q_EMIT canSubmitChanged();
}

void UnlockScreenState::setBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    Q_EMIT busyChanged();
    refreshCanSubmit();
}

void UnlockScreenState::setError(ErrorKind kind, const QString& detail)
{
    // Setting the same kind and detail again emits nothing.
    if (errorKind_ == kind && errorDetail_ == detail)
        return;
    errorKind_ = kind;
    errorDetail_ = detail;
    Q_EMIT errorChanged();
}

void UnlockScreenState::setFailuresShown(int failures)
{
    if (failuresShown_ == failures)
        return;
    failuresShown_ = failures;
    Q_EMIT failuresShownChanged();
}

void UnlockScreenState::startBackoff(Clock::Duration left)
{
    // The deadline is absolute, so the countdown stays correct even if ticks arrive late;
    // backoffChanged is emitted at once so retrySeconds shows before the first tick.
    deadline_ = clock().now() + left;
    ticker_.start();
    Q_EMIT backoffChanged();
    refreshCanSubmit();
}

void UnlockScreenState::tick()
{
    // Clears the deadline and stops the ticker once it is reached, but emits on every tick so
    // retrySeconds counts down.
    if (deadline_ && clock().now() >= *deadline_) {
        deadline_.reset();
        ticker_.stop();
    }
    Q_EMIT backoffChanged();
    refreshCanSubmit();
}

void UnlockScreenState::toggleObscure()
{
    obscure_ = !obscure_;
    Q_EMIT obscureChanged();
}

void UnlockScreenState::left()
{
    // The ticker stops so no tick runs on a replaced screen, and the typed secrets are dropped;
    // fieldsReleased comes before fieldsChanged so QML empties its own fields too.
    ticker_.stop();
    password_.clear();
    confirmation_.clear();
    hint_.clear();
    Q_EMIT fieldsReleased();
    Q_EMIT fieldsChanged();
}

void UnlockScreenState::submit()
{
    // start() launches the flow without waiting for it.
    start(submitFlow());
}

void UnlockScreenState::tryBiometric()
{
    start(biometricFlow());
}

void UnlockScreenState::startAutoBiometric()
{
    // Not before biometric unlock is known to be on: the screen can be shown while the status is
    // still loading.
    if (setup_ || autoBiometricDone_ || !biometricEnabled())
        return;
    // Set before the prompt, so a second call while the prompt is open returns at the check above.
    autoBiometricDone_ = true;
    tryBiometric();
}

void UnlockScreenState::toggleHint()
{
    start(hintFlow());
}

void UnlockScreenState::confirmReset()
{
    start(resetFlow());
}

void UnlockScreenState::restoreFromBackup()
{
    start(restoreFlow());
}

QCoro::Task<> UnlockScreenState::submitFlow()
{
    // These checks are repeated here because QML or tests can call submit regardless of canSubmit.
    if (!shown() || busy_ || waiting() || !vault_)
        co_return;
    UnlockThrottle& throttle = *throttle_;
    if (!setup_) {
        // Failures counted elsewhere (the browser vault) hold here as well: no attempt is made.
        if (const auto left = throttle.remaining()) {
            setFailuresShown(throttle.failures());
            startBackoff(*left);
            co_return;
        }
    } else if (!canSubmit()) {
        co_return;
    }

    // self is tested after every await before any member is used, because the screen can be left
    // and destroyed while the vault call runs.
    auto self = guard(this);
    // Copied before the first await, so the call works on the values as submitted even if left()
    // clears the fields meanwhile.
    VaultController* vault = vault_;
    const bool setupForm = setup_;
    const QString password = password_;
    // Only the copy is trimmed; the hint rules in canSubmit judged the untrimmed hint_.
    const QString hint = hint_.trimmed();
    setError(ErrorKind::None);
    // busy_ makes canSubmit false and stops a second submit until this one ends.
    setBusy(true);
    try {
        if (setupForm) {
            co_await vault->setupMasterPassword(password, hint);
        } else if (co_await vault->unlockWithPassword(password)) {
            // The throttle is the process's, so it is reset even when the screen has gone already.
            throttle.reset();
            if (self)
                self->deadline_.reset();
        } else {
            // Recorded through the local reference, so the failure counts even when the screen has
            // gone.
            throttle.recordFailure();
            if (self) {
                self->setError(ErrorKind::WrongPassword);
                self->setFailuresShown(throttle.failures());
                // A back-off starts only when the throttle reports a wait after this failure.
                if (const auto left = throttle.remaining())
                    self->startBackoff(*left);
            }
        }
    } catch (const std::exception& failure) {
        if (self)
            self->setError(ErrorKind::Failure, FailureMessages::describe(failure));
    }
    // Reached on every path, including after an exception, so busy never stays set on a live
    // screen.
    if (self)
        self->setBusy(false);
}

QCoro::Task<> UnlockScreenState::biometricFlow()
{
    // biometricEnabled() is false while vault_ is null, so vault_ is set past this check.
    if (setup_ || !shown() || !biometricEnabled())
        co_return;
    try {
        // The result is not shown: a success changes the status, a refusal leaves the screen as it is.
        (void)co_await vault_->unlockWithBiometric(qtTrId("unlock.biometricReason"));
    } catch (const std::exception&) {
    }
}

QCoro::Task<> UnlockScreenState::hintFlow()
{
    if (!shown())
        co_return;
    // Closing needs no vault read; only opening reads the hint, and it reads it afresh each time.
    if (hintShown_) {
        hintShown_ = false;
        Q_EMIT hintChanged();
        co_return;
    }
    if (!vault_)
        co_return;
    auto self = guard(this);
    std::optional<QString> read;
    try {
        read = co_await vault_->readHint();
    } catch (const std::exception& failure) {
        if (self)
            self->setError(ErrorKind::Failure, FailureMessages::describe(failure));
        co_return;
    }
    if (!self)
        co_return;
    // No stored hint shows as the empty string.
    self->storedHint_ = read.value_or(QString());
    self->hintShown_ = true;
    Q_EMIT self->hintChanged();
}

QCoro::Task<> UnlockScreenState::resetFlow()
{
    if (!shown() || busy_ || !vault_ || !navigation_)
        co_return;
    auto self = guard(this);
    // Copied because the reset below runs after the popup's await and uses no member.
    VaultController* vault = vault_;
    const QString word = qtTrId("reset.word");
    QVariantMap properties;
    // The dialog receives the word to type and whether cloud backup is on.
    properties.insert(QString::fromLatin1("word"), word);
    // With cloud auto-backup on, the dialog notes that the cloud copy remains.
    properties.insert(QString::fromLatin1("cloudNote"), cloud_ && cloud_->enabled());
    const QVariant confirmed = co_await navigation_->showPopup(resetDialogUrl, properties);
    // A false or non-bool popup result leaves the vault untouched.
    if (!self || !confirmed.toBool())
        co_return;
    // The reset never fails; what it could not delete is the settings screen's to report.
    (void)co_await vault->factoryReset();
    // The reset itself replaces this screen by the setup form; the application-wide snack bar
    // outlives it, so the confirmation is shown whether or not this screen is still there.
    showSnackBar(qtTrId("reset.done"));
}

QCoro::Task<> UnlockScreenState::restoreFlow()
{
    // Restore is offered only on the setup form and needs the file picker and the passphrase
    // prompt.
    if (!setup_ || !shown() || busy_ || !vault_ || !openFile_ || !passphrase_)
        co_return;
    auto self = guard(this);
    VaultController* vault = vault_;
    PassphraseDialogService* passphrase = passphrase_;

    // An empty optional means the user cancelled the picker.
    const std::optional<QString> path = co_await openFile_->askOpenPath(qtTrId("setup.restore"));
    if (!path || !self)
        co_return;
    QFile file(*path);
    // An open failure or a read error each show the file's own error text and end the flow before
    // the passphrase prompt.
    if (!file.open(QIODevice::ReadOnly)) {
        showSnackBar(qtTrId("restore.failed").arg(file.errorString()));
        co_return;
    }
    // The bytes are moved into setupAndRestore later, without another copy.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        showSnackBar(qtTrId("restore.failed").arg(file.errorString()));
        co_return;
    }
    file.close();

    PassphraseDialog prompt;
    prompt.title = qtTrId("passphrase.enterMasterTitle");
    prompt.message = qtTrId("passphrase.firstRunRestoreMessage");
    // An empty optional means the prompt was cancelled, and nothing is restored.
    const std::optional<QString> backupPassword = co_await passphrase->showPassphraseDialog(prompt);
    if (!backupPassword || !self)
        co_return;

    // busy_ covers only the restore itself, not the picker or the prompts.
    self->setBusy(true);
    std::optional<QString> failure;
    try {
        // The specific exception types are caught before std::exception, so each one keeps its own
        // message.
        co_await vault->setupAndRestore(std::move(bytes), *backupPassword);
    } catch (const DecryptionException&) {
        failure = qtTrId("restore.wrongPassword");
    } catch (const InvalidBackupException&) {
        failure = qtTrId("restore.unreadable");
    } catch (const std::exception& other) {
        failure = qtTrId("restore.failed").arg(FailureMessages::describe(other));
    }
    // Unlike the reset confirmation, a failure is not shown once the screen is gone; on success
    // nothing is shown here.
    if (!self)
        co_return;
    if (failure)
        showSnackBar(*failure);
    self->setBusy(false);
}

} // namespace quorin
