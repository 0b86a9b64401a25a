#pragma once

#include "core/cloud/cloud_file.h"
#include "core/util/one_shot_timer.h"
#include "state/backup_builder.h"
#include "state/cloud_backup_target.h"
#include "state/cloud_status.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

namespace quorin {

class CloudBackupProvider;
class PreferencesStore;
class SecretStore;
class WallClock;

/// The cloud auto-backup: while it is on, the account connected and a backup password stored,
/// every change of the vault leads, 30 s after the last one, to an encrypted backup uploaded into
/// the drive's application-data folder, of which the five newest are kept; it also uploads at
/// each unlock and on request, and lists and downloads the backups for a restore.
///
/// Uploads run one at a time; a request that arrives during one runs once after it. Changes are
/// counted, so a change made while an upload runs stays unsent and is uploaded next.
class CloudController : public QObject, public CloudBackupTarget
{
    Q_OBJECT
    /// The switch ("cloud_enabled").
    Q_PROPERTY(bool enabled READ enabled NOTIFY changed)
    /// Where the last upload stands.
    Q_PROPERTY(quorin::cloud_status::CloudStatus status READ status NOTIFY changed)
    /// The last successful upload, invalid when there was none.
    Q_PROPERTY(QDateTime lastUpload READ lastUploadForQml NOTIFY changed)
    /// The outcome of the last connection check, connect or disconnect.
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    /// Whether the build has a desktop sign-in client.
    Q_PROPERTY(bool providerConfigured READ providerConfigured CONSTANT)
    /// The connected account's label, empty when unknown.
    Q_PROPERTY(QString accountLabel READ accountLabelForQml NOTIFY changed)

public:
    struct Services
    {
        std::shared_ptr<CloudBackupProvider> provider;
        std::shared_ptr<SecretStore> secrets;
        std::shared_ptr<PreferencesStore> preferences;
        /// The upload delay.
        std::unique_ptr<OneShotTimer> uploadTimer;
        /// Null: the system clock.
        const WallClock* clock = nullptr;
    };

    static inline const QString enabledKey = QStringLiteral("cloud_enabled");
    static inline const QString lastUploadKey = QStringLiteral("cloud_last_upload");
    static inline const QString passphraseKey = QStringLiteral("cloud_backup_passphrase");
    static constexpr std::chrono::seconds uploadDelay{30};
    static constexpr int keptBackups = 5;

    explicit CloudController(Services services, QObject* parent = nullptr);
    ~CloudController() override;

    /// The platform's keychain, preferences and a real timer over the provider.
    [[nodiscard]] static Services platform(std::shared_ptr<CloudBackupProvider> provider);

    /// Reads the switch and the last upload; when on, checks the connection silently.
    QCoro::Task<> load();

    [[nodiscard]] bool enabled() const { return enabled_; }
    [[nodiscard]] CloudStatus status() const { return status_; }
    [[nodiscard]] std::optional<QDateTime> lastUpload() const { return lastUpload_; }
    [[nodiscard]] bool connected() const { return connected_; }
    [[nodiscard]] bool providerConfigured() const;
    [[nodiscard]] std::optional<QString> accountLabel() const;
    /// Whether a change (or an upload request) is not uploaded yet.
    [[nodiscard]] bool dirty() const { return changes_ != uploadedChanges_; }
    [[nodiscard]] bool hasBackupBuilder() const { return static_cast<bool>(builder_); }

    /// Stores the switch. On does not upload by itself; off leaves everything else as it is.
    /// False (and nothing changed) when the preferences could not be written.
    Q_INVOKABLE bool setEnabled(bool value);
    /// The interactive sign-in; false sets notConnected.
    QCoro::Task<bool> connect();
    /// Signs out and forgets the stored credentials (the backup password stays).
    QCoro::Task<> disconnect();
    /// Stores the cloud backup password (the status stays).
    QCoro::Task<> setBackupPassphrase(QString passphrase);
    /// Whether a non-empty cloud backup password is stored.
    QCoro::Task<bool> hasPassphrase();

    /// The drive's backup files, newest first.
    QCoro::Task<QList<CloudFile>> listBackups();
    /// The file's bytes.
    QCoro::Task<QByteArray> downloadBackup(CloudFile file);

    void attachBackupBuilder(BackupBuilder builder) override;
    void detachBackupBuilder() override;
    QCoro::Task<> uploadNow() override;
    void onDataChanged() override;
    /// Back to the state of a first start: off, not connected, no last upload, the account's
    /// client forgotten (its stored credentials went with the reset).
    void reset() override;

    /// Cancels the pending delay; no notification after this.
    void dispose();

    /// "quorin-backup-YYYYMMDD-HHMMSS.quorin" for that local time.
    [[nodiscard]] static QString fileName(const QDateTime& at);

signals:
    void changed();
    /// Every upload requested so far has run.
    void uploadsSettled();

private:
    [[nodiscard]] QDateTime lastUploadForQml() const { return lastUpload_.value_or(QDateTime()); }
    [[nodiscard]] QString accountLabelForQml() const { return accountLabel().value_or(QString()); }
    void notify();
    void setStatus(CloudStatus status);
    QCoro::Task<> run();
    QCoro::Task<> runOnce();

    Services services_;
    bool enabled_ = false;
    CloudStatus status_ = CloudStatus::idle;
    std::optional<QDateTime> lastUpload_;
    bool connected_ = false;
    BackupBuilder builder_;
    quint64 changes_ = 0;
    quint64 uploadedChanges_ = 0;
    bool running_ = false;
    bool runAgain_ = false;
    bool disposed_ = false;
};

} // namespace quorin
