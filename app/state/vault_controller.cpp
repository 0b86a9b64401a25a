// Status and lifecycle: start-up, opening the vault, locking, exit, factory reset, key operations.

#include "state/vault_controller.h"

#include "core/notifications/reminder_schedule_store.h"
#include "core/util/freed_memory.h"
#include "core/util/start_detached.h"
#include "core/storage/app_paths.h"
#include "core/storage/file_ops.h"
#include "core/storage/file_system_exception.h"
#include "core/storage/stale_temporaries.h"
#include "core/storage/temp_files.h"
#include "state/file_rollback.h"
#include "state/state_error.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace quorin {

namespace {

QString describe(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

/// Runs step; a failure is noted in report under what, never raised.
QCoro::Task<> attemptResetStep(FactoryResetReport& report, QString what, std::function<QCoro::Task<>()> step)
{
    try {
        co_await step();
    } catch (...) {
        report.failures.append(what + QStringLiteral(": ") + describe(std::current_exception()));
    }
}

const QString lockedWhileOpening = QStringLiteral("The vault was locked while it was being opened");

} // namespace

const QStringList VaultController::appKeychainItems{
    QString::fromLatin1(KeyManager::biometricItem), QString::fromLatin1(KeyManager::patternItem),
    QStringLiteral("auto_backup_passphrase"), QStringLiteral("cloud_backup_passphrase"),
    QStringLiteral("gdrive_desktop_credentials"), ReminderScheduleStore::keyItem};

const QString VaultController::lockedBackupMessage =
    QStringLiteral("볼트가 잠겨 있어 백업을 만들 수 없습니다");

VaultControllerServices VaultControllerServices::platform()
{
    VaultControllerServices services;
    services.secrets = SecretStore::platform();
    services.reminders = ReminderSync::platform();
    services.biometric = OwnerAuthenticator::platform();
    services.clearPreferences = platformClearPreferences();
    services.exitProcess = [](int code) { QCoreApplication::exit(code); };
    return services;
}

VaultController::VaultController(VaultControllerServices services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
    , vaultStore_(CryptoService::instance())
    , attachmentStore_(CryptoService::instance())
    , backupService_(CryptoService::instance())
{
}

VaultController::~VaultController() = default;

QCoro::Task<std::shared_ptr<KeyManager>> VaultController::keys()
{
    // The data folder is resolved at the first access and again after a factory reset.
    const QString path = co_await AppPaths::keyfile();
    if (!keyManager_ || path != keyfilePath_) {
        keyManager_ = std::make_shared<KeyManager>(CryptoService::instance(), services_.secrets, path);
        keyfilePath_ = path;
    }
    // A copy: QCoro moves from a returned lvalue.
    co_return std::shared_ptr<KeyManager>(keyManager_);
}

void VaultController::handBuilders(BuilderHandOver handOver)
{
    if (handOver.cloud && cloud_) {
        cloud_->attachBackupBuilder(backupBuilder());
        if (handOver.startUpload)
            startDetached(cloud_->uploadNow());
    }
    if (handOver.autoBackup && autoBackup_) {
        autoBackup_->attachBackupBuilder(backupBuilder());
        if (handOver.startDailyRun)
            startDetached(autoBackup_->maybeRunAfterUnlock());
    }
}

QCoro::Task<> VaultController::syncRemindersAndNotify(QList<PasswordEntry> memos, std::optional<BuilderHandOver> handOver)
{
    // The status or the records have changed: listeners hear of it whatever the reminders do.
    std::exception_ptr reminderFailure;
    try {
        co_await syncReminders(std::move(memos));
    } catch (...) {
        reminderFailure = std::current_exception();
    }
    if (handOver && status_ == AppStatus::unlocked)
        handBuilders(*handOver);
    Q_EMIT changed();
    if (reminderFailure)
        std::rethrow_exception(reminderFailure);
}

BackupBuilder VaultController::backupBuilder()
{
    return [this](QString password) { return exportBackup(std::move(password)); };
}

QCoro::Task<> VaultController::bootstrap()
{
    // Both keychain reads are asked for first and at once: the keychain answers on a thread of its
    // own, so at start-up they arrive while the window loads.
    QCoro::Task<bool> biometricRead = services_.secrets->contains(QString::fromLatin1(KeyManager::biometricItem));
    QCoro::Task<bool> patternRead = services_.secrets->contains(QString::fromLatin1(KeyManager::patternItem));
    std::exception_ptr failure;
    std::shared_ptr<KeyManager> keyManager;
    try {
        co_await TempFiles::wipe();
        // A save that a crash cut short left its temporary file behind.
        co_await StaleTemporaries::sweepDataFolder();
        co_await services_.reminders->init();
        keyManager = co_await keys();
    } catch (...) {
        failure = std::current_exception();
    }
    // Awaited whatever happened above: neither read outlives this call.
    std::exception_ptr readFailure;
    bool patternItem = false;
    try {
        biometricEnabled_ = co_await std::move(biometricRead);
    } catch (...) {
        readFailure = std::current_exception();
    }
    try {
        patternItem = co_await std::move(patternRead);
    } catch (...) {
        if (!readFailure)
            readFailure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
    if (readFailure)
        std::rethrow_exception(readFailure);
    const bool initialized = co_await keyManager->isInitialized();
    if (!initialized) {
        if (patternItem)
            co_await keyManager->disablePattern();
        if (biometricEnabled_) {
            co_await keyManager->disableBiometric();
            biometricEnabled_ = false;
        }
    }
    // The first screen may be shown before this ends: an unlock from it has decided the status.
    if (status_ != AppStatus::unlocked)
        status_ = initialized ? AppStatus::locked : AppStatus::needsSetup;
    Q_EMIT changed();
}

QCoro::Task<> VaultController::moveLeftoverVaultAside()
{
    // A vault file without its key file can never be opened under a new key. It is kept under a
    // dated name rather than overwritten, in case the old key file turns up again.
    const QString path = co_await AppPaths::vaultFile();
    const QFileInfo info(path);
    if (!info.exists() || info.size() == 0)
        co_return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = path + QStringLiteral(".unreadable-") + stamp;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);
    FileOps& ops = FileOps::current();
    if (ops.rename(QFile::encodeName(path), QFile::encodeName(aside)) != 0)
        throw FileSystemException(QStringLiteral("Cannot move the unreadable vault file aside"), path, errno);
    ops.fsyncDir(QFile::encodeName(info.absolutePath()));
}

QCoro::Task<> VaultController::setupMasterPassword(QString password, QString hint)
{
    co_await moveLeftoverVaultAside();
    const std::shared_ptr<KeyManager> keyManager = co_await keys();
    const SecretKey newKey = co_await keyManager->initialize(std::move(password), std::move(hint));
    key_ = newKey;
    Vault loaded = co_await vaultStore_.load(newKey);
    if (!key_ || !(*key_ == newKey))
        throw StateError(lockedWhileOpening);
    editVault() = std::move(loaded);
    status_ = AppStatus::unlocked;
    handBuilders({.autoBackup = true});
    Q_EMIT changed();
}

QCoro::Task<> VaultController::setupAndRestore(QByteArray backupBytes, QString backupPassword)
{
    // A wrong password or a file that is not a backup fails here, before anything is written.
    RestoreResult restored = co_await backupService_.restore(std::move(backupBytes), backupPassword);
    checkAttachmentIds(restored);

    // The new key file is written beside the real one and renamed over it only once the
    // attachments and the vault file are in place: until then, the installation is untouched.
    const QString keyfilePath = co_await AppPaths::keyfile();
    const QString pendingKeyfile = keyfilePath + QStringLiteral(".pending");
    auto pendingKeys = std::make_shared<KeyManager>(CryptoService::instance(), services_.secrets, pendingKeyfile);
    const RestoreWrite write = [&](FileRollback& rollback) -> QCoro::Task<> {
        const SecretKey newKey = co_await pendingKeys->initialize(backupPassword, QString());
        co_await writeRestoredAttachments(restored, newKey, rollback);
        const QString vaultPath = co_await AppPaths::vaultFile();
        QStringList vaultPaths;
        vaultPaths.append(vaultPath);
        co_await rollback.remember(std::move(vaultPaths));
        auto commit = [this, &restored, newKey, pendingKeyfile, keyfilePath] {
            FileOps& ops = FileOps::current();
            if (ops.rename(QFile::encodeName(pendingKeyfile), QFile::encodeName(keyfilePath)) != 0)
                throw FileSystemException(QStringLiteral("Cannot rename file"), keyfilePath, errno);
            ops.fsyncDir(QFile::encodeName(QFileInfo(keyfilePath).absolutePath()));
            key_ = newKey;
            editVault() = restored.vault;
            status_ = AppStatus::unlocked;
        };
        auto produce = [vault = restored.vault, newKey] { return std::make_pair(vault, newKey); };
        co_await saveQueued(std::move(produce), std::move(commit));
    };
    const std::function<void()> undone = [pendingKeyfile] { QFile::remove(pendingKeyfile); };
    // Named, not converted inside the co_await (GCC 12 destroys such a temporary twice).
    const std::optional<BuilderHandOver> handOver = BuilderHandOver{.cloud = true, .autoBackup = true, .startUpload = true};
    co_await writeRestore(restored, write, undone, handOver);
}

QCoro::Task<bool> VaultController::unlockWithPassword(QString password)
{
    std::optional<SecretKey> unwrapped;
    try {
        const std::shared_ptr<KeyManager> keyManager = co_await keys();
        unwrapped = co_await keyManager->unlockWithPassword(std::move(password));
    } catch (...) {
        co_return false;
    }
    key_ = *unwrapped;
    co_await openVault();
    co_return true;
}

QCoro::Task<bool> VaultController::unlockWithBiometric(QString reason)
{
    if (!biometricEnabled_)
        co_return false;
    if (!co_await services_.biometric->authenticate(std::move(reason)))
        co_return false;
    const std::shared_ptr<KeyManager> keyManager = co_await keys();
    const std::optional<SecretKey> stored = co_await keyManager->unlockWithBiometric();
    if (!stored)
        co_return false;
    key_ = *stored;
    co_await openVault();
    co_return true;
}

QCoro::Task<> VaultController::openVault()
{
    if (!key_)
        throw StateError(lockedWhileOpening);
    const SecretKey key = *key_;
    // Load, assignment and the status change are one step of the chain, so that a browser-vault
    // operation queued behind it finds the vault open and never saves a stale file.
    auto open = [this, key]() -> QCoro::Task<> {
        Vault loaded = co_await loadQueued(key);
        if (!key_ || !(*key_ == key))
            throw StateError(lockedWhileOpening);
        editVault() = std::move(loaded);
        status_ = AppStatus::unlocked;
    };
    co_await synchronized(std::move(open));

    const std::optional<BuilderHandOver> handOver =
        BuilderHandOver{.cloud = true, .autoBackup = true, .startUpload = true, .startDailyRun = true};
    co_await syncRemindersAndNotify(vault_.passwords, handOver);
    // The file's decrypted text and its parse are freed by now; glibc would keep their pages.
    giveBackFreedMemory();
}

void VaultController::lock()
{
    key_.reset();
    editVault() = Vault{};
    // Only an open vault locks; the setup screen stays the setup screen.
    if (status_ == AppStatus::unlocked)
        status_ = AppStatus::locked;
    if (cloud_)
        cloud_->detachBackupBuilder();
    if (autoBackup_)
        autoBackup_->detachBackupBuilder();
    startDetached(TempFiles::wipe());
    Q_EMIT locked();
    Q_EMIT changed();
}

QCoro::Task<> VaultController::exitApp()
{
    lock();
    // A precise timer: a coarse one may fire up to 5 % early.
    QTimer delay;
    delay.setTimerType(Qt::PreciseTimer);
    delay.setSingleShot(true);
    delay.start(exitDelayMs);
    co_await delay;
    services_.exitProcess(0);
}

QCoro::Task<FactoryResetReport> VaultController::factoryReset()
{
    using Step = std::function<QCoro::Task<>()>;
    std::vector<std::pair<QString, Step>> steps;
    bool wiped = true;
    try {
        co_await AppPaths::wipeRoot();
    } catch (...) {
        wiped = false;
    }
    if (!wiped) {
        // One by one, the key file first: without it nothing left behind can be opened.
        steps.emplace_back(QStringLiteral("key file"), [this]() -> QCoro::Task<> {
            const std::shared_ptr<KeyManager> keyManager = co_await keys();
            co_await keyManager->reset();
        });
        steps.emplace_back(QStringLiteral("attachment files"), [this] { return attachmentStore_.deleteAll(); });
        steps.emplace_back(QStringLiteral("vault file"), [this] { return vaultStore_.deleteVault(); });
    }
    // One keychain configuration serves this platform.
    for (const QString& item : appKeychainItems)
        steps.emplace_back(QStringLiteral("keychain item ") + item, [this, item] { return services_.secrets->remove(item); });
    steps.emplace_back(QStringLiteral("preferences"), [this] { return services_.clearPreferences(); });

    // Every step is tried, whatever failed before it.
    FactoryResetReport report;
    for (const std::pair<QString, Step>& step : steps)
        co_await attemptResetStep(report, step.first, step.second);
    // A "QuorinExports" folder in the documents folder was never ours on this desktop (exports
    // go where the user picks): the reset leaves it, with whatever the user keeps there.
    const Step clearReminders = [this] { return services_.reminders->syncAll(QList<PasswordEntry>()); };
    co_await attemptResetStep(report, QStringLiteral("reminders"), clearReminders);

    key_.reset();
    editVault() = Vault{};
    biometricEnabled_ = false;
    if (cloud_)
        cloud_->reset();
    if (autoBackup_)
        autoBackup_->reset();
    status_ = AppStatus::needsSetup;
    try {
        co_await TempFiles::wipe();
    } catch (...) {
    }
    Q_EMIT changed();
    Q_EMIT masterKeyReplaced();
    co_return report;
}

QCoro::Task<bool> VaultController::verifyMasterPassword(QString password)
{
    try {
        const std::shared_ptr<KeyManager> keyManager = co_await keys();
        const SecretKey unwrapped = co_await keyManager->unlockWithPassword(std::move(password));
        Q_UNUSED(unwrapped);
    } catch (...) {
        co_return false;
    }
    co_return true;
}

QCoro::Task<> VaultController::changeMasterPassword(QString currentPassword, QString newPassword)
{
    const std::shared_ptr<KeyManager> keyManager = co_await keys();
    co_await keyManager->changeMasterPassword(std::move(currentPassword), std::move(newPassword));
    Q_EMIT masterKeyReplaced();
}

QCoro::Task<std::optional<QString>> VaultController::readHint()
{
    const std::shared_ptr<KeyManager> keyManager = co_await keys();
    co_return co_await keyManager->readHint();
}

QCoro::Task<> VaultController::updateHint(QString hint)
{
    const std::shared_ptr<KeyManager> keyManager = co_await keys();
    co_await keyManager->updateHint(std::move(hint));
}

QCoro::Task<bool> VaultController::biometricAvailable()
{
    co_return co_await services_.biometric->isAvailable();
}

QCoro::Task<bool> VaultController::enableBiometric(QString reason)
{
    if (!key_ || status_ != AppStatus::unlocked)
        co_return false;
    if (!co_await services_.biometric->authenticate(std::move(reason)))
        co_return false;
    // The vault may have locked while the prompt was shown.
    if (!key_ || status_ != AppStatus::unlocked)
        co_return false;
    const SecretKey key = *key_;
    const std::shared_ptr<KeyManager> keyManager = co_await keys();
    co_await keyManager->enableBiometric(key);
    biometricEnabled_ = true;
    Q_EMIT changed();
    co_return true;
}

QCoro::Task<> VaultController::disableBiometric()
{
    const std::shared_ptr<KeyManager> keyManager = co_await keys();
    co_await keyManager->disableBiometric();
    biometricEnabled_ = false;
    Q_EMIT changed();
}

} // namespace quorin
