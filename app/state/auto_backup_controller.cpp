/*
 * Keeps the automatic backup's switch, folder, last run and status in step with the preferences
 * store and the keychain, and carries out runs. A run goes from runNow to performRun. performRun
 * reads the password from the keychain and resolves the folder bookmark to a target. It then has
 * the attached builder produce the file's bytes, hands them to AutoBackupService::run and records
 * the time. Switching off, detaching the builder and reset each increment generation_. performRun
 * captures generation_ at its start and checks abandoned() after each await, so a run that was
 * overtaken leaves status and last run untouched. busy_ allows one run at a time, and finishRun
 * clears it on every exit from performRun.
 */
#include "state/auto_backup_controller.h"

#include "core/backup/auto_backup_folder_picker.h"
#include "core/backup/auto_backup_service.h"
#include "core/platform/preferences_store.h"
#include "core/platform/secret_store.h"
#include "core/platform/user_folder_target.h"
#include "core/platform/wall_clock.h"

#include <QDebug>

#include <exception>

namespace quorin {

namespace {

/// Overwrites a copy of the password before it is let go.
void wipe(QByteArray& bytes)
{
    // Sets every byte to zero, then empties the array.
    bytes.fill('\0');
    bytes.clear();
}

void wipe(QString& text)
{
    // Same for text: each UTF-16 unit set to zero, then emptied.
    text.fill(QChar(0));
    text.clear();
}

} // namespace

AutoBackupController::AutoBackupController(Services services, QObject* parent)
    : QObject(parent)
    , services_(std::move(services))
{
    // A supplied clock is kept; without one the system clock is used for due checks and run times.
    if (!services_.clock)
        services_.clock = &WallClock::system();
}

AutoBackupController::~AutoBackupController() = default;

QCoro::Task<> AutoBackupController::load()
{
    PreferencesStore& preferences = *services_.preferences;
    // A read failure is logged. Fields not yet reached keep their previous values, and changed is
    // still emitted below.
    try {
        enabled_ = preferences.boolValue(enabledKey).value_or(false);
        folderBookmark_ = preferences.stringValue(folderKey);
        folderLabel_ = preferences.stringValue(folderLabelKey);
        lastRun_.reset();
        // The last run is stored as milliseconds since the epoch. A value that does not convert to
        // a number is ignored and leaves no last run.
        if (const std::optional<QVariant> stored = preferences.value(lastRunKey)) {
            bool ok = false;
            const qint64 milliseconds = stored->toLongLong(&ok);
            if (ok)
                lastRun_ = QDateTime::fromMSecsSinceEpoch(milliseconds).toLocalTime();
        }
    } catch (const PreferencesException& failure) {
        qWarning() << "Automatic backup: the preferences could not be read:" << failure.what();
    }
    if (!enabled_) {
        // The switch is off: no backup password may stay behind in the keychain.
        try {
            // Runs even if the preferences read failed, since enabled_ then stays false.
            co_await services_.secrets->remove(passphraseKey);
        } catch (const std::exception& failure) {
            qWarning() << "Automatic backup: the stored password could not be removed:" << failure.what();
        }
    }
    emit changed();
}

QCoro::Task<> AutoBackupController::setEnabled(bool on)
{
    enabled_ = on;
    if (!on) {
        // Makes a run in progress see itself as abandoned at its next step.
        ++generation_;
        folderBookmark_.reset();
        folderLabel_.reset();
    }
    // Emitted before anything is stored, so the in-memory state has already changed if storing or
    // the keychain removal below throws.
    emit changed();
    PreferencesStore& preferences = *services_.preferences;
    preferences.setValue(enabledKey, on);
    // Switching on stores only the switch; chooseFolder and setPassphrase supply the folder and
    // password.
    if (on)
        co_return;
    preferences.remove(folderKey);
    preferences.remove(folderLabelKey);
    co_await services_.secrets->remove(passphraseKey);
}

QCoro::Task<bool> AutoBackupController::chooseFolder()
{
    // The chooser opens in the folder in use, so that a change of folder starts from it.
    const std::optional<UserFolder> folder = co_await services_.folders->pick(folderLabel_.value_or(QString()));
    // Cancelled: nothing stored, nothing emitted.
    if (!folder)
        co_return false;
    // Stored first: a folder used now must be the one the next start finds.
    PreferencesStore& preferences = *services_.preferences;
    try {
        preferences.setValue(folderKey, folder->bookmark);
        preferences.setValue(folderLabelKey, folder->path);
    } catch (...) {
        // Back to the folder in use, as far as the store lets us.
        try {
            // Rewrites both keys from the in-memory values, which are not yet changed at this
            // point.
            if (folderBookmark_)
                preferences.setValue(folderKey, *folderBookmark_);
            else
                preferences.remove(folderKey);
            if (folderLabel_)
                preferences.setValue(folderLabelKey, *folderLabel_);
            else
                preferences.remove(folderLabelKey);
        } catch (...) {
        }
        // Rethrows the first failure, not one from the rollback, which is swallowed.
        throw;
    }
    folderBookmark_ = folder->bookmark;
    folderLabel_ = folder->path;
    // A folder now present clears a noFolder status; every other status stays.
    if (status_ == Status::noFolder)
        status_ = Status::idle;
    emit changed();
    co_return true;
}

QCoro::Task<> AutoBackupController::setPassphrase(QString passphrase)
{
    // The UTF-8 copy goes to the keychain, and the QString argument is wiped at once.
    QByteArray secret = passphrase.toUtf8();
    wipe(passphrase);
    try {
        co_await services_.secrets->write(passphraseKey, secret);
    } catch (...) {
        // Wiped on the failure path as well, before the exception leaves.
        wipe(secret);
        throw;
    }
    wipe(secret);
    // Only a needsPassphrase status is cleared by storing a password.
    if (status_ == Status::needsPassphrase)
        status_ = Status::idle;
    emit changed();
}

QCoro::Task<> AutoBackupController::updatePassphraseIfEnabled(QString passphrase)
{
    // With the switch off nothing is stored, which keeps load's rule that no password stays in the
    // keychain then.
    if (enabled_)
        co_await setPassphrase(std::move(passphrase));
}

QCoro::Task<> AutoBackupController::maybeRunAfterUnlock()
{
    // The same now used for the due check is passed on, so the recorded run time is the one that
    // was judged due.
    const QDateTime now = services_.clock->now();
    if (enabled_ && AutoBackupService::isDue(lastRun_, now))
        co_await runNow(now);
}

QCoro::Task<> AutoBackupController::runNow(std::optional<QDateTime> now)
{
    // A second request returns at once rather than queueing; finishRun clears busy_.
    if (busy_)
        co_return;
    busy_ = true;
    co_await performRun(std::move(now));
}

void AutoBackupController::finishRun()
{
    busy_ = false;
    emit changed();
}

void AutoBackupController::fail(Failure failure, std::exception_ptr error)
{
    status_ = Status::failed;
    failure_ = failure;
    failureError_ = std::move(error);
}

QCoro::Task<> AutoBackupController::performRun(std::optional<QDateTime> now)
{
    // Compared with generation_ after each await by abandoned().
    const quint64 generation = generation_;
    const auto abandoned = [this, generation] { return generation_ != generation; };

    // No builder means the vault is not open; the run ends without changing status.
    if (!backupBuilder_) {
        finishRun();
        co_return;
    }
    if (!folderBookmark_ || folderBookmark_->isEmpty()) {
        status_ = Status::noFolder;
        finishRun();
        co_return;
    }
    // Held for the run: a lock or reset in between drops the controller's own copy.
    const BackupBuilder builder = backupBuilder_;
    const QString bookmark = *folderBookmark_;

    try {
        std::optional<QByteArray> secret = co_await services_.secrets->read(passphraseKey);
        // An empty stored password counts as none.
        if (!secret || secret->isEmpty()) {
            if (secret)
                wipe(*secret);
            // An abandoned run sets no status, but still clears busy_.
            if (!abandoned())
                status_ = Status::needsPassphrase;
            finishRun();
            co_return;
        }
        QString password = QString::fromUtf8(*secret);
        wipe(*secret);
        if (abandoned()) {
            wipe(password);
            finishRun();
            co_return;
        }

        // From here on a run reports running, and any earlier failure is cleared.
        status_ = Status::running;
        failure_ = Failure::none;
        failureError_ = nullptr;
        emit changed();

        const std::unique_ptr<UserFolderTarget> target = co_await services_.folders->resolve(bookmark);
        if (abandoned()) {
            wipe(password);
            finishRun();
            co_return;
        }
        // A bookmark that no longer resolves becomes noFolder rather than a failure.
        if (!target) {
            wipe(password);
            status_ = Status::noFolder;
            finishRun();
            co_return;
        }

        QByteArray bytes;
        try {
            // A builder exception wipes the password and propagates to the outer handlers below,
            // becoming a failure status.
            bytes = co_await builder(password);
        } catch (...) {
            wipe(password);
            throw;
        }
        wipe(password);
        if (abandoned()) {
            finishRun();
            co_return;
        }

        const QDateTime moment = now.value_or(services_.clock->now());
        (void)co_await AutoBackupService::run(std::move(bytes), moment, *target);
        if (abandoned()) {
            finishRun();
            co_return;
        }

        // Set to ok first; if storing the time throws, fail replaces ok with failed while lastRun_
        // keeps the new moment.
        lastRun_ = moment;
        status_ = Status::ok;
        try {
            services_.preferences->setValue(lastRunKey, moment.toMSecsSinceEpoch());
        } catch (const std::exception&) {
            // The file is written, but without the day's marker the next start backs up again.
            fail(Failure::lastRunNotStored, std::current_exception());
        }
        finishRun();
    } catch (const SecretStoreException&) {
        if (!abandoned())
            fail(Failure::keychainUnavailable, std::current_exception());
        finishRun();
    } catch (const std::exception&) {
        if (!abandoned())
            fail(Failure::other, std::current_exception());
        finishRun();
    } catch (...) {
        // A non-std exception is not stored, so failureError stays null for it.
        if (!abandoned())
            fail(Failure::other, {});
        finishRun();
    }
}

void AutoBackupController::attachBackupBuilder(BackupBuilder builder)
{
    backupBuilder_ = std::move(builder);
}

void AutoBackupController::detachBackupBuilder()
{
    backupBuilder_ = nullptr;
    // Abandons a running backup, which still finishes its current await before it stops.
    ++generation_;
}

void AutoBackupController::reset()
{
    // Clears only the in-memory state; the preferences and keychain are not touched here.
    backupBuilder_ = nullptr;
    ++generation_;
    enabled_ = false;
    folderBookmark_.reset();
    folderLabel_.reset();
    lastRun_.reset();
    status_ = Status::idle;
    failure_ = Failure::none;
    failureError_ = nullptr;
    emit changed();
}

} // namespace quorin
