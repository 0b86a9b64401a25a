#pragma once

#include "state/auto_backup_target.h"
#include "state/backup_builder.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQmlIntegration>

#include <exception>
#include <memory>
#include <optional>

namespace quorin {

class AutoBackupFolderPicker;
class PreferencesStore;
class SecretStore;
class WallClock;

/// The daily automatic backup: the switch, the chosen folder, the last run and the status the
/// settings show. At the first unlock of each local calendar day it writes an encrypted backup
/// (under the master password, kept in the keychain while the feature is on) into the folder and
/// keeps the fifteen newest there. A run that the vault's lock, a switch-off or a reset overtakes
/// stops at its next step without recording a time or a status.
class AutoBackupController : public QObject, public AutoBackupTarget
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the application's start-up")

    /// The switch.
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    /// The chosen folder's path as shown to the user; empty when none is chosen.
    Q_PROPERTY(QString folderLabel READ folderLabelText NOTIFY changed)
    /// The local time of the last successful run; invalid when there was none.
    Q_PROPERTY(QDateTime lastRun READ lastRunTime NOTIFY changed)
    /// What the last run did.
    Q_PROPERTY(Status status READ status NOTIFY changed)
    /// True while a run is in progress.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /// What went wrong in the last run whose status is failed; none otherwise.
    Q_PROPERTY(Failure failure READ failure NOTIFY changed)

public:
    enum class Status { idle, running, ok, failed, noFolder, needsPassphrase };
    Q_ENUM(Status)

    enum class Failure {
        none,
        /// The keychain could not be used, so the backup password could not be read.
        keychainUnavailable,
        /// The backup was written but the time of the run was not stored: the next start backs up
        /// again.
        lastRunNotStored,
        /// Building or writing the backup failed.
        other,
    };
    Q_ENUM(Failure)

    struct Services
    {
        std::shared_ptr<PreferencesStore> preferences;
        std::shared_ptr<SecretStore> secrets;
        std::shared_ptr<AutoBackupFolderPicker> folders;
        WallClock* clock = nullptr;
    };

    static inline const QString enabledKey = QStringLiteral("quorin_auto_backup");
    static inline const QString folderKey = QStringLiteral("quorin_auto_backup_folder");
    static inline const QString folderLabelKey = QStringLiteral("quorin_auto_backup_folder_label");
    static inline const QString lastRunKey = QStringLiteral("quorin_auto_backup_last");
    static inline const QString passphraseKey = QStringLiteral("auto_backup_passphrase");

    explicit AutoBackupController(Services services, QObject* parent = nullptr);
    ~AutoBackupController() override;

    [[nodiscard]] bool enabled() const { return enabled_; }
    [[nodiscard]] const std::optional<QString>& folderBookmark() const { return folderBookmark_; }
    [[nodiscard]] const std::optional<QString>& folderLabel() const { return folderLabel_; }
    [[nodiscard]] QString folderLabelText() const { return folderLabel_.value_or(QString()); }
    [[nodiscard]] const std::optional<QDateTime>& lastRun() const { return lastRun_; }
    [[nodiscard]] QDateTime lastRunTime() const { return lastRun_.value_or(QDateTime()); }
    [[nodiscard]] Status status() const { return status_; }
    [[nodiscard]] bool busy() const { return busy_; }
    [[nodiscard]] Failure failure() const { return status_ == Status::failed ? failure_ : Failure::none; }
    /// What was thrown, for the screen to word in its language; null without a failure (or when
    /// what was thrown is no std::exception).
    [[nodiscard]] std::exception_ptr failureError() const
    {
        return status_ == Status::failed ? failureError_ : std::exception_ptr();
    }
    [[nodiscard]] bool hasBackupBuilder() const { return static_cast<bool>(backupBuilder_); }

    /// Restores the switch, folder and last run; with the switch off, removes a stored password
    /// (a failure of that is ignored). Awaited once at start-up.
    QCoro::Task<> load();
    /// Switching off also forgets the folder and the stored password and abandons a running
    /// backup. Throws SecretStoreException, after everything else is done, when the password
    /// could not be removed from the keychain; PreferencesException when the switch is not stored.
    QCoro::Task<> setEnabled(bool on);
    /// Shows the folder chooser; false when cancelled (nothing changes). Throws
    /// PreferencesException when the choice cannot be stored: the folder in use stays as it was.
    QCoro::Task<bool> chooseFolder();
    /// Stores the backup password in the keychain. Throws SecretStoreException (nothing changes).
    QCoro::Task<> setPassphrase(QString passphrase);
    /// setPassphrase when the feature is on (after the master password changed).
    QCoro::Task<> updatePassphraseIfEnabled(QString passphrase);
    /// One backup run now; a request while one runs is dropped. Never throws: failures become
    /// the status.
    QCoro::Task<> runNow(std::optional<QDateTime> now = std::nullopt);

    // AutoBackupTarget
    void attachBackupBuilder(BackupBuilder builder) override;
    void detachBackupBuilder() override;
    QCoro::Task<> maybeRunAfterUnlock() override;
    void reset() override;

signals:
    void changed();

private:
    QCoro::Task<> performRun(std::optional<QDateTime> now);
    void finishRun();
    void fail(Failure failure, std::exception_ptr error);

    Services services_;
    bool enabled_ = false;
    std::optional<QString> folderBookmark_;
    std::optional<QString> folderLabel_;
    std::optional<QDateTime> lastRun_;
    Status status_ = Status::idle;
    Failure failure_ = Failure::none;
    std::exception_ptr failureError_;
    BackupBuilder backupBuilder_;
    bool busy_ = false;
    quint64 generation_ = 0;
};

} // namespace quorin
