// The browser-vault operations: unlocked and locked modes, the serialising chain, the save queue.

#include "state/state_error.h"
#include "support/vault_controller_fixture.h"

#include "core/crypto/decryption_exception.h"
#include "core/storage/file_ops.h"

#include <QFileInfo>
#include <QHash>

#include <fcntl.h>
#include <sys/stat.h>

#include <functional>
#include <mutex>

using namespace quorin;
using namespace quorin::test;

namespace {

// Keeps every byte written to the vault file's temporary file, one blob per save, in the order
// the saves reached the disk; and whether two of them were ever open at once.
class RecordingFileOps final : public FileOps
{
public:
    // Tracks only files whose path ends in vault.enc.tmp: each new descriptor starts an empty
    // buffer, and maxOpen keeps the highest number tracked at once, so 1 means saves never
    // overlapped.
    int open(const QByteArray& path, int flags, mode_t mode) override
    {
        const int fd = FileOps::open(path, flags, mode);
        if (fd >= 0 && path.endsWith("vault.enc.tmp")) {
            std::lock_guard lock(mutex);
            open_[fd] = QByteArray();
            maxOpen = std::max(maxOpen, int(open_.size()));
        }
        return fd;
    }
    // Appends only the bytes the real write reports as written, and only for tracked descriptors,
    // so a short write adds just its count.
    ssize_t write(int fd, const char* data, size_t size) override
    {
        const ssize_t written = FileOps::write(fd, data, size);
        std::lock_guard lock(mutex);
        if (written > 0 && open_.contains(fd))
            open_[fd].append(data, written);
        return written;
    }
    // The buffer is moved to saves before the real close, so saves follow close order; once
    // closed, the descriptor number may be reused by a new open, which then starts a fresh buffer
    // instead of mixing into this one.
    int close(int fd) override
    {
        {
            std::lock_guard lock(mutex);
            if (open_.contains(fd))
                saves.append(open_.take(fd));
        }
        return FileOps::close(fd);
    }

    // Shared by all three overrides; every access to saves, maxOpen and the open buffers takes it.
    std::mutex mutex;
    QList<QByteArray> saves;
    int maxOpen = 0;

private:
    QHash<int, QByteArray> open_;
};

// Awaits a task of any result type and drops the value, so operations that return something fit an
// Operation returning QCoro::Task<>.
template <typename T>
QCoro::Task<> ignoreResult(QCoro::Task<T> task)
{
    co_await std::move(task);
}

class VaultControllerZorrelTest : public VaultControllerFixture
{
protected:
    void SetUp() override
    {
        VaultControllerFixture::SetUp();
        setUpOpenVault();
        // The open vault's data key, kept as the browser session key for every operation and for
        // decrypting the file in fileTitles.
        sessionKey.emplace(dataKey());
    }

    // A browser-style sign-in record: user id, url and password, with an empty note.
    static PasswordEntry signIn(const QString& title, const QString& password = "secret")
    {
        return PasswordEntry(title, QString(), password,
                             PasswordEntryOptions{.userId = "me@example.org", .url = "https://example.org"});
    }

    QStringList fileTitles()
    {
        QStringList titles;
        for (const PasswordEntry& e : diskVault(*sessionKey).passwords)
            titles.append(e.title);
        return titles;
    }

    std::optional<SecretKey> sessionKey;
};

TEST_F(VaultControllerZorrelTest, ACreateReachesTheAppWhenUnlockedAndOnlyTheFileWhenLocked)
{
    for (const bool unlocked : {true, false}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        if (!unlocked)
            controller->lock();
        // Counters are read before each pass, so each pass checks only its own effect.
        const int toldBefore = cloud.dataChanged;
        const qsizetype passesBefore = reminders->passes.size();
        QSignalSpy spy(controller.get(), &VaultController::changed);
        const PasswordEntry created = signIn(unlocked ? "while open" : "while locked");

        await(controller->zorrelCreate(*sessionKey, created));

        EXPECT_EQ(spy.count() > 0, unlocked);
        EXPECT_EQ(cloud.dataChanged > toldBefore, unlocked);
        // A reminder pass follows the create in both modes.
        EXPECT_EQ(reminders->passes.size(), passesBefore + 1);
        // Locked, the create reaches only the file: the controller has no open vault to show it
        // in.
        EXPECT_EQ(controller->passwordById(created.id).has_value(), unlocked);
        EXPECT_TRUE(fileTitles().contains(created.title));
    }
    // Filed under the one category made at the first create.
    const Vault onDisk = diskVault(*sessionKey);
    ASSERT_EQ(onDisk.categories.size(), 1);
    EXPECT_EQ(onDisk.categories[0].name, "조렐");
    // The record created while locked is filed under the category made by the unlocked create, so
    // there is still only one.
    EXPECT_EQ(onDisk.passwords[1].categoryId, onDisk.categories[0].id);
    EXPECT_EQ(await(controller->zorrelList(*sessionKey)).size(), 2);
}

TEST_F(VaultControllerZorrelTest, TwoCreatesQueuedWhileLockedBothReachTheFile)
{
    controller->lock();
    // Both creates start before either is awaited; each reads the file after the one before has
    // saved, so neither overwrites the other.
    auto first = controller->zorrelCreate(*sessionKey, signIn("first"));
    auto second = controller->zorrelCreate(*sessionKey, signIn("second"));
    await(std::move(first));
    await(std::move(second));
    EXPECT_EQ(fileTitles(), (QStringList{"first", "second"}));
    EXPECT_EQ(diskVault(*sessionKey).categories.size(), 1);
}

TEST_F(VaultControllerZorrelTest, EveryBrowserCategoryCountsAndTheFirstTakesNewRecords)
{
    // Names as an older file may hold them: in capitals, with blanks around.
    const MemoCategory other("Other");
    const MemoCategory upper("ZORREL");
    const MemoCategory korean(" 조렐 ");
    PasswordEntry inUpper = signIn("upper");
    inUpper.categoryId = upper.id;
    PasswordEntry inKorean = signIn("korean");
    inKorean.categoryId = korean.id;
    PasswordEntry inOther = signIn("other");
    inOther.categoryId = other.id;
    // A blank password of spaces only, filed in a browser category.
    PasswordEntry noPassword = signIn("no password", "  ");
    noPassword.categoryId = upper.id;
    Vault prepared;
    prepared.categories = {other, upper, korean};
    prepared.passwords = {inUpper, inKorean, inOther, noPassword};
    controller->lock();
    // Writes the prepared vault straight to the file with the session key while locked; the unlock
    // then loads it.
    await(VaultStore(CryptoService::instance()).save(prepared, *sessionKey));
    ASSERT_TRUE(await(controller->unlockWithPassword(masterPassword)));

    for (const bool unlocked : {true, false}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        if (!unlocked)
            controller->lock();
        QStringList listed;
        for (const PasswordEntry& e : await(controller->zorrelList(*sessionKey)))
            listed.append(e.title);
        // Only the records in browser categories with a non-blank password are listed, in file
        // order: other is in a plain category and noPassword has only blanks.
        EXPECT_EQ(listed, (QStringList{"upper", "korean"}));
        // Reading, updating and deleting take any id of the vault.
        EXPECT_EQ(await(controller->zorrelReadPassword(*sessionKey, noPassword.id)), std::optional<QString>("  "));
        EXPECT_EQ(await(controller->zorrelReadPassword(*sessionKey, "unknown")), std::nullopt);
    }

    const QByteArray before = fileBytes(vaultPath());
    auto rename = [](const PasswordEntry& e) { return e.copyWith({.title = e.title + " (renamed)"}); };
    EXPECT_FALSE(await(controller->zorrelUpdate(*sessionKey, "unknown", rename)));
    EXPECT_FALSE(await(controller->zorrelDelete(*sessionKey, "unknown")));
    // Unknown ids give an empty update result and a false delete, and the file keeps its bytes.
    EXPECT_EQ(fileBytes(vaultPath()), before);

    const std::optional<PasswordEntry> updated = await(controller->zorrelUpdate(*sessionKey, inOther.id, rename));
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->title, "other (renamed)");
    // The update's last history entry names only the title as changed.
    EXPECT_EQ(updated->history.last().fields, QStringList{"title"});
    EXPECT_TRUE(await(controller->zorrelDelete(*sessionKey, noPassword.id)));

    const PasswordEntry created = signIn("created");
    await(controller->zorrelCreate(*sessionKey, created));
    const Vault onDisk = diskVault(*sessionKey);
    // No new category: the new record goes into upper, the first browser category in the vault's
    // order of other, upper, korean.
    EXPECT_EQ(onDisk.categories.size(), 3);
    QStringList titles;
    for (const PasswordEntry& e : onDisk.passwords)
        titles.append(e.title);
    EXPECT_EQ(titles, (QStringList{"upper", "korean", "other (renamed)", "created"}));
    EXPECT_EQ(onDisk.passwords.last().categoryId, upper.id);
}

TEST_F(VaultControllerZorrelTest, AnUnlockStartedDuringALockedUpdateSeesTheUpdate)
{
    const PasswordEntry stored = signIn("before");
    await(controller->zorrelCreate(*sessionKey, stored));
    controller->lock();

    auto update = controller->zorrelUpdate(*sessionKey, stored.id,
                                           [](const PasswordEntry& e) { return e.copyWith({.title = QString("after")}); });
    // The unlock starts while the locked update is still queued, so it must wait for that update's
    // save before reading.
    auto unlock = controller->unlockWithPassword(masterPassword);
    EXPECT_TRUE(await(std::move(update)));
    EXPECT_TRUE(await(std::move(unlock)));

    ASSERT_TRUE(controller->passwordById(stored.id));
    EXPECT_EQ(controller->passwordById(stored.id)->title, "after");
    // The next save keeps it.
    await(controller->upsertPassword(signIn("more")));
    EXPECT_EQ(fileTitles(), (QStringList{"after", "more"}));
}

TEST_F(VaultControllerZorrelTest, AKeyThatDoesNotOpenTheFileFailsAndChangesNothing)
{
    await(controller->zorrelCreate(*sessionKey, signIn("kept")));
    controller->lock();
    const QByteArray before = fileBytes(vaultPath());
    // A fresh key, so decrypting the existing file with it fails.
    const SecretKey stale = CryptoService::instance().newDataKey();

    EXPECT_THROW(await(controller->zorrelCreate(stale, signIn("lost"))), DecryptionException);
    // The chain goes on after a failure.
    EXPECT_EQ(await(controller->zorrelList(*sessionKey)).size(), 1);
    EXPECT_EQ(fileBytes(vaultPath()), before);

    // Locked, the file decides; unlocked, the open vault's key does.
    EXPECT_FALSE(controller->isForeignSessionKey(stale));
    ASSERT_TRUE(await(controller->unlockWithPassword(masterPassword)));
    EXPECT_TRUE(controller->isForeignSessionKey(stale));
    EXPECT_FALSE(controller->isForeignSessionKey(*sessionKey));
    // An operation that reaches the open vault with a foreign key is refused, not served.
    EXPECT_THROW(await(controller->zorrelList(stale)), StateError);
    EXPECT_THROW(await(controller->zorrelCreate(stale, signIn("lost"))), StateError);
    EXPECT_EQ(controller->memosForList().size(), 1);
}

TEST_F(VaultControllerZorrelTest, SavesNeverOverlapAndReachTheFileInTheOrderTheyBegan)
{
    RecordingFileOps ops;
    ScopedFileOps installed(ops);

    // Unlocked: ordinary edits and browser edits interleave; each save holds the one before.
    auto a = controller->upsertPassword(signIn("a"));
    auto b = controller->zorrelCreate(*sessionKey, signIn("b"));
    auto c = controller->upsertPassword(signIn("c"));
    await(std::move(a));
    await(std::move(b));
    await(std::move(c));

    // An ordinary save still running when the vault locks, then a browser save: the browser
    // operation reads the file only after that save, so neither change is lost.
    auto d = controller->upsertPassword(signIn("d"));
    controller->lock();
    auto e = controller->zorrelCreate(*sessionKey, signIn("e"));
    await(std::move(d));
    await(std::move(e));

    // Only one temporary file was ever open, so no two saves overlapped.
    EXPECT_EQ(ops.maxOpen, 1);
    QList<QStringList> sequence;
    // Each recorded blob is decrypted with the session key into the titles of that save.
    for (const QByteArray& sealed : ops.saves) {
        const QByteArray plain = CryptoService::instance().decryptNow(sealed, *sessionKey);
        QStringList titles;
        for (const PasswordEntry& p : Vault::fromJsonText(plain.toStdString()).passwords)
            titles.append(p.title);
        sequence.append(titles);
    }
    ASSERT_FALSE(sequence.isEmpty());
    // Each save's titles begin with those of the save before, e.g. [a], then [a, b], then [a, b,
    // c]; a save that started from a stale list would break this.
    for (qsizetype i = 1; i < sequence.size(); ++i)
        EXPECT_EQ(sequence[i].mid(0, sequence[i - 1].size()), sequence[i - 1]) << "save " << i;
    EXPECT_EQ(sequence.last(), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(fileTitles(), sequence.last());
}

TEST_F(VaultControllerZorrelTest, ALockRightAfterTheSaveLeavesTheReminderPassWithTheListSaved)
{
    // A dated memo, so every reminder pass has at least one reminder to take.
    const PasswordEntry dated("Dentist", "Room 4", QString(), {.eventDate = EventDate(5, 1)});
    await(controller->upsertPassword(dated));
    using Operation = std::function<QCoro::Task<>(VaultController&, const SecretKey&, const QString& extraId)>;
    struct Case
    {
        const char* what;
        Operation run;
    };
    const Case cases[] = {
        {"upsertPassword", [](VaultController& c, const SecretKey&, const QString&) { return c.upsertPassword(signIn("new")); }},
        {"deletePassword", [](VaultController& c, const SecretKey&, const QString& id) { return c.deletePassword(id); }},
        {"importPasswords",
         [](VaultController& c, const SecretKey&, const QString&) { return ignoreResult(c.importPasswords({signIn("imported")})); }},
        {"zorrelCreate", [](VaultController& c, const SecretKey& k, const QString&) { return c.zorrelCreate(k, signIn("web")); }},
        {"zorrelDelete",
         [](VaultController& c, const SecretKey& k, const QString& id) { return ignoreResult(c.zorrelDelete(k, id)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case except the first starts locked, since the one before ended by locking.
        if (controller->status() != AppStatus::unlocked) {
            ASSERT_TRUE(await(controller->unlockWithPassword(masterPassword)));
        }
        const PasswordEntry extra = signIn("extra");
        // A fresh record per case, which the two delete operations remove by its id.
        await(controller->upsertPassword(extra));
        reminders->passes.clear();
        // The lock lands after the vault file is written, before the reminders are handed the list.
        QMetaObject::Connection locker;
        // The first changed signal comes after the file is written; the handler disconnects itself
        // before locking, so the changed signal of the lock cannot call it again.
        locker = QObject::connect(controller.get(), &VaultController::changed, controller.get(), [&] {
            QObject::disconnect(locker);
            controller->lock();
        });
        await(c.run(*controller, *sessionKey, extra.id));
        QObject::disconnect(locker);
        ASSERT_EQ(controller->status(), AppStatus::locked);
        ASSERT_FALSE(reminders->passes.isEmpty());
        QStringList handed;
        for (const PasswordEntry& e : reminders->passes.last())
            handed.append(e.title);
        EXPECT_TRUE(handed.contains("Dentist"));
        // The list handed to reminders matches the saved file, not the vault emptied by the lock.
        EXPECT_EQ(handed.join(u','), fileTitles().join(u','));
    }
}

// Keeps the version of the last list it was given, and counts how each list was answered.
class CountingKeeper final : public ZorrelListKeeper
{
public:
    // Reuses only when a version was kept and it equals the current one; before any list, the
    // empty version never matches.
    bool reuse(const ZorrelListVersion& now) override
    {
        if (!(version == now))
            return false;
        ++reused;
        return true;
    }
    // Counts a fresh list and keeps its version, which may be empty so that the next reuse fails,
    // together with its titles.
    void listed(const QList<PasswordEntry>& records, std::optional<ZorrelListVersion> at) override
    {
        ++taken;
        version = std::move(at);
        titles.clear();
        for (const PasswordEntry& e : records)
            titles.append(e.title);
    }

    std::optional<ZorrelListVersion> version;
    QStringList titles;
    int reused = 0;
    int taken = 0;
};

TEST_F(VaultControllerZorrelTest, AKeptListHoldsOnlyUntilTheVaultOrItsFileChanges)
{
    await(controller->zorrelCreate(*sessionKey, signIn("one")));
    CountingKeeper keeper;
    await(controller->zorrelListKept(*sessionKey, keeper));
    await(controller->zorrelListKept(*sessionKey, keeper));
    EXPECT_EQ(keeper.taken, 1);
    EXPECT_EQ(keeper.reused, 1);
    // Any change of the open vault, listed or not.
    await(controller->upsertPassword(signIn("not listed")));
    await(controller->zorrelListKept(*sessionKey, keeper));
    EXPECT_EQ(keeper.taken, 2);
    EXPECT_EQ(keeper.titles, QStringList{"one"});

    // Locked: the file is not read again while it stays the same.
    controller->lock();
    await(controller->zorrelListKept(*sessionKey, keeper));
    ASSERT_EQ(keeper.taken, 3);
    ASSERT_TRUE(keeper.version);
    EXPECT_EQ(keeper.version->source, ZorrelListVersion::Source::vaultFile);
    // Three more lists while locked and unchanged all reuse: reused goes from 1 to 4 and taken
    // stays 3.
    for (int i = 0; i < 3; ++i)
        await(controller->zorrelListKept(*sessionKey, keeper));
    EXPECT_EQ(keeper.taken, 3);
    EXPECT_EQ(keeper.reused, 4);

    // A save of this controller (another browser session's create)...
    await(controller->zorrelCreate(*sessionKey, signIn("three")));
    await(controller->zorrelListKept(*sessionKey, keeper));
    EXPECT_EQ(keeper.taken, 4);
    EXPECT_EQ(keeper.titles, (QStringList{"one", "three"}));

    // ...and a file written by another program: here with the same size and modification time.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(vaultPath()).constData(), &before), 0);
    Vault elsewhere = diskVault(*sessionKey);
    // Same length as the title it replaces, so the new file can keep the old size, which the check
    // below requires.
    elsewhere.passwords[0].title = QStringLiteral("0ne");
    await(VaultStore(CryptoService::instance()).save(elsewhere, *sessionKey));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(vaultPath()).constData(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(vaultPath()).constData(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    await(controller->zorrelListKept(*sessionKey, keeper));
    // The change is still seen although size and modification time match.
    EXPECT_EQ(keeper.taken, 5);
    EXPECT_EQ(keeper.titles, (QStringList{"0ne", "three"}));

    // Once unlocked, the open vault is listed: what was read from the file does not serve it.
    ASSERT_TRUE(await(controller->unlockWithPassword(masterPassword)));
    await(controller->zorrelListKept(*sessionKey, keeper));
    EXPECT_EQ(keeper.taken, 6);
    EXPECT_EQ(keeper.version->source, ZorrelListVersion::Source::openVault);
}

TEST_F(VaultControllerZorrelTest, ALockedListSharesNothingWithAnotherKeyAndAFailedReadIsNotKept)
{
    await(controller->zorrelCreate(*sessionKey, signIn("one")));
    controller->lock();
    const SecretKey stale = CryptoService::instance().newDataKey();

    // A read with another key under way gives nothing to this key's list, nor the reverse.
    auto foreign = controller->zorrelList(stale);
    auto own = controller->zorrelList(*sessionKey);
    auto foreignAgain = controller->zorrelList(stale);
    EXPECT_THROW(await(std::move(foreign)), DecryptionException);
    EXPECT_EQ(await(std::move(own)).size(), 1);
    EXPECT_THROW(await(std::move(foreignAgain)), DecryptionException);

    // A file that cannot be read fails every list waiting on it; once it is whole, lists work.
    const QByteArray whole = fileBytes(vaultPath());
    {
        QFile file(vaultPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Half the file cannot be decrypted; both waiting lists fail, and after the file is
        // restored a new list succeeds, so the failure was not kept.
        file.write(whole.left(whole.size() / 2));
    }
    auto broken = controller->zorrelList(*sessionKey);
    auto brokenToo = controller->zorrelList(*sessionKey);
    EXPECT_ANY_THROW(await(std::move(broken)));
    EXPECT_ANY_THROW(await(std::move(brokenToo)));
    {
        QFile file(vaultPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(whole);
    }
    EXPECT_EQ(await(controller->zorrelList(*sessionKey)).size(), 1);
}

TEST_F(VaultControllerZorrelTest, AnUnlockWhileALockedListWaitsGivesItTheOpenVault)
{
    await(controller->zorrelCreate(*sessionKey, signIn("one")));
    controller->lock();
    // A locked list, an unlock and a second list started in this order; both lists give the one
    // record.
    auto listed = controller->zorrelList(*sessionKey);
    auto unlock = controller->unlockWithPassword(masterPassword);
    auto joined = controller->zorrelList(*sessionKey);
    EXPECT_EQ(await(std::move(listed)).size(), 1);
    EXPECT_EQ(await(std::move(joined)).size(), 1);
    EXPECT_TRUE(await(std::move(unlock)));
}

} // namespace
