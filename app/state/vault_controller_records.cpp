// Readers, record operations, categories, attachments, backups and the save queue.

#include "state/vault_controller.h"

#include "core/storage/app_paths.h"
#include "core/util/cancel_token.h"
#include "core/util/entry_query.h"
#include "data/models/record_id.h"
#include "state/file_rollback.h"
#include "state/schedule_items.h"
#include "state/state_error.h"

#include <algorithm>

namespace quorin {

namespace {

// The state error a record operation raises when the vault is not both keyed and unlocked;
// exportBackup raises lockedBackupMessage instead.
const QString vaultLockedMessage = QStringLiteral("The vault is locked");

// Gives the attachment ids the stored version of a record refers to and the next version no longer
// does, in stored order. For example, stored a, b, c and next b, d gives a, c. Ids that only the
// next version has are not reported.
template <typename Record>
QStringList droppedIds(const Record& stored, const Record& next)
{
    const QStringList kept = next.attachmentIds();
    QStringList dropped;
    for (const QString& id : stored.attachmentIds()) {
        if (!kept.contains(id))
            dropped.append(id);
    }
    return dropped;
}

// Keeps the last historyLimit records and erases from the front, which treats the list as oldest
// first. With 23 records the first 3 go and 20 stay; 20 or fewer are left alone.
void trimHistory(QList<EditRecord>& history)
{
    if (history.size() > VaultController::historyLimit)
        history.erase(history.begin(), history.end() - VaultController::historyLimit);
}

} // namespace

// ---- readers

QList<PasswordEntry> VaultController::memosForList() const
{
    // The open vault's entries that showsInMemoList accepts, in vault order; nothing is sorted.
    QList<PasswordEntry> memos;
    for (const PasswordEntry& entry : vault_.passwords) {
        if (showsInMemoList(entry))
            memos.append(entry);
    }
    return memos;
}

// Takes the moment as a parameter instead of reading the clock, so a caller can fix it. Each entry
// whose event date has an occurrence gives one item dated at its base occurrence relative to now.
QList<ScheduleItem> scheduleItemsAt(const QList<PasswordEntry>& memos, const QDateTime& now)
{
    QList<ScheduleItem> items;
    for (const PasswordEntry& entry : memos) {
        // A stored date out of range has no occurrence: it is not on the schedule.
        if (!entry.eventDate || !entry.eventDate->hasOccurrence())
            continue;
        const EventDate& date = *entry.eventDate;
        items.append(ScheduleItem{entry.id, entry.title, date.baseOccurrence(now), date.kind,
                                  date.calendar == CalendarType::lunar, date.repeatYearly});
    }
    // The sort is stable, so items on the same date keep the order of the memo list.
    std::stable_sort(items.begin(), items.end(),
                     [](const ScheduleItem& a, const ScheduleItem& b) { return a.date < b.date; });
    return items;
}

QList<ScheduleItem> VaultController::scheduleItems() const
{
    // Every stored entry is passed here, not the memosForList subset, so any entry with an
    // occurring date is scheduled.
    return scheduleItemsAt(vault_.passwords, QDateTime::currentDateTime());
}

std::optional<PasswordEntry> VaultController::passwordById(const QString& id) const
{
    // indexOfId gives a negative index when no record has the id, which becomes an empty optional;
    // a found record is returned by value.
    const qsizetype index = indexOfId(vault_.passwords, id);
    return index < 0 ? std::nullopt : std::optional(vault_.passwords[index]);
}

std::optional<ArchiveEntry> VaultController::archiveById(const QString& id) const
{
    const qsizetype index = indexOfId(vault_.archives, id);
    return index < 0 ? std::nullopt : std::optional(vault_.archives[index]);
}

QList<MemoCategory> VaultController::categories() const
{
    // Sorts a copy, so the vault's own category order stays as stored. Names are compared
    // lower-cased; the stable sort keeps "Work" and "work" in vault order.
    QList<MemoCategory> sorted = vault_.categories;
    std::stable_sort(sorted.begin(), sorted.end(), [](const MemoCategory& a, const MemoCategory& b) {
        return a.name.toLower() < b.name.toLower();
    });
    return sorted;
}

std::optional<MemoCategory> VaultController::categoryById(const std::optional<QString>& id) const
{
    // A record with no category passes an empty id here and gets an empty result without a lookup.
    if (!id)
        return std::nullopt;
    const qsizetype index = indexOfId(vault_.categories, *id);
    return index < 0 ? std::nullopt : std::optional(vault_.categories[index]);
}

QList<Attachment> VaultController::allAttachments() const
{
    // Entries' attachments come first, then archives'. An id two records share appears twice;
    // exportBackup skips the repeat.
    QList<Attachment> all;
    for (const PasswordEntry& entry : vault_.passwords)
        all.append(entry.attachments);
    for (const ArchiveEntry& item : vault_.archives)
        all.append(item.attachments);
    return all;
}

QString VaultController::suggestedBackupName() const
{
    return BackupService::suggestedFileName();
}

// ---- saving

void VaultController::requireOpen() const
{
    // Both conditions are needed: a key alone, without the unlocked status, still counts as
    // locked.
    if (!key_ || status_ != AppStatus::unlocked)
        throw StateError(vaultLockedMessage);
}

QCoro::Task<> VaultController::saveQueued(std::function<std::pair<Vault, SecretKey>()> produce,
                                          std::function<void()> committed)
{
    // One save of the vault file at a time, in the order they were begun: persist and the
    // browser vault's locked-mode save share this queue, since both write the same file.
    auto save = [this, produce = std::move(produce), committed = std::move(committed)]() -> QCoro::Task<> {
        // produce runs only when this save's turn comes. If it throws, nothing is counted or
        // written, and the error reaches the caller through run.
        auto [vault, key] = produce();
        // Counted before the write: a failed save may still have replaced the file.
        ++fileSaves_;
        co_await vaultStore_.save(std::move(vault), key);
        // committed runs inside the same turn, so a read or save queued next never sees the new
        // file alongside the old in-memory state. It is skipped when the write throws.
        if (committed)
            committed();
    };
    // Returns once this save's turn has finished, so the caller awaits its own write and receives
    // its failure.
    co_await saveQueue_.run(std::move(save));
}

QCoro::Task<Vault> VaultController::loadQueued(SecretKey key)
{
    // Behind every save already begun: a load in between would read a file about to be replaced
    // and a later save of what it read would undo that save.
    auto load = [this, key]() -> QCoro::Task<Vault> { co_return co_await vaultStore_.load(key); };
    co_return co_await saveQueue_.run(std::move(load));
}

QCoro::Task<std::optional<ZorrelListVersion>> VaultController::fileVersionQueued()
{
    auto check = [this]() -> QCoro::Task<std::optional<ZorrelListVersion>> {
        // The count is read inside the turn, before the stamp. The version therefore pairs the
        // file's stamp with the number of saves this controller had begun by then.
        const quint64 saves = fileSaves_;
        const std::optional<FileStamp> stamp = co_await vaultStore_.stamp();
        // No stamp means there is no vault file, and no version is given.
        if (!stamp)
            co_return std::nullopt;
        co_return ZorrelListVersion{ZorrelListVersion::Source::vaultFile, saves, stamp};
    };
    co_return co_await saveQueue_.run(std::move(check));
}

QCoro::Task<std::pair<Vault, std::optional<ZorrelListVersion>>> VaultController::loadVersionedQueued(SecretKey key)
{
    auto load = [this, key]() -> QCoro::Task<std::pair<Vault, std::optional<ZorrelListVersion>>> {
        // As in fileVersionQueued, the count is taken in the same turn as the read, so the version
        // describes exactly the file that was loaded.
        const quint64 saves = fileSaves_;
        StampedVault loaded = co_await vaultStore_.loadStamped(key);
        std::optional<ZorrelListVersion> version;
        if (loaded.stamp)
            version = ZorrelListVersion{ZorrelListVersion::Source::vaultFile, saves, loaded.stamp};
        co_return std::make_pair(std::move(loaded.vault), std::move(version));
    };
    co_return co_await saveQueue_.run(std::move(load));
}

QCoro::Task<QList<PasswordEntry>> VaultController::persist()
{
    // Checked once before queueing and again inside produce, because the vault can be locked while
    // the save waits its turn.
    requireOpen();
    // The vault is taken when the save's turn comes, so it holds every change made before.
    // The memo list saved is kept for the reminder pass: a lock during the save empties vault_.
    QList<PasswordEntry> saved;
    // saved is captured by reference. produce runs inside the awaited saveQueued, while this
    // coroutine frame still holds saved.
    auto produce = [this, &saved] {
        requireOpen();
        saved = vault_.passwords;
        return std::make_pair(vault_, *key_);
    };
    co_await saveQueued(std::move(produce));
    // Reached only after a successful write. A failed save throws past this point, so neither the
    // cloud target nor changed() hears of it.
    if (cloud_)
        cloud_->onDataChanged();
    Q_EMIT changed();
    co_return saved;
}

QCoro::Task<QList<PasswordEntry>> VaultController::persistOrTakeBack(Vault before)
{
    // A change that was not stored must not stay in the open vault: the editor deletes the files a
    // failed save had stored, and a later save would write a record that refers to them.
    const quint64 changedAt = generation_;
    try {
        co_return co_await persist();
    } catch (...) {
        // The status check keeps a vault that was locked during the save from being filled again
        // with before.
        if (generation_ == changedAt && status_ == AppStatus::unlocked) {
            editVault() = std::move(before);
            Q_EMIT changed();
        }
        // The save's failure is raised again whether or not the vault was taken back.
        throw;
    }
}

QCoro::Task<> VaultController::syncReminders(QList<PasswordEntry> memos)
{
    co_await services_.reminders->syncAll(std::move(memos));
}

QCoro::Task<> VaultController::deleteAttachmentFiles(QStringList ids)
{
    // Each file is tried on its own. A failed delete is swallowed and the loop goes on to the next
    // id.
    for (const QString& id : ids) {
        try {
            co_await attachmentStore_.deleteAttachment(id);
        } catch (...) {
        }
    }
}

QCoro::Task<> VaultController::pruneQuietly(QSet<QString> keep)
{
    // Called only after a restore has succeeded, so a prune failure is ignored rather than failing
    // the restore.
    try {
        co_await attachmentStore_.pruneExcept(std::move(keep));
    } catch (...) {
    }
}

QSet<QString> VaultController::referencedAttachmentIds(const Vault& vault)
{
    // A set, so an id shared by several records is kept once. It serves as the keep list for
    // pruneQuietly.
    QSet<QString> ids;
    for (const PasswordEntry& entry : vault.passwords) {
        for (const Attachment& attachment : entry.attachments)
            ids.insert(attachment.id);
    }
    for (const ArchiveEntry& item : vault.archives) {
        for (const Attachment& attachment : item.attachments)
            ids.insert(attachment.id);
    }
    return ids;
}

// ---- upserts

VaultController::Upserted VaultController::applyUpsert(QList<PasswordEntry>& list, PasswordEntry entry)
{
    // A new id is appended as given: no history record is added and nothing counts as dropped.
    const qsizetype index = indexOfId(list, entry.id);
    if (index < 0) {
        list.append(std::move(entry));
        return {};
    }
    const PasswordEntry& stored = list[index];
    // Computed while stored still refers to the old record in the list, before the assignment
    // below replaces it.
    Upserted result{droppedIds(stored, entry)};
    // A record is added to the history the incoming entry carries, and only when diffFields
    // reports changed fields. That history then replaces the stored one.
    const QStringList fields = PasswordEntry::diffFields(stored, entry);
    if (!fields.isEmpty()) {
        EditRecord record{QDateTime::currentDateTime(), fields, std::nullopt};
        // The old password is kept only when the password field changed. For example, fields
        // {title, password} record the stored password; {title} records none.
        if (fields.contains(QStringLiteral("password")))
            record.oldPassword = stored.password;
        entry.history.append(std::move(record));
        trimHistory(entry.history);
    }
    list[index] = std::move(entry);
    return result;
}

VaultController::Upserted VaultController::applyUpsert(QList<ArchiveEntry>& list, ArchiveEntry item)
{
    // Same steps as the entry overload, except that an archive history record never keeps an old
    // value.
    const qsizetype index = indexOfId(list, item.id);
    if (index < 0) {
        list.append(std::move(item));
        return {};
    }
    const ArchiveEntry& stored = list[index];
    Upserted result{droppedIds(stored, item)};
    const QStringList fields = ArchiveEntry::diffFields(stored, item);
    if (!fields.isEmpty()) {
        item.history.append(EditRecord{QDateTime::currentDateTime(), fields, std::nullopt});
        trimHistory(item.history);
    }
    list[index] = std::move(item);
    return result;
}

// ---- record operations

QCoro::Task<> VaultController::upsertPassword(PasswordEntry entry)
{
    requireOpen();
    // The vault is copied before the edit, so persistOrTakeBack can put it back if the save fails.
    Vault before = vault_;
    const Upserted upserted = applyUpsert(editVault().passwords, std::move(entry));
    // When the save fails, the failure propagates: no file is deleted and the reminders are left
    // as they were.
    const QList<PasswordEntry> memos = co_await persistOrTakeBack(std::move(before));
    // Dropped files go only once the saved vault no longer refers to them.
    co_await deleteAttachmentFiles(upserted.droppedAttachments);
    // The reminders get the memo list the save wrote, not vault_ as it is now.
    co_await syncReminders(memos);
}

QCoro::Task<> VaultController::deletePassword(QString id)
{
    requireOpen();
    // Looked up before removal so its attachment ids are still known. An unknown id removes
    // nothing, yet the save still runs.
    const std::optional<PasswordEntry> found = passwordById(id);
    Vault before = vault_;
    editVault().passwords.removeIf([&id](const PasswordEntry& entry) { return entry.id == id; });
    const QList<PasswordEntry> memos = co_await persistOrTakeBack(std::move(before));
    if (found)
        co_await deleteAttachmentFiles(found->attachmentIds());
    co_await syncReminders(memos);
}

QCoro::Task<int> VaultController::importPasswords(QList<PasswordEntry> entries)
{
    // An empty import returns 0 before the open check, with no save.
    if (entries.isEmpty())
        co_return 0;
    requireOpen();
    // Counted before the list is moved. Entries are appended as given, without matching existing
    // ids.
    const int added = int(entries.size());
    Vault before = vault_;
    editVault().passwords.append(std::move(entries));
    const QList<PasswordEntry> memos = co_await persistOrTakeBack(std::move(before));
    co_await syncReminders(memos);
    co_return added;
}

QCoro::Task<> VaultController::upsertArchive(ArchiveEntry item)
{
    requireOpen();
    Vault before = vault_;
    // Archives have no reminders, so only the dropped files follow the save.
    const Upserted upserted = applyUpsert(editVault().archives, std::move(item));
    co_await persistOrTakeBack(std::move(before));
    co_await deleteAttachmentFiles(upserted.droppedAttachments);
}

QCoro::Task<> VaultController::deleteArchive(QString id)
{
    requireOpen();
    const std::optional<ArchiveEntry> found = archiveById(id);
    Vault before = vault_;
    editVault().archives.removeIf([&id](const ArchiveEntry& item) { return item.id == id; });
    co_await persistOrTakeBack(std::move(before));
    if (found)
        co_await deleteAttachmentFiles(found->attachmentIds());
}

bool VaultController::nameTaken(const QString& name, const QString& exceptId) const
{
    // Both sides are lower-cased, but only the wanted name is trimmed. exceptId lets a category
    // keep its own name under a case change, such as renaming "Work" to "work".
    const QString wanted = name.trimmed().toLower();
    return std::any_of(vault_.categories.cbegin(), vault_.categories.cend(), [&](const MemoCategory& c) {
        return c.id != exceptId && c.name.toLower() == wanted;
    });
}

QCoro::Task<std::optional<MemoCategory>> VaultController::addCategory(QString name)
{
    requireOpen();
    const QString trimmed = name.trimmed();
    // An empty or already-used name gives an empty result without any save.
    if (trimmed.isEmpty() || nameTaken(trimmed, QString()))
        co_return std::nullopt;
    MemoCategory category(trimmed);
    editVault().categories.append(category);
    co_await persist();
    co_return category;
}

QCoro::Task<bool> VaultController::renameCategory(QString id, QString name)
{
    requireOpen();
    const QString trimmed = name.trimmed();
    // Checked on vault_ before editVault, so a refused rename leaves generation() unchanged.
    const qsizetype index = indexOfId(vault_.categories, id);
    if (index < 0 || trimmed.isEmpty() || nameTaken(trimmed, id))
        co_return false;
    editVault().categories[index].name = trimmed;
    co_await persist();
    co_return true;
}

QCoro::Task<> VaultController::deleteCategory(QString id)
{
    requireOpen();
    // A single editVault call covers the whole change: removing the category and clearing it from
    // every record.
    Vault& vault = editVault();
    vault.categories.removeIf([&id](const MemoCategory& c) { return c.id == id; });
    // Records keep their update time and history: losing a category is no edit of theirs.
    for (PasswordEntry& entry : vault.passwords) {
        // Records that pointed at the removed category become uncategorised.
        if (entry.categoryId == id)
            entry.categoryId.reset();
    }
    for (ArchiveEntry& item : vault.archives) {
        if (item.categoryId == id)
            item.categoryId.reset();
    }
    co_await persist();
}

QCoro::Task<> VaultController::savePasswordRule(PasswordRule rule)
{
    requireOpen();
    editVault().passwordRule = std::move(rule);
    co_await persist();
}

QCoro::Task<std::optional<QByteArray>> VaultController::loadAttachment(QString id)
{
    requireOpen();
    // The key is copied before the await, so the load uses the key of the moment it was asked for.
    const SecretKey key = *key_;
    co_return co_await attachmentStore_.load(std::move(id), key);
}

// ---- backups

QCoro::Task<QByteArray> VaultController::exportBackup(QString backupPassword)
{
    // Raises lockedBackupMessage, the state error the header names for a backup asked for while
    // locked.
    if (!key_ || status_ != AppStatus::unlocked)
        throw StateError(lockedBackupMessage);
    const SecretKey key = *key_;
    // The key and the vault are copied, so the backup describes the vault as it was when the
    // export began, even if edits arrive while files are read.
    const Vault vault = vault_;
    AttachmentBytes attachments;
    QSet<QString> gathered;
    for (const Attachment& attachment : allAttachments()) {
        if (gathered.contains(attachment.id))
            continue;
        // gathered makes each shared attachment load once. For example, two records with id x give
        // one file in the backup.
        gathered.insert(attachment.id);
        std::optional<QByteArray> bytes = co_await attachmentStore_.load(attachment.id, key);
        // A lock while the files were read ends the backup: it must not outlive the open vault.
        if (!key_ || !(*key_ == key))
            throw StateError(lockedBackupMessage);
        // An attachment whose load gives nothing is left out of the backup, and the export still
        // goes on.
        if (bytes)
            attachments.emplace_back(attachment.id, std::move(*bytes));
    }
    co_return co_await backupService_.exportBackup(std::move(attachments), std::move(backupPassword), vault);
}

void VaultController::checkAttachmentIds(const RestoreResult& restored)
{
    // Ids from a file are outside input: refuse the whole restore before writing anything.
    for (const auto& [id, bytes] : restored.attachments)
        AppPaths::checkAttachmentId(id);
}

QCoro::Task<> VaultController::writeRestoredAttachments(const RestoreResult& restored,
                                                        SecretKey key, FileRollback& rollback)
{
    // Every path is resolved and handed to the rollback before the first write, so undo covers
    // each file the writes may replace.
    QStringList paths;
    for (const auto& attachment : restored.attachments)
        paths.append(co_await AppPaths::attachmentFile(attachment.first));
    co_await rollback.remember(paths);
    for (const auto& attachment : restored.attachments)
        co_await attachmentStore_.writeEncrypted(attachment.first, attachment.second, key);
}

QCoro::Task<> VaultController::restoreBackup(QByteArray backupBytes, QString backupPassword,
                                             std::shared_ptr<CancelToken> cancel)
{
    requireOpen();
    // A wrong password or a file that is not a backup fails here, before anything changes.
    RestoreResult restored = co_await backupService_.restore(std::move(backupBytes), std::move(backupPassword));
    // Runs after decryption but before any write, so one bad id refuses the whole restore with
    // nothing changed.
    checkAttachmentIds(restored);
    // Checked again because the vault can be locked during the restore's await.
    requireOpen();
    // The last moment the person can stop it: what the derivation brought is dropped.
    if (cancel)
        cancel->commit();
    // Copied after the commit point; produce and commit compare the open key with it to detect a
    // lock or a reopen.
    const SecretKey key = *key_;

    // Captures restored and key by reference. This is valid because writeRestore is awaited within
    // this frame.
    const RestoreWrite write = [&](FileRollback& rollback) -> QCoro::Task<> {
        co_await writeRestoredAttachments(restored, key, rollback);
        auto produce = [this, vault = restored.vault, key] {
            // Locked, or locked and opened again, while the files were written: keep what is there.
            if (!key_ || !(*key_ == key) || status_ != AppStatus::unlocked)
                throw StateError(vaultLockedMessage);
            return std::make_pair(vault, key);
        };
        // The open vault is replaced in the same turn of the save queue as its file, so that a
        // save queued behind it writes the restored vault, not the one it replaced.
        auto commit = [this, &restored, key] {
            if (key_ && *key_ == key && status_ == AppStatus::unlocked)
                editVault() = restored.vault;
        };
        co_await saveQueued(std::move(produce), std::move(commit));
    };
    // An in-app restore has nothing extra to undo and hands out no builders; after a failure, the
    // rollback alone puts the files back.
    const std::function<void()> nothingToUndo;
    const std::optional<BuilderHandOver> noHandOver;
    co_await writeRestore(restored, write, nothingToUndo, noHandOver);
}

QCoro::Task<> VaultController::writeRestore(const RestoreResult& restored, RestoreWrite write,
                                            std::function<void()> undone, std::optional<BuilderHandOver> handOver)
{
    FileRollback rollback;
    // The exception is stored rather than handled in the catch block, because C++ does not allow
    // co_await inside a handler and undo must be awaited.
    std::exception_ptr failure;
    try {
        co_await write(rollback);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Files go back first, then undone runs, then the original failure is raised again.
        co_await rollback.undo();
        if (undone)
            undone();
        std::rethrow_exception(failure);
    }
    // Deletes every attachment file the restored vault does not refer to, including those of the
    // replaced vault.
    co_await pruneQuietly(referencedAttachmentIds(restored.vault));
    co_await syncRemindersAndNotify(restored.vault.passwords, handOver);
}

} // namespace quorin
