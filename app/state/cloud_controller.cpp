/*
 * Drives cloud backups through a provider and mirrors the switch, sign-in, status and last upload
 * for the screen through changed. Edits arrive through onDataChanged, which counts them in
 * changes_ and restarts a one-shot delay timer. When the timer fires, or when uploadNow is called,
 * run goes to runOnce one upload at a time. runOnce proceeds only when the switch is on, dirty()
 * holds and a builder is attached. It then reads the passphrase, checks the sign-in, builds the
 * bytes, uploads, prunes old files and records the time and the change count it covered. QPointer
 * checks after each await stop the work once the controller is destroyed, and dispose silences
 * changed.
 */
#include "state/cloud_controller.h"

#include "core/cloud/cloud_backup_provider.h"
#include "core/cloud/cloud_exceptions.h"
#include "core/platform/preferences_store.h"
#include "core/platform/secret_store.h"
#include "core/platform/wall_clock.h"
#include "core/util/one_shot_timer.h"
#include "core/util/start_detached.h"

#include <QCoroSignal>
#include <QPointer>

namespace quorin {

CloudController::CloudController(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
{
    if (!services_.clock)
        services_.clock = &WallClock::system();
    // A supplied timer is kept; without one a Qt-based timer is made, so uploadTimer is never null
    // afterwards.
    if (!services_.uploadTimer)
        services_.uploadTimer = std::make_unique<QtOneShotTimer>();
}

CloudController::~CloudController()
{
    // Stops a pending delayed upload; its callback would find the QPointer null anyway.
    services_.uploadTimer->cancel();
}

CloudController::Services CloudController::platform(std::shared_ptr<CloudBackupProvider> provider)
{
    return Services{
        .provider = std::move(provider),
        .secrets = SecretStore::platform(),
        .preferences = PreferencesStore::platform(),
        .uploadTimer = std::make_unique<QtOneShotTimer>(),
        .clock = &WallClock::system(),
    };
}

// Builds the upload's file name from the moment's date and time. Month 3 becomes "03" and hour 9
// becomes "09"; the year is not padded, so a year below 1000 gives fewer digits.
QString CloudController::fileName(const QDateTime& at)
{
    // The year as it is; every other part two digits.
    const QDate date = at.date();
    const QTime time = at.time();
    // Width 2, base 10, padded with '0'.
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("quorin-backup-") + QString::number(date.year()) + two(date.month()) + two(date.day())
        + QLatin1Char('-') + two(time.hour()) + two(time.minute()) + two(time.second()) + QStringLiteral(".quorin");
}

bool CloudController::providerConfigured() const
{
    return services_.provider->isConfigured();
}

std::optional<QString> CloudController::accountLabel() const
{
    return services_.provider->accountLabel();
}

void CloudController::notify()
{
    // After dispose, state still changes but no signal is emitted.
    if (!disposed_)
        emit changed();
}

void CloudController::setStatus(CloudStatus status)
{
    status_ = status;
    notify();
}

QCoro::Task<> CloudController::load()
{
    // The controller may be destroyed while the provider is awaited; the pointer turns null then.
    QPointer<CloudController> self(this);
    enabled_ = services_.preferences->boolValue(enabledKey).value_or(false);
    if (const std::optional<QVariant> stored = services_.preferences->value(lastUploadKey)) {
        bool isNumber = false;
        const qint64 msecs = stored->toLongLong(&isNumber);
        if (isNumber)
            lastUpload_ = QDateTime::fromMSecsSinceEpoch(msecs).toLocalTime();
    }
    // Sign-in is checked only with the switch on; an exception counts as not connected.
    if (enabled_) {
        bool signedIn = false;
        try {
            signedIn = co_await services_.provider->isConnected();
        } catch (const std::exception&) {
            signedIn = false;
        }
        if (!self)
            co_return;
        connected_ = signedIn;
    }
    notify();
}

bool CloudController::setEnabled(bool value)
{
    // A store failure returns false and leaves the switch unchanged in memory.
    try {
        services_.preferences->setValue(enabledKey, value);
    } catch (const PreferencesException&) {
        return false;
    }
    enabled_ = value;
    notify();
    return true;
}

QCoro::Task<bool> CloudController::connect()
{
    QPointer<CloudController> self(this);
    bool signedIn = false;
    try {
        signedIn = co_await services_.provider->connect();
    } catch (const std::exception&) {
        signedIn = false;
    }
    if (!self)
        co_return signedIn;
    connected_ = signedIn;
    // A failed sign-in shows notConnected; a successful one leaves the status as it was.
    if (!connected_)
        status_ = CloudStatus::notConnected;
    notify();
    co_return connected_;
}

QCoro::Task<> CloudController::disconnect()
{
    QPointer<CloudController> self(this);
    co_await services_.provider->disconnect();
    if (!self)
        co_return;
    connected_ = false;
    notify();
}

QCoro::Task<> CloudController::setBackupPassphrase(QString passphrase)
{
    QPointer<CloudController> self(this);
    // An exception from the keychain write propagates to the caller, and no changed is emitted.
    co_await services_.secrets->write(passphraseKey, passphrase.toUtf8());
    if (self)
        notify();
}

QCoro::Task<bool> CloudController::hasPassphrase()
{
    const std::optional<QByteArray> stored = co_await services_.secrets->read(passphraseKey);
    // An empty stored passphrase counts as none, as in runOnce.
    co_return stored && !stored->isEmpty();
}

QCoro::Task<QList<CloudFile>> CloudController::listBackups()
{
    co_return co_await services_.provider->list();
}

QCoro::Task<QByteArray> CloudController::downloadBackup(CloudFile file)
{
    co_return co_await services_.provider->download(std::move(file));
}

void CloudController::attachBackupBuilder(BackupBuilder builder)
{
    builder_ = std::move(builder);
}

void CloudController::detachBackupBuilder()
{
    builder_ = nullptr;
    services_.uploadTimer->cancel();
}

void CloudController::reset()
{
    detachBackupBuilder();
    enabled_ = false;
    connected_ = false;
    status_ = CloudStatus::idle;
    lastUpload_.reset();
    // The uploaded count catches up with the change count, so edits made before the reset are not
    // uploaded later.
    uploadedChanges_ = changes_;
    // Started without awaiting, because reset is synchronous.
    startDetached(services_.provider->disconnect());
    notify();
}

void CloudController::dispose()
{
    services_.uploadTimer->cancel();
    disposed_ = true;
}

void CloudController::onDataChanged()
{
    // Edits made while the switch is off are not counted.
    if (!enabled_)
        return;
    ++changes_;
    QPointer<CloudController> self(this);
    // Each edit restarts the delay, so a burst of edits leads to one run after the last of them.
    // The callback holds only a QPointer, so a destroyed controller starts nothing.
    services_.uploadTimer->start(uploadDelay, [self] {
        if (self)
            startDetached(self->run());
    });
}

QCoro::Task<> CloudController::uploadNow()
{
    ++changes_;
    // Cancelling the pending delay keeps the timer from starting a second run for the same change.
    services_.uploadTimer->cancel();
    co_await run();
}

QCoro::Task<> CloudController::run()
{
    // One upload at a time: a request during one runs once after it, however many arrive.
    if (running_) {
        // A waiter resumes on uploadsSettled, which is emitted only after the loop below has made
        // its extra pass.
        runAgain_ = true;
        co_await qCoro(this, &CloudController::uploadsSettled);
        co_return;
    }
    QPointer<CloudController> self(this);
    running_ = true;
    do {
        runAgain_ = false;
        try {
            co_await runOnce();
        } catch (...) {
            // Whatever escaped ends this upload as failed; the requests waiting behind it still run.
            if (self)
                setStatus(CloudStatus::failed);
        }
        // Destroyed while awaiting: no member may be touched, so running_ is not reset.
        if (!self)
            co_return;
    } while (runAgain_);
    // Cleared before the signal, so a request from a waiter starts a new run instead of setting
    // runAgain_.
    running_ = false;
    emit uploadsSettled();
}

QCoro::Task<> CloudController::runOnce()
{
    if (!enabled_ || !dirty() || !builder_)
        co_return;
    QPointer<CloudController> self(this);

    std::optional<QByteArray> passphrase;
    try {
        passphrase = co_await services_.secrets->read(passphraseKey);
    } catch (...) {
        if (self)
            setStatus(CloudStatus::failed);
        co_return;
    }
    if (!self)
        co_return;
    // Without a passphrase nothing can be built; the status asks for one.
    if (!passphrase || passphrase->isEmpty()) {
        setStatus(CloudStatus::needsPassphrase);
        co_return;
    }

    bool signedIn = false;
    try {
        signedIn = co_await services_.provider->isConnected();
    } catch (...) {
        signedIn = false;
    }
    if (!self)
        co_return;
    connected_ = signedIn;
    if (!connected_) {
        setStatus(CloudStatus::notConnected);
        co_return;
    }

    // Locked (or reset) while the checks ran: the change waits for the next unlock.
    if (!builder_ || !enabled_)
        co_return;
    // Held for the build, so a detach during the await does not drop the function in use.
    const BackupBuilder builder = builder_;
    setStatus(CloudStatus::uploading);
    // Changes counted after this point are not in the bytes built below: they stay unsent.
    const quint64 coveredChanges = changes_;
    CloudStatus outcome = CloudStatus::failed;
    try {
        QByteArray bytes = co_await builder(QString::fromUtf8(*passphrase));
        // Zeroes the passphrase bytes once the build has used them.
        passphrase->fill('\0');
        if (!self)
            co_return;
        // The name comes from the clock at upload time, not from the time of the edit.
        co_await services_.provider->upload(fileName(services_.clock->now()), std::move(bytes));
        if (!self)
            co_return;
        // Keeps only the keptBackups newest files.
        co_await services_.provider->pruneKeepingLatest(keptBackups);
        if (!self)
            co_return;
        const QDateTime now = services_.clock->now();
        // Stored before the in-memory fields are updated. If storing throws, the outcome is failed
        // and uploadedChanges_ keeps its old value, so the same changes count as unsent.
        services_.preferences->setValue(lastUploadKey, QVariant::fromValue<qint64>(now.toMSecsSinceEpoch()));
        uploadedChanges_ = coveredChanges;
        lastUpload_ = now;
        outcome = CloudStatus::ok;
    } catch (const CloudNotConnectedError&) {
        outcome = CloudStatus::notConnected;
    } catch (const CloudAccessRevokedError&) {
        outcome = CloudStatus::notConnected;
    } catch (...) {
        outcome = CloudStatus::failed;
    }
    if (!self)
        co_return;
    if (outcome == CloudStatus::notConnected)
        connected_ = false;
    setStatus(outcome);
}

} // namespace quorin
