// The browser vault's operations and their serialising chain.

#include "state/vault_controller.h"

#include "data/models/record_id.h"
#include "state/state_error.h"

#include <QSet>

#include <algorithm>
#include <exception>

namespace quorin {

// Names that mark a category as the browser vault's; isZorrelCategory compares them with a
// trimmed, lowercased name, so each entry must itself be lowercase to ever match.
const QStringList VaultController::zorrelCategoryNames{QStringLiteral("zorrel"), QStringLiteral("조렐")};
// The name given to a category that ensureZorrelCategory creates; it is also in
// zorrelCategoryNames, so the created category is found again on the next call.
const QString VaultController::zorrelCategoryName = QStringLiteral("조렐");

namespace {

// Text of the StateError thrown when a request's session key differs from the key of the unlocked
// vault.
const QString foreignSessionMessage = QStringLiteral("The browser session belongs to another vault");

// True when text has something besides whitespace: "  " counts as empty.
bool filled(const QString& text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

bool VaultController::isZorrelCategory(const MemoCategory& category)
{
    // For example, a category named " Zorrel " trims and lowercases to "zorrel" and matches.
    return zorrelCategoryNames.contains(category.name.trimmed().toLower());
}

// Returns the id of the first matching category and appends a new one only when none matches, so
// repeated calls add no duplicates; the change is made to the vault passed in and lasts only if
// the caller saves it.
QString VaultController::ensureZorrelCategory(Vault& vault)
{
    for (const MemoCategory& category : vault.categories) {
        if (isZorrelCategory(category))
            return category.id;
    }
    vault.categories.append(MemoCategory(zorrelCategoryName));
    return vault.categories.last().id;
}

bool VaultController::isForeignSessionKey(const SecretKey& sessionKey) const
{
    // False when the vault is locked or no key is held, so then any session key passes this check.
    return status_ == AppStatus::unlocked && key_ && !(*key_ == sessionKey);
}

// True sends the operation to the open vault in memory, false to the vault file; a foreign key
// throws instead of choosing.
bool VaultController::chooseOpenVault(const SecretKey& sessionKey) const
{
    // The request was let in before it waited its turn on the chain; the vault may have been
    // unlocked under a new key meanwhile.
    if (isForeignSessionKey(sessionKey))
        throw StateError(foreignSessionMessage);
    return status_ == AppStatus::unlocked;
}

QCoro::Task<Vault> VaultController::loadForSession(const SecretKey& sessionKey)
{
    co_return co_await loadQueued(sessionKey);
}

// The open vault is saved through persist(), the locked one through saveQueued; attachment files
// are deleted and reminders synced only after the save, and if the save throws, those later steps
// do not run.
QCoro::Task<> VaultController::saveChosen(bool unlocked, Vault& vault, const SecretKey& sessionKey,
                                          QStringList droppedAttachments)
{
    // The list as saved: a lock from here on must not reach the reminders as an empty list.
    QList<PasswordEntry> memos;
    if (unlocked) {
        memos = co_await persist();
    } else {
        // Locked: the file alone changes; neither the cloud controller nor the listeners are told.
        memos = vault.passwords;
        // The producer captures its own copy of the vault and the key by value, so it does not
        // refer to the caller's vault.
        auto produce = [vault, key = sessionKey] { return std::make_pair(vault, key); };
        co_await saveQueued(std::move(produce));
    }
    co_await deleteAttachmentFiles(std::move(droppedAttachments));
    co_await syncReminders(memos);
}

namespace {

// Keeps nothing: takes the records of every list.
class CollectingKeeper final : public ZorrelListKeeper
{
public:
    // Never reuses, so zorrelListKept always builds a fresh list and hands it to listed, which
    // stores it whatever the version.
    bool reuse(const ZorrelListVersion&) override { return false; }
    void listed(const QList<PasswordEntry>& listed, std::optional<ZorrelListVersion>) override { records = listed; }

    QList<PasswordEntry> records;
};

} // namespace

// Keeps entries whose category is any matching category and whose url, user id and password are
// all filled; an entry with no category, or with a blank password, is left out.
QList<PasswordEntry> VaultController::zorrelRecords(const Vault& vault)
{
    QSet<QString> categoryIds;
    for (const MemoCategory& category : vault.categories) {
        if (isZorrelCategory(category))
            categoryIds.insert(category.id);
    }
    QList<PasswordEntry> records;
    for (const PasswordEntry& entry : vault.passwords) {
        if (entry.categoryId && categoryIds.contains(*entry.categoryId) && filled(entry.url)
            && filled(entry.userId) && filled(entry.password))
            records.append(entry);
    }
    return records;
}

// Each call lists again, because CollectingKeeper refuses every kept answer.
QCoro::Task<QList<PasswordEntry>> VaultController::zorrelList(SecretKey sessionKey)
{
    CollectingKeeper collected;
    co_await zorrelListKept(std::move(sessionKey), collected);
    co_return collected.records;
}

QCoro::Task<> VaultController::zorrelListKept(SecretKey sessionKey, ZorrelListKeeper& keeper)
{
    // In its own turn like every other operation: a list queued after a change sees the change.
    auto body = [this, sessionKey, &keeper]() -> QCoro::Task<> {
        if (chooseOpenVault(sessionKey)) {
            // The open vault's version is its generation alone, with no file stamp.
            const ZorrelListVersion now{ZorrelListVersion::Source::openVault, generation_, std::nullopt};
            if (!keeper.reuse(now))
                keeper.listed(zorrelRecords(vault_), now);
            co_return;
        }
        // Locked: the file is read (decrypted and parsed) only when it is not the one the kept
        // answer was built from.
        const std::optional<ZorrelListVersion> now = co_await fileVersionQueued();
        // With no file version, the file is always read and listed.
        if (now && keeper.reuse(*now))
            co_return;
        // The list is stored with the version the load reports, so a later call can reuse it while
        // the file stays the same.
        const auto [vault, version] = co_await loadVersionedQueued(sessionKey);
        keeper.listed(zorrelRecords(vault), version);
    };
    co_await synchronized(std::move(body));
}

QCoro::Task<> VaultController::zorrelCreate(SecretKey sessionKey, PasswordEntry entry)
{
    auto body = [this, sessionKey, entry]() -> QCoro::Task<> {
        const bool unlocked = chooseOpenVault(sessionKey);
        Vault loaded;
        if (!unlocked)
            loaded = co_await loadForSession(sessionKey);
        // Either the controller's own vault, taken through editVault(), or the copy loaded from
        // the file.
        Vault& vault = unlocked ? editVault() : loaded;
        PasswordEntryChanges changes;
        // Whatever category the browser sent, the entry is put in the browser vault's category.
        changes.categoryId = ensureZorrelCategory(vault);
        const Upserted upserted = applyUpsert(vault.passwords, entry.copyWith(changes));
        co_await saveChosen(unlocked, vault, sessionKey, upserted.droppedAttachments);
    };
    co_await synchronized(std::move(body));
}

QCoro::Task<std::optional<PasswordEntry>> VaultController::zorrelUpdate(SecretKey sessionKey, QString id,
                                                                        EntryChange change)
{
    auto body = [this, sessionKey, id, change]() -> QCoro::Task<std::optional<PasswordEntry>> {
        const bool unlocked = chooseOpenVault(sessionKey);
        Vault loaded;
        if (!unlocked)
            loaded = co_await loadForSession(sessionKey);
        Vault& vault = unlocked ? editVault() : loaded;
        // An unknown id gives nullopt and saves nothing.
        const qsizetype index = indexOfId(vault.passwords, id);
        if (index < 0)
            co_return std::nullopt;
        const Upserted upserted = applyUpsert(vault.passwords, change(vault.passwords[index]));
        // The index is looked up again after the upsert instead of reusing index, so the entry
        // returned is the one now stored under id.
        const PasswordEntry stored = vault.passwords[indexOfId(vault.passwords, id)];
        co_await saveChosen(unlocked, vault, sessionKey, upserted.droppedAttachments);
        co_return stored;
    };
    co_return co_await synchronized(std::move(body));
}

QCoro::Task<bool> VaultController::zorrelDelete(SecretKey sessionKey, QString id)
{
    auto body = [this, sessionKey, id]() -> QCoro::Task<bool> {
        const bool unlocked = chooseOpenVault(sessionKey);
        Vault loaded;
        if (!unlocked)
            loaded = co_await loadForSession(sessionKey);
        Vault& vault = unlocked ? editVault() : loaded;
        const qsizetype index = indexOfId(vault.passwords, id);
        if (index < 0)
            co_return false;
        // Copied before removal: once the entry is gone its attachment ids can no longer be read,
        // and saveChosen deletes these files after the save.
        const QStringList attachmentIds = vault.passwords[index].attachmentIds();
        // Removes every entry with this id, not only the one at index.
        vault.passwords.removeIf([&id](const PasswordEntry& entry) { return entry.id == id; });
        co_await saveChosen(unlocked, vault, sessionKey, attachmentIds);
        co_return true;
    };
    co_return co_await synchronized(std::move(body));
}

QCoro::Task<std::optional<QString>> VaultController::zorrelReadPassword(SecretKey sessionKey, QString id)
{
    auto body = [this, sessionKey, id]() -> QCoro::Task<std::optional<QString>> {
        const bool unlocked = chooseOpenVault(sessionKey);
        Vault vault;
        // A copy of the open vault is read, and nothing is saved.
        if (unlocked)
            vault = vault_;
        else
            vault = co_await loadForSession(sessionKey);
        const qsizetype index = indexOfId(vault.passwords, id);
        if (index < 0)
            co_return std::nullopt;
        co_return vault.passwords[index].password;
    };
    co_return co_await synchronized(std::move(body));
}

} // namespace quorin
