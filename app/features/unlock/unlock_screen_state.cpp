#include "features/unlock/unlock_screen_state.h"

#include "widgets/navigation_service.h"
#include "application/shared_state.h"
#include "core/backup/invalid_backup_exception.h"
#include "core/crypto/decryption_exception.h"
#include "core/platform/open_file_dialog.h"
#include "core/util/unlock_throttle.h"
#include "core/validation/validators.h"
#include "features/unlock/unlock_vault.h"
#include "widgets/passphrase_dialog.h"
#include "widgets/snack_bar_service.h"

#include <QFile>
#include <QPointer>
#include <QQmlEngine>

#include <exception>

namespace quorin {

namespace {

const QUrl resetDialogUrl(QStringLiteral("qrc:/qt/qml/Quorin/features/unlock/ResetDialog.qml"));

/// A flow goes on after an awaited step only while its screen is still shown.
bool stillShown(const QPointer<UnlockScreenState>& self)
{
    return self && self->shown();
}

QString failureText(const std::exception& failure)
{
    return QString::fromUtf8(failure.what());
}

void showSnackBar(const QString& text)
{
    SnackBarService::instance()->show(text);
}

} // namespace

UnlockScreenState::UnlockScreenState(QObject* parent) : QObject(parent)
{
    ticker_.setInterval(1000);
    connect(&ticker_, &QTimer::timeout, this, &UnlockScreenState::tick);
    setServices({});
}

UnlockScreenState::~UnlockScreenState()
{
    shown_ = false;
}

void UnlockScreenState::setServices(const UnlockScreenServices& services)
{
    services_ = services;
    if (!services_.throttle)
        services_.throttle = &UnlockThrottle::shared();
    if (!services_.clock)
        services_.clock = &Clock::steady();
    Q_EMIT biometricEnabledChanged();
    refreshCanSubmit();
}

void UnlockScreenState::componentComplete()
{
    if (!services_.vault) {
        if (SharedState* state = SharedState::of(this))
            setServices(state->unlockScreenServices());
    }
}

const Clock& UnlockScreenState::clock() const
{
    return *services_.clock;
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
    return deadline_ && clock().now() < *deadline_;
}

int UnlockScreenState::retrySeconds() const
{
    if (!waiting())
        return 0;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - clock().now());
    return static_cast<int>((left.count() + 999) / 1000);
}

bool UnlockScreenState::biometricEnabled() const
{
    return services_.vault && services_.vault->biometricEnabled();
}

bool UnlockScreenState::ruleLength() const { return Validators::pwRules(password_).longEnough; }
bool UnlockScreenState::ruleCase() const { return Validators::pwRules(password_).mixedCase; }
bool UnlockScreenState::ruleDigit() const { return Validators::pwRules(password_).hasDigit; }
bool UnlockScreenState::ruleSymbol() const { return Validators::pwRules(password_).hasSymbol; }
bool UnlockScreenState::hintLengthOk() const { return Validators::hintRules(hint_).lengthOk; }
bool UnlockScreenState::hintCharsOk() const { return Validators::hintRules(hint_).charsOk; }
bool UnlockScreenState::mismatch() const { return !confirmation_.isEmpty() && confirmation_ != password_; }
bool UnlockScreenState::passwordNonLatin() const { return hasNonLatinInput(password_); }
bool UnlockScreenState::confirmationNonLatin() const { return hasNonLatinInput(confirmation_); }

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

void UnlockScreenState::setError(int kind, const QString& detail)
{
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
    deadline_ = clock().now() + left;
    ticker_.start();
    Q_EMIT backoffChanged();
    refreshCanSubmit();
}

void UnlockScreenState::tick()
{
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

void UnlockScreenState::leave()
{
    if (!shown_)
        return;
    shown_ = false;
    ticker_.stop();
    password_.clear();
    confirmation_.clear();
    hint_.clear();
    Q_EMIT fieldsReleased();
    Q_EMIT fieldsChanged();
}

void UnlockScreenState::submit()
{
    (void)submitFlow();
}

void UnlockScreenState::tryBiometric()
{
    (void)biometricFlow();
}

void UnlockScreenState::startAutoBiometric()
{
    if (setup_ || autoBiometricDone_)
        return;
    autoBiometricDone_ = true;
    tryBiometric();
}

void UnlockScreenState::toggleHint()
{
    (void)hintFlow();
}

void UnlockScreenState::confirmReset()
{
    (void)resetFlow();
}

void UnlockScreenState::restoreFromBackup()
{
    (void)restoreFlow();
}

QCoro::Task<> UnlockScreenState::submitFlow()
{
    if (!shown_ || busy_ || waiting() || !services_.vault)
        co_return;
    UnlockThrottle& throttle = *services_.throttle;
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

    QPointer<UnlockScreenState> self(this);
    UnlockVault* vault = services_.vault;
    const bool setupForm = setup_;
    const QString password = password_;
    const QString hint = hint_.trimmed();
    setError(0);
    setBusy(true);
    try {
        if (setupForm) {
            co_await vault->setupMasterPassword(password, hint);
        } else if (co_await vault->unlockWithPassword(password)) {
            // The throttle is the process's, so it is reset even when the screen has gone already.
            throttle.reset();
            if (stillShown(self))
                self->deadline_.reset();
        } else {
            throttle.recordFailure();
            if (stillShown(self)) {
                self->setError(1);
                self->setFailuresShown(throttle.failures());
                if (const auto left = throttle.remaining())
                    self->startBackoff(*left);
            }
        }
    } catch (const std::exception& failure) {
        if (stillShown(self))
            self->setError(2, failureText(failure));
    }
    if (stillShown(self))
        self->setBusy(false);
}

QCoro::Task<> UnlockScreenState::biometricFlow()
{
    if (setup_ || !shown_ || !biometricEnabled())
        co_return;
    try {
        // The result is not shown: a success changes the status, a refusal leaves the screen as it is.
        (void)co_await services_.vault->unlockWithBiometric(qtTrId("unlock.biometricReason"));
    } catch (const std::exception&) {
    }
}

QCoro::Task<> UnlockScreenState::hintFlow()
{
    if (!shown_)
        co_return;
    if (hintShown_) {
        hintShown_ = false;
        Q_EMIT hintChanged();
        co_return;
    }
    if (!services_.vault)
        co_return;
    QPointer<UnlockScreenState> self(this);
    std::optional<QString> read;
    try {
        read = co_await services_.vault->readHint();
    } catch (const std::exception& failure) {
        if (stillShown(self))
            self->setError(2, failureText(failure));
        co_return;
    }
    if (!stillShown(self))
        co_return;
    self->storedHint_ = read.value_or(QString());
    self->hintShown_ = true;
    Q_EMIT self->hintChanged();
}

QCoro::Task<> UnlockScreenState::resetFlow()
{
    if (!shown_ || busy_ || !services_.vault || !services_.navigation)
        co_return;
    QPointer<UnlockScreenState> self(this);
    UnlockVault* vault = services_.vault;
    const QString word = qtTrId("reset.word");
    QVariantMap properties;
    properties.insert(QString::fromLatin1("word"), word);
    properties.insert(QString::fromLatin1("cloudNote"), vault->cloudBackupEnabled());
    const QVariant confirmed = co_await services_.navigation->showPopup(resetDialogUrl, properties);
    if (!stillShown(self) || !confirmed.toBool())
        co_return;
    co_await vault->factoryReset();
    // The reset itself replaces this screen by the setup form; the application-wide snack bar
    // outlives it, so the confirmation is shown whether or not this screen is still there.
    showSnackBar(qtTrId("reset.done"));
}

QCoro::Task<> UnlockScreenState::restoreFlow()
{
    if (!setup_ || !shown_ || busy_ || !services_.vault || !services_.openFile || !services_.passphrase)
        co_return;
    QPointer<UnlockScreenState> self(this);
    UnlockVault* vault = services_.vault;
    PassphraseDialogService* passphrase = services_.passphrase;

    const std::optional<QString> path = co_await services_.openFile->askOpenPath(qtTrId("setup.restore"));
    if (!path || !stillShown(self))
        co_return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        showSnackBar(qtTrId("restore.failed").arg(file.errorString()));
        co_return;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        showSnackBar(qtTrId("restore.failed").arg(file.errorString()));
        co_return;
    }
    file.close();

    PassphraseDialog prompt;
    prompt.title = qtTrId("passphrase.enterMasterTitle");
    prompt.message = qtTrId("passphrase.firstRunRestoreMessage");
    const std::optional<QString> backupPassword = co_await passphrase->showPassphraseDialog(prompt);
    if (!backupPassword || !stillShown(self))
        co_return;

    self->setBusy(true);
    std::optional<QString> failure;
    try {
        co_await vault->setupAndRestore(bytes, *backupPassword);
    } catch (const DecryptionException&) {
        failure = qtTrId("restore.wrongPassword");
    } catch (const InvalidBackupException&) {
        failure = qtTrId("restore.unreadable");
    } catch (const std::exception& other) {
        failure = qtTrId("restore.failed").arg(failureText(other));
    }
    if (!stillShown(self))
        co_return;
    if (failure)
        showSnackBar(*failure);
    self->setBusy(false);
}

} // namespace quorin
