// The browser vault's operations and their serialising chain.

#include "state/vault_controller.h"

#include <algorithm>

namespace quorin {

const QStringList VaultController::zorrelCategoryNames{QStringLiteral("zorrel"), QStringLiteral("조렐")};
const QString VaultController::zorrelCategoryName = QStringLiteral("조렐");

namespace {

qsizetype indexOfEntry(const QList<PasswordEntry>& list, const QString& id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id == id)
            return i;
    }
    return -1;
}

bool filled(const QString& text)
{
    return !text.trimmed().isEmpty();
}

} // namespace

bool VaultController::isZorrelCategory(const MemoCategory& category)
{
    return zorrelCategoryNames.contains(category.name.trimmed().toLower());
}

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
    return status_ == AppStatus::unlocked && key_ && !(*key_ == sessionKey);
}

QCoro::Task<Vault> VaultController::loadForSession(const SecretKey& sessionKey)
{
    co_return co_await loadQueued(sessionKey);
}

QCoro::Task<QList<PasswordEntry>> VaultController::saveChosen(bool unlocked, Vault vault, const SecretKey& sessionKey)
{
    if (unlocked)
        co_return co_await persist();
    // Locked: the file alone changes; neither the cloud controller nor the listeners are told.
    QList<PasswordEntry> saved = vault.passwords;
    auto produce = [vault = std::move(vault), key = sessionKey] { return std::make_pair(vault, key); };
    co_await saveQueued(std::move(produce));
    co_return saved;
}

QCoro::Task<QList<PasswordEntry>> VaultController::zorrelList(SecretKey sessionKey)
{
    auto body = [this, sessionKey]() -> QCoro::Task<QList<PasswordEntry>> {
        const bool unlocked = status_ == AppStatus::unlocked;
        Vault vault;
        if (unlocked)
            vault = vault_;
        else
            vault = co_await loadForSession(sessionKey);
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
        co_return records;
    };
    co_return co_await synchronized(std::move(body));
}

QCoro::Task<> VaultController::zorrelCreate(SecretKey sessionKey, PasswordEntry entry)
{
    auto body = [this, sessionKey, entry]() -> QCoro::Task<> {
        const bool unlocked = status_ == AppStatus::unlocked;
        Vault loaded;
        if (!unlocked)
            loaded = co_await loadForSession(sessionKey);
        Vault& vault = unlocked ? vault_ : loaded;
        PasswordEntryChanges changes;
        changes.categoryId = ensureZorrelCategory(vault);
        const Upserted upserted = applyUpsert(vault.passwords, entry.copyWith(changes));
        // The list as saved: a lock during the save must not reach the reminders as an empty list.
        const QList<PasswordEntry> memos = co_await saveChosen(unlocked, vault, sessionKey);
        co_await deleteAttachmentFiles(upserted.droppedAttachments);
        co_await syncReminders(memos);
    };
    co_await synchronized(std::move(body));
}

QCoro::Task<std::optional<PasswordEntry>> VaultController::zorrelUpdate(SecretKey sessionKey, QString id,
                                                                        EntryChange change)
{
    auto body = [this, sessionKey, id, change]() -> QCoro::Task<std::optional<PasswordEntry>> {
        const bool unlocked = status_ == AppStatus::unlocked;
        Vault loaded;
        if (!unlocked)
            loaded = co_await loadForSession(sessionKey);
        Vault& vault = unlocked ? vault_ : loaded;
        const qsizetype index = indexOfEntry(vault.passwords, id);
        if (index < 0)
            co_return std::nullopt;
        const Upserted upserted = applyUpsert(vault.passwords, change(vault.passwords[index]));
        const PasswordEntry stored = vault.passwords[indexOfEntry(vault.passwords, id)];
        // The list as saved: a lock during the save must not reach the reminders as an empty list.
        const QList<PasswordEntry> memos = co_await saveChosen(unlocked, vault, sessionKey);
        co_await deleteAttachmentFiles(upserted.droppedAttachments);
        co_await syncReminders(memos);
        co_return stored;
    };
    co_return co_await synchronized(std::move(body));
}

QCoro::Task<bool> VaultController::zorrelDelete(SecretKey sessionKey, QString id)
{
    auto body = [this, sessionKey, id]() -> QCoro::Task<bool> {
        const bool unlocked = status_ == AppStatus::unlocked;
        Vault loaded;
        if (!unlocked)
            loaded = co_await loadForSession(sessionKey);
        Vault& vault = unlocked ? vault_ : loaded;
        const qsizetype index = indexOfEntry(vault.passwords, id);
        if (index < 0)
            co_return false;
        const QStringList attachmentIds = vault.passwords[index].attachmentIds();
        vault.passwords.removeIf([&id](const PasswordEntry& entry) { return entry.id == id; });
        // The list as saved: a lock during the save must not reach the reminders as an empty list.
        const QList<PasswordEntry> memos = co_await saveChosen(unlocked, vault, sessionKey);
        co_await deleteAttachmentFiles(attachmentIds);
        co_await syncReminders(memos);
        co_return true;
    };
    co_return co_await synchronized(std::move(body));
}

QCoro::Task<std::optional<QString>> VaultController::zorrelReadPassword(SecretKey sessionKey, QString id)
{
    auto body = [this, sessionKey, id]() -> QCoro::Task<std::optional<QString>> {
        const bool unlocked = status_ == AppStatus::unlocked;
        Vault vault;
        if (unlocked)
            vault = vault_;
        else
            vault = co_await loadForSession(sessionKey);
        const qsizetype index = indexOfEntry(vault.passwords, id);
        if (index < 0)
            co_return std::nullopt;
        co_return vault.passwords[index].password;
    };
    co_return co_await synchronized(std::move(body));
}

} // namespace quorin
