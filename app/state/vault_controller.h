#pragma once

#include "core/backup/backup_service.h"
#include "core/crypto/crypto_service.h"
#include "core/crypto/key_manager.h"
#include "core/crypto/secret_key.h"
#include "core/platform/secret_store.h"
#include "core/storage/attachment_store.h"
#include "core/storage/vault_store.h"
#include "core/util/start_detached.h"
#include "data/models/vault.h"
#include "state/app_status.h"
#include "state/file_rollback.h"
#include "state/auto_backup_target.h"
#include "state/cloud_backup_target.h"
#include "state/owner_authenticator.h"
#include "state/reminder_sync.h"
#include "state/schedule_item.h"
#include "state/serial_queue.h"
#include "state/zorrel_listing.h"

#include <QFuture>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace quorin {

/// The platform services the vault controller works through; the app uses platform(), tests
/// hand in in-memory keychains and fakes.
class CancelToken;

struct VaultControllerServices
{
    /// The keychain of the key manager (biometric copy) and of every other app item.
    std::shared_ptr<SecretStore> secrets;
    /// The reminder scheduler.
    std::shared_ptr<ReminderSync> reminders;
    /// The owner's biometric / device-password prompt.
    std::shared_ptr<OwnerAuthenticator> biometric;
    /// Removes every preference of the app (factory reset).
    std::function<QCoro::Task<>()> clearPreferences;
    /// Ends the process with the exit code (exitApp).
    std::function<void(int)> exitProcess;

    [[nodiscard]] static VaultControllerServices platform();
};

/// Removes every preference the app stores (the platform's preferences store).
[[nodiscard]] std::function<QCoro::Task<>()> platformClearPreferences();

/// What a factory reset could not delete; empty when everything went.
struct FactoryResetReport
{
    QStringList failures;

    [[nodiscard]] bool complete() const { return failures.isEmpty(); }
};

/// The one owner of the open vault and of its data key. Holds the app's status, opens and locks
/// the vault, applies every change to the records and seals it to disk at once, and serves the
/// browser vault's operations with their serialising chain. Every change notifies changed().
class VaultController : public QObject
{
    Q_OBJECT
    /// What the root screen shows.
    Q_PROPERTY(quorin::AppStatus status READ status NOTIFY changed)
    /// Whether a keychain copy of the data key exists (biometric unlock is on).
    Q_PROPERTY(bool biometricEnabled READ biometricEnabled NOTIFY changed)

public:
    /// A browser-vault update: from the stored entry to its new version.
    using EntryChange = std::function<PasswordEntry(const PasswordEntry&)>;

    /// Keychain items of the app, all deleted by a factory reset.
    static const QStringList appKeychainItems;
    /// Names of the categories the browser vault works in (trimmed, lower-cased).
    static const QStringList zorrelCategoryNames;
    /// The name of the category the browser vault creates when none exists.
    static const QString zorrelCategoryName;
    /// An entry's or archive item's history keeps this many records.
    static constexpr int historyLimit = 20;
    /// The state error of a backup requested while the vault is locked.
    static const QString lockedBackupMessage;
    /// exitApp waits this long between the lock and the end of the process.
    static constexpr int exitDelayMs = 150;

    explicit VaultController(VaultControllerServices services = VaultControllerServices::platform(),
                             QObject* parent = nullptr);
    ~VaultController() override;

    [[nodiscard]] AppStatus status() const { return status_; }
    [[nodiscard]] bool biometricEnabled() const { return biometricEnabled_; }
    [[nodiscard]] bool isOpen() const { return key_.has_value(); }
    /// The data key while the vault is open (the editors store new attachments under it).
    [[nodiscard]] const std::optional<SecretKey>& key() const { return key_; }
    [[nodiscard]] const Vault& vault() const { return vault_; }
    /// Moves on with every change of the open vault (records, categories, rule, the vault being
    /// opened, replaced or closed): an answer built from vault() holds while this stays the same.
    [[nodiscard]] quint64 generation() const { return generation_; }
    [[nodiscard]] AttachmentStore& attachmentStore() { return attachmentStore_; }

    /// The optional collaborators, set by the start-up right after construction.
    void setCloud(CloudBackupTarget* cloud) { cloud_ = cloud; }
    void setAutoBackup(AutoBackupTarget* autoBackup) { autoBackup_ = autoBackup; }

    // ---- status and lifecycle

    QCoro::Task<> bootstrap();
    QCoro::Task<> setupMasterPassword(QString password, QString hint = {});
    QCoro::Task<> setupAndRestore(QByteArray backupBytes, QString backupPassword);
    QCoro::Task<bool> unlockWithPassword(QString password);
    QCoro::Task<bool> unlockWithBiometric(QString reason);
    void lock();
    /// Locks, waits exitDelayMs, then ends the process with code 0.
    QCoro::Task<> exitApp();
    /// Never fails; always ends in needsSetup with the empty vault.
    QCoro::Task<FactoryResetReport> factoryReset();

    QCoro::Task<bool> verifyMasterPassword(QString password);
    QCoro::Task<> changeMasterPassword(QString currentPassword, QString newPassword);
    QCoro::Task<std::optional<QString>> readHint();
    QCoro::Task<> updateHint(QString hint);
    QCoro::Task<bool> biometricAvailable();
    QCoro::Task<bool> enableBiometric(QString reason);
    QCoro::Task<> disableBiometric();

    // ---- readers

    [[nodiscard]] QList<PasswordEntry> memosForList() const;
    [[nodiscard]] QList<ScheduleItem> scheduleItems() const;
    [[nodiscard]] std::optional<PasswordEntry> passwordById(const QString& id) const;
    [[nodiscard]] QList<ArchiveEntry> archives() const { return vault_.archives; }
    [[nodiscard]] std::optional<ArchiveEntry> archiveById(const QString& id) const;
    [[nodiscard]] QList<MemoCategory> categories() const;
    [[nodiscard]] std::optional<MemoCategory> categoryById(const std::optional<QString>& id) const;
    [[nodiscard]] QList<Attachment> allAttachments() const;
    [[nodiscard]] QString suggestedBackupName() const;

    // ---- record operations

    QCoro::Task<> upsertPassword(PasswordEntry entry);
    QCoro::Task<> deletePassword(QString id);
    QCoro::Task<int> importPasswords(QList<PasswordEntry> entries);
    QCoro::Task<> upsertArchive(ArchiveEntry item);
    QCoro::Task<> deleteArchive(QString id);
    QCoro::Task<std::optional<MemoCategory>> addCategory(QString name);
    QCoro::Task<bool> renameCategory(QString id, QString name);
    QCoro::Task<> deleteCategory(QString id);
    QCoro::Task<> savePasswordRule(PasswordRule rule);
    QCoro::Task<std::optional<QByteArray>> loadAttachment(QString id);
    QCoro::Task<QByteArray> exportBackup(QString backupPassword);
    /// cancel, when given, can stop the restore until its files are written; a stopped restore
    /// fails with OperationCancelled and changes nothing.
    QCoro::Task<> restoreBackup(QByteArray backupBytes, QString backupPassword,
                                std::shared_ptr<CancelToken> cancel = nullptr);

    // ---- browser-vault operations (each on the serialising chain)

    // While unlocked each works on the open vault, and refuses (StateError) a session key that
    // isForeignSessionKey; while locked on the vault file opened with the session key, which a
    // foreign key cannot decrypt.
    QCoro::Task<QList<PasswordEntry>> zorrelList(SecretKey sessionKey);
    /// zorrelList for a caller that keeps what it built from the last list: in the list's turn the
    /// keeper is offered the vault's version first (the open vault's generation, or the vault
    /// file's stamp, taken without reading the file), and given the records only when it does not
    /// keep an answer built at that version.
    QCoro::Task<> zorrelListKept(SecretKey sessionKey, ZorrelListKeeper& keeper);
    QCoro::Task<> zorrelCreate(SecretKey sessionKey, PasswordEntry entry);
    QCoro::Task<std::optional<PasswordEntry>> zorrelUpdate(SecretKey sessionKey, QString id, EntryChange change);
    QCoro::Task<bool> zorrelDelete(SecretKey sessionKey, QString id);
    QCoro::Task<std::optional<QString>> zorrelReadPassword(SecretKey sessionKey, QString id);
    /// True while the vault is unlocked under another data key than the session's: the session
    /// was opened before the vault was reset and set up anew, and must not reach the new vault.
    /// While the vault is not unlocked no key is foreign here: the operations then open the file
    /// with the session's key, which fails for any key but the file's.
    [[nodiscard]] bool isForeignSessionKey(const SecretKey& sessionKey) const;
    /// Id of the vault's first browser-vault category; appends one named "조렐" when none exists.
    static QString ensureZorrelCategory(Vault& vault);
    [[nodiscard]] static bool isZorrelCategory(const MemoCategory& category);

    /// Runs action on the serialising chain, after every action queued before it.
    template <typename F>
    auto synchronized(F action) -> decltype(action())
    {
        return opChain_.run(std::move(action));
    }

    /// The backup builder handed to the backup controllers: exportBackup of this controller.
    [[nodiscard]] BackupBuilder backupBuilder();

Q_SIGNALS:
    /// Listeners: something in the status, the records or the settings here changed.
    void changed();
    /// The master password was changed, or a factory reset ran: whatever was opened with the old
    /// password (the browser sessions) must end. Emitted once the change has taken effect.
    void masterKeyReplaced();
    /// The vault was locked: what the browser sessions keep of it between requests must go.
    void locked();

private:
    // What a list change left to do once the vault file is saved.
    struct Upserted
    {
        QStringList droppedAttachments;
    };

    QCoro::Task<std::shared_ptr<KeyManager>> keys();
    QCoro::Task<> openVault();
    /// Throws StateError unless the vault is open.
    void requireOpen() const;
    /// Seals the open vault; gives the memo list that was saved.
    QCoro::Task<QList<PasswordEntry>> persist();
    /// persist() after a record change. When the save fails, the open vault becomes `before` (as it
    /// was before the change), unless another change has been made since.
    QCoro::Task<QList<PasswordEntry>> persistOrTakeBack(Vault before);
    /// Seals a vault to the vault file, one save at a time in the order begun. produce gives the
    /// vault and key when the save's turn has come; committed runs right after a successful
    /// write, before the next queued save starts.
    QCoro::Task<> saveQueued(std::function<std::pair<Vault, SecretKey>()> produce,
                             std::function<void()> committed = {});
    /// Reads the vault file once every save begun before has reached it.
    QCoro::Task<Vault> loadQueued(SecretKey key);
    /// The vault file's version once every save begun before has reached it; none when the file
    /// cannot be stamped (there is none).
    QCoro::Task<std::optional<ZorrelListVersion>> fileVersionQueued();
    /// loadQueued, with the version of the file read (none: nothing tells it from a later one).
    QCoro::Task<std::pair<Vault, std::optional<ZorrelListVersion>>> loadVersionedQueued(SecretKey key);
    QCoro::Task<> syncReminders(QList<PasswordEntry> memos);
    /// Deletes attachment files the saved vault no longer refers to; a failure leaves an orphan,
    /// which is harmless.
    QCoro::Task<> deleteAttachmentFiles(QStringList ids);
    QCoro::Task<> pruneQuietly(QSet<QString> keep);
    static void checkAttachmentIds(const RestoreResult& restored);
    QCoro::Task<> writeRestoredAttachments(const RestoreResult& restored, SecretKey key, FileRollback& rollback);
    /// What handBuilders gives the backup controllers.
    struct BuilderHandOver
    {
        bool cloud = false;
        bool autoBackup = false;
        /// The cloud controller uploads now.
        bool startUpload = false;
        /// The automatic backup runs its daily check now.
        bool startDailyRun = false;
    };
    void handBuilders(BuilderHandOver handOver);
    /// The reminders follow memos, then (when handOver is given and the vault is open) the
    /// backup controllers get their builders, then listeners hear of it; a reminder failure is
    /// raised last, once all that is done.
    QCoro::Task<> syncRemindersAndNotify(QList<PasswordEntry> memos, std::optional<BuilderHandOver> handOver);
    /// Writes a restored backup's files, all through write with the rollback.
    using RestoreWrite = std::function<QCoro::Task<>(FileRollback&)>;
    /// The steps every restore shares: write; on a failure put every file back, run undone and
    /// raise the failure; on success prune the attachment files nothing refers to any more and
    /// finish as syncRemindersAndNotify with the restored memos.
    QCoro::Task<> writeRestore(const RestoreResult& restored, RestoreWrite write, std::function<void()> undone,
                               std::optional<BuilderHandOver> handOver);
    QCoro::Task<> moveLeftoverVaultAside();
    QCoro::Task<Vault> loadForSession(const SecretKey& sessionKey);
    /// The browser-vault records of a vault, in vault order.
    static QList<PasswordEntry> zorrelRecords(const Vault& vault);
    /// The open vault, for a change: every change goes through here, so generation() follows.
    Vault& editVault()
    {
        ++generation_;
        return vault_;
    }
    /// Whether the open vault is the one to work on (step one of each browser-vault body); throws
    /// StateError for a foreign session key.
    [[nodiscard]] bool chooseOpenVault(const SecretKey& sessionKey) const;
    /// Saves a browser-vault change: the open vault while unlocked, else vault to the file alone;
    /// then deletes the attachment files the change dropped and passes the saved memos to the
    /// reminders.
    QCoro::Task<> saveChosen(bool unlocked, Vault& vault, const SecretKey& sessionKey, QStringList droppedAttachments);
    [[nodiscard]] bool nameTaken(const QString& name, const QString& exceptId) const;

    static Upserted applyUpsert(QList<PasswordEntry>& list, PasswordEntry entry);
    static Upserted applyUpsert(QList<ArchiveEntry>& list, ArchiveEntry item);
    static QSet<QString> referencedAttachmentIds(const Vault& vault);

    VaultControllerServices services_;
    std::shared_ptr<KeyManager> keyManager_;
    QString keyfilePath_;
    VaultStore vaultStore_;
    AttachmentStore attachmentStore_;
    BackupService backupService_;
    AppStatus status_ = AppStatus::loading;
    Vault vault_;
    quint64 generation_ = 0;
    std::optional<SecretKey> key_;
    SerialQueue opChain_;
    /// Every read and write of the vault file, in the order begun.
    SerialQueue saveQueue_;
    /// Saves of the vault file begun by this controller, whatever their outcome.
    quint64 fileSaves_ = 0;
    bool biometricEnabled_ = false;
    CloudBackupTarget* cloud_ = nullptr;
    AutoBackupTarget* autoBackup_ = nullptr;
};

} // namespace quorin
