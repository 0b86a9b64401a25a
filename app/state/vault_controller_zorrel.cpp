// The browser vault's operations and their serialising chain.

#include "state/vault_controller.h"

#include "data/models/record_id.h"
#include "state/state_error.h"

#include <QPromise>

#include <algorithm>
#include <exception>

namespace quorin {

const QStringList VaultController::zorrelCategoryNames{QStringLiteral("zorrel"), QStringLiteral("조렐")};
const QString VaultController::zorrelCategoryName = QStringLiteral("조렐");

namespace {

const QString foreignSessionMessage = QStringLiteral("The browser session belongs to another vault");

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
        auto produce = [vault, key = sessionKey] { return std::make_pair(vault, key); };
        co_await saveQueued(std::move(produce));
    }
    co_await deleteAttachmentFiles(std::move(droppedAttachments));
    co_await syncReminders(memos);
}

std::optional<quint64> VaultController::openVaultGeneration(const SecretKey& sessionKey) const
{
    if (status_ == AppStatus::unlocked && key_ && *key_ == sessionKey)
        return generation_;
    return std::nullopt;
}

QCoro::Task<QList<PasswordEntry>> VaultController::zorrelList(SecretKey sessionKey)
{
    if (status_ == AppStatus::unlocked)
        co_return co_await zorrelListQueued(std::move(sessionKey));
    // Locked: every list reads the file. Those that arrive while a read with their key is under
    // way take its answer; it reflects every save begun before they arrived, as their own read
    // behind those saves would.
    if (sharedLockedList_ && sharedLockedList_->key == sessionKey) {
        QFuture<QList<PasswordEntry>> answer = sharedLockedList_->answer;
        co_return co_await answer;
    }
    QPromise<QList<PasswordEntry>> promise;
    promise.start();
    const quint64 ours = ++sharedListRuns_;
    sharedLockedList_ = SharedList{sessionKey, promise.future(), ours};
    std::exception_ptr failure;
    QList<PasswordEntry> records;
    try {
        records = co_await zorrelListQueued(sessionKey);
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed read is not kept: the next list reads again.
    if (sharedLockedList_ && sharedLockedList_->run == ours)
        sharedLockedList_.reset();
    if (failure)
        promise.setException(failure);
    else
        promise.addResult(records);
    promise.finish();
    if (failure)
        std::rethrow_exception(failure);
    co_return records;
}

QCoro::Task<QList<PasswordEntry>> VaultController::zorrelListQueued(SecretKey sessionKey)
{
    auto body = [this, sessionKey]() -> QCoro::Task<QList<PasswordEntry>> {
        const bool unlocked = chooseOpenVault(sessionKey);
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
        const bool unlocked = chooseOpenVault(sessionKey);
        Vault loaded;
        if (!unlocked)
            loaded = co_await loadForSession(sessionKey);
        Vault& vault = unlocked ? editVault() : loaded;
        PasswordEntryChanges changes;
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
        const qsizetype index = indexOfId(vault.passwords, id);
        if (index < 0)
            co_return std::nullopt;
        const Upserted upserted = applyUpsert(vault.passwords, change(vault.passwords[index]));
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
        const QStringList attachmentIds = vault.passwords[index].attachmentIds();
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
