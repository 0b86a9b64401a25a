/*
 * Implements the browser-vault operations over a vault kept in memory. Every operation first
 * awaits open(), which yields one event-loop turn, throws once if failNext is set, and rejects any
 * key but dataKey while no openKey is held. Entries count as browser-vault entries through a
 * category whose trimmed, lower-cased name matches, and creating an entry adds such a category
 * when none exists. TestKeyFile wraps a fresh data key under a password-derived key, and
 * keyFileUnlocker returns a callable that unwraps it asynchronously, optionally counting its
 * calls.
 */
#include "support/in_memory_zorrel_vault.h"

#include "support/await_result.h"

#include "core/crypto/crypto_service.h"
#include "core/crypto/decryption_exception.h"

#include <QCoroTimer>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace quorin::test {

bool isZorrelCategoryName(const QString& name)
{
    // Both names are compared after trimming and lower-casing, so " Zorrel " and "ZORREL" match as
    // well.
    const QString key = name.trimmed().toLower();
    return key == QStringLiteral("zorrel") || key == QStringLiteral("조렐");
}

QCoro::Task<void> InMemoryZorrelVault::open(const SecretKey& key)
{
    // One turn of the event loop, as a file load would take.
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
    // The flag is cleared before throwing, so only one operation fails and the next one runs
    // normally.
    if (failNext) {
        failNext = false;
        throw std::runtime_error("vault file unreadable");
    }
    // Once openKey is set, open accepts any key; the wrong-key failure applies only while locked.
    if (!openKey && !(key == dataKey))
        throw DecryptionException::wrongKey();
}

QCoro::Task<QList<PasswordEntry>> InMemoryZorrelVault::zorrelList(SecretKey key)
{
    co_await open(key);
    QStringList categoryIds;
    // Every matching category is collected, so entries filed under any of them are listed.
    for (const MemoCategory& category : std::as_const(vault.categories))
        if (isZorrelCategoryName(category.name))
            categoryIds.append(category.id);
    QList<PasswordEntry> listed;
    // Entries with no category are skipped, and so is any entry whose url, userId or password is
    // empty or only whitespace.
    for (const PasswordEntry& entry : std::as_const(vault.passwords)) {
        if (entry.categoryId && categoryIds.contains(*entry.categoryId)
            && !entry.url.trimmed().isEmpty() && !entry.userId.trimmed().isEmpty()
            && !entry.password.trimmed().isEmpty())
            listed.append(entry);
    }
    co_return listed;
}

QCoro::Task<void> InMemoryZorrelVault::zorrelCreate(SecretKey key, PasswordEntry entry)
{
    co_await open(key);
    std::optional<QString> categoryId;
    // The first matching category in list order wins; later matches are ignored.
    for (const MemoCategory& category : std::as_const(vault.categories))
        if (!categoryId && isZorrelCategoryName(category.name))
            categoryId = category.id;
    if (!categoryId) {
        // The new category's id is read from last() right after the append.
        vault.categories.append(MemoCategory(QStringLiteral("조렐")));
        categoryId = vault.categories.last().id;
    }
    PasswordEntryChanges changes;
    changes.categoryId = categoryId;
    // Only categoryId is set on the changes, so the stored entry is the given one refiled under
    // that category.
    vault.passwords.append(entry.copyWith(changes));
}

QCoro::Task<std::optional<PasswordEntry>> InMemoryZorrelVault::zorrelUpdate(SecretKey key,
                                                                            QString id,
                                                                            EntryChange change)
{
    co_await open(key);
    for (PasswordEntry& entry : vault.passwords) {
        if (entry.id == id) {
            // The change is written back into the vault, and the caller gets a copy. Only the
            // first entry with a matching id is changed.
            entry = change(entry);
            // A copy spelled out: GCC 12 moves from a reference named in co_return.
            co_return PasswordEntry(entry);
        }
    }
    co_return std::nullopt;
}

QCoro::Task<bool> InMemoryZorrelVault::zorrelDelete(SecretKey key, QString id)
{
    co_await open(key);
    // Every entry with that id is removed, so duplicates all go. The result is true when at least
    // one was removed.
    const auto removed = vault.passwords.removeIf([&](const PasswordEntry& e) { return e.id == id; });
    co_return removed > 0;
}

QCoro::Task<std::optional<QString>> InMemoryZorrelVault::zorrelReadPassword(SecretKey key,
                                                                            QString id)
{
    co_await open(key);
    if (const PasswordEntry* entry = find(id))
        co_return entry->password;
    co_return std::nullopt;
}

bool InMemoryZorrelVault::isForeignSessionKey(const SecretKey& key) const
{
    // While locked (no openKey), no key counts as foreign.
    return openKey && !(key == *openKey);
}

const PasswordEntry* InMemoryZorrelVault::find(const QString& id) const
{
    // The pointer refers into vault.passwords, so appending to or removing from that list can
    // leave it dangling.
    for (const PasswordEntry& entry : vault.passwords)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

TestKeyFile TestKeyFile::create(const QString& password)
{
    CryptoService& crypto = CryptoService::instance();
    // These parameters are stored in the key file, so unwrap derives with exactly the same ones.
    const KdfParams params{8192, 1, 1};
    const QByteArray salt = crypto.newSalt();
    // awaitResult waits on the asynchronous derivation because create is not a coroutine.
    const SecretKey kek = awaitResult(crypto.deriveKey(params, password, salt));
    SecretKey dataKey = crypto.newDataKey();
    QByteArray raw = crypto.keyBytes(dataKey);
    const QByteArray wrapped = crypto.encryptNow(raw, kek);
    // The plain key bytes are wiped once wrapped. dataKey stays in the struct so tests can seal a
    // vault under it.
    wipeBytes(raw);
    return TestKeyFile{params, salt, wrapped, dataKey};
}

namespace {

QCoro::Task<SecretKey> unwrap(std::shared_ptr<const TestKeyFile> keyFile, QString password)
{
    CryptoService& crypto = CryptoService::instance();
    // The file's own params and salt are used, so the password used in create yields the key that
    // wrapped the data key.
    const SecretKey kek = co_await crypto.deriveKey(keyFile->params, password, keyFile->salt);
    QByteArray raw = co_await crypto.decrypt(keyFile->wrappedKey, kek);
    SecretKey key = SecretKey::fromBytes(raw);
    wipeBytes(raw);
    co_return key;
}

} // namespace

ZorrelApi::Unlocker keyFileUnlocker(std::shared_ptr<const TestKeyFile> keyFile,
                                    std::shared_ptr<int> calls)
{
    // keyFile and calls are captured by shared pointer so the unlocker can outlive its caller. The
    // count goes up before unwrapping, so failed attempts are counted too.
    return [keyFile, calls](QString password) {
        if (calls)
            ++*calls;
        return unwrap(keyFile, std::move(password));
    };
}

} // namespace quorin::test
