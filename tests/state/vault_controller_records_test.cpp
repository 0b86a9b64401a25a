// Record operations, categories, attachments and backups of the vault controller.

#include "support/vault_controller_fixture.h"

#include "core/crypto/decryption_exception.h"
#include "state/state_error.h"

#include <functional>

using namespace quorin;
using namespace quorin::test;

namespace {

class VaultControllerRecordsTest : public VaultControllerFixture
{
protected:
    // Every test starts unlocked: the shared fixture setup runs first, then setUpOpenVault.
    void SetUp() override
    {
        VaultControllerFixture::SetUp();
        setUpOpenVault();
    }

    // Derives note and password from the title, e.g. "site" gives note "note site" and password
    // "pw site"; options add attachments, a date or a category.
    PasswordEntry entry(const QString& title, PasswordEntryOptions options = {})
    {
        return PasswordEntry(title, "note " + title, "pw " + title, std::move(options));
    }
};

TEST_F(VaultControllerRecordsTest, EveryOperationSavesTellsAndNotifiesAsItShould)
{
    // Seeds what later cases act on: a dated entry for the reminders, an archive with one stored
    // attachment, a category to rename and delete, and a backup to restore.
    const SecretKey key = dataKey();
    const PasswordEntry dated = entry("birthday", {.eventDate = EventDate(3, 1, std::nullopt, {.kind = EventKind::birthday})});
    const ArchiveEntry archived("archive", "description", std::nullopt, {storeAttachment("scan", key)});
    await(controller->upsertPassword(dated));
    await(controller->upsertArchive(archived));
    const MemoCategory work = *await(controller->addCategory("Work"));
    const QByteArray backup = await(controller->exportBackup("backup pw"));

    // Per operation: whether the vault file changes, whether cloud.dataChanged rises, whether
    // changed fires, and whether the reminders service gets a new pass.
    struct Case
    {
        const char* name;
        std::function<void()> run;
        bool saved;
        bool cloudTold;
        bool notified;
        bool remindersSynced;
    };
    // Cases run in order on one controller, so later ones see earlier effects. Operations that
    // change nothing, such as an empty import, a taken or unknown category name, or a read, touch
    // nothing; only password changes sync reminders, and restoreBackup saves and syncs without
    // telling the cloud. Deleting an unknown id still saves and notifies.
    const Case cases[] = {
        {"upsertPassword", [&] { await(controller->upsertPassword(entry("new"))); }, true, true, true, true},
        {"deletePassword of an unknown id", [&] { await(controller->deletePassword("no such id")); }, true, true, true, true},
        {"importPasswords", [&] { EXPECT_EQ(await(controller->importPasswords({entry("a"), entry("b")})), 2); }, true, true, true, true},
        {"importPasswords of nothing", [&] { EXPECT_EQ(await(controller->importPasswords({})), 0); }, false, false, false, false},
        {"upsertArchive", [&] { await(controller->upsertArchive(ArchiveEntry("other", "", std::nullopt, {}))); }, true, true, true, false},
        {"addCategory", [&] { EXPECT_TRUE(await(controller->addCategory("Home"))); }, true, true, true, false},
        {"addCategory of a taken name", [&] { EXPECT_FALSE(await(controller->addCategory(" work "))); }, false, false, false, false},
        {"renameCategory", [&] { EXPECT_TRUE(await(controller->renameCategory(work.id, "Office"))); }, true, true, true, false},
        {"renameCategory of an unknown id", [&] { EXPECT_FALSE(await(controller->renameCategory("none", "X"))); }, false, false, false, false},
        {"savePasswordRule", [&] { await(controller->savePasswordRule(PasswordRule{})); }, true, true, true, false},
        {"exportBackup", [&] { EXPECT_FALSE(await(controller->exportBackup("pw")).isEmpty()); }, false, false, false, false},
        {"loadAttachment", [&] { EXPECT_TRUE(await(controller->loadAttachment(archived.attachments[0].id))); }, false, false, false, false},
        {"deleteCategory", [&] { await(controller->deleteCategory(work.id)); }, true, true, true, false},
        {"deleteArchive", [&] { await(controller->deleteArchive(archived.id)); }, true, true, true, false},
        {"restoreBackup", [&] { await(controller->restoreBackup(backup, "backup pw")); }, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Snapshots before each case so every effect is measured for that operation alone.
        const QByteArray fileBefore = fileBytes(vaultPath());
        const int toldBefore = cloud.dataChanged;
        const qsizetype passesBefore = reminders->passes.size();
        QSignalSpy spy(controller.get(), &VaultController::changed);

        c.run();

        // Each effect must match the case exactly in both directions: an unexpected save or
        // notification fails as well as a missing one.
        EXPECT_EQ(fileBytes(vaultPath()) != fileBefore, c.saved);
        EXPECT_EQ(cloud.dataChanged > toldBefore, c.cloudTold);
        EXPECT_EQ(spy.count() > 0, c.notified);
        EXPECT_EQ(reminders->passes.size() > passesBefore, c.remindersSynced);
        if (c.remindersSynced) {
            // A reminder pass receives the full password list as it stands after the operation.
            EXPECT_EQ(reminders->passes.last(), controller->vault().passwords);
        }
        // Whatever was saved is what the controller holds.
        EXPECT_EQ(diskVault(key), controller->vault());
    }
}

TEST_F(VaultControllerRecordsTest, UpsertKeepsAHistoryOfTheLastTwentyChanges)
{
    PasswordEntry stored = entry("site");
    await(controller->upsertPassword(stored));
    // Appending a new entry records nothing.
    EXPECT_TRUE(controller->passwordById(stored.id)->history.isEmpty());

    // Same fields: replaced and saved, no record.
    const QByteArray before = fileBytes(vaultPath());
    // copyWith with no changes gives equal fields: the file is rewritten but no record is added.
    await(controller->upsertPassword(stored.copyWith()));
    EXPECT_TRUE(controller->passwordById(stored.id)->history.isEmpty());
    EXPECT_NE(fileBytes(vaultPath()), before);

    await(controller->upsertPassword(stored.copyWith({.title = QString("renamed")})));
    PasswordEntry current = *controller->passwordById(stored.id);
    ASSERT_EQ(current.history.size(), 1);
    // A record names the changed fields; oldPassword is set only when the password itself changed.
    EXPECT_EQ(current.history[0].fields, QStringList{"title"});
    EXPECT_FALSE(current.history[0].oldPassword);

    // The title change and 25 password changes make 26 records; only the newest historyLimit are
    // kept, oldest first, so the kept span runs from the record whose old password was "pw 4" to
    // the one that replaced "pw 23" by "pw 24".
    for (int i = 0; i < 25; ++i) {
        current = *controller->passwordById(stored.id);
        await(controller->upsertPassword(current.copyWith({.password = QString("pw %1").arg(i)})));
    }
    current = *controller->passwordById(stored.id);
    ASSERT_EQ(current.history.size(), VaultController::historyLimit);
    EXPECT_EQ(current.history.last().fields, QStringList{"password"});
    EXPECT_EQ(current.history.last().oldPassword, std::optional<QString>("pw 23"));
    EXPECT_EQ(current.history.first().oldPassword, std::optional<QString>("pw 4"));
    // The trimmed history is what was saved.
    EXPECT_EQ(diskVault(dataKey()).passwords[0].history, current.history);
}

TEST_F(VaultControllerRecordsTest, DroppedAttachmentFilesGoOnceTheVaultIsSaved)
{
    const SecretKey key = dataKey();
    const QList<Attachment> three{storeAttachment("one", key), storeAttachment("two", key), storeAttachment("three", key)};
    const PasswordEntry stored = entry("files", {.attachments = three});
    await(controller->upsertPassword(stored));

    // Dropping three[1] deletes only its file, once the save is done; the others stay referenced.
    await(controller->upsertPassword(stored.copyWith({.attachments = QList<Attachment>{three[0], three[2]}})));
    EXPECT_TRUE(QFileInfo::exists(attachmentPath(three[0].id)));
    EXPECT_FALSE(QFileInfo::exists(attachmentPath(three[1].id)));
    EXPECT_TRUE(QFileInfo::exists(attachmentPath(three[2].id)));

    // Deleting the entry removes the files it still referenced.
    await(controller->deletePassword(stored.id));
    EXPECT_FALSE(QFileInfo::exists(attachmentPath(three[0].id)));
    EXPECT_FALSE(QFileInfo::exists(attachmentPath(three[2].id)));

    const ArchiveEntry item("scan", "", std::nullopt, {storeAttachment("page", key)});
    await(controller->upsertArchive(item));
    // Emptying the archive's attachments deletes the file and records "attachments" as the changed
    // field.
    await(controller->upsertArchive(item.copyWith("scan", "", {})));
    EXPECT_FALSE(QFileInfo::exists(attachmentPath(item.attachments[0].id)));
    EXPECT_EQ(controller->archiveById(item.id)->history.last().fields, QStringList{"attachments"});
}

TEST_F(VaultControllerRecordsTest, CategoryNamesAreTrimmedAndUniqueIgnoringCase)
{
    const MemoCategory travel = *await(controller->addCategory("  Travel "));
    EXPECT_EQ(travel.name, "Travel");
    // Taken names are compared trimmed and ignoring case, and a blank name is refused.
    EXPECT_FALSE(await(controller->addCategory(" TRAVEL ")));
    EXPECT_FALSE(await(controller->addCategory("   ")));
    // Renaming to a case variant of its own name succeeds, since only other categories' names
    // count as taken.
    EXPECT_TRUE(await(controller->renameCategory(travel.id, "travel")));
    EXPECT_EQ(controller->categoryById(travel.id)->name, "travel");
    const MemoCategory bank = *await(controller->addCategory("bank"));
    EXPECT_FALSE(await(controller->renameCategory(bank.id, "Travel")));
    await(controller->addCategory("Zoo"));
    await(controller->addCategory("apple"));
    QStringList names;
    for (const MemoCategory& c : controller->categories())
        names.append(c.name);
    // categories() is sorted ignoring case: "apple", "bank", "travel", "Zoo".
    EXPECT_EQ(names, (QStringList{"apple", "bank", "travel", "Zoo"}));
    // A null id finds no category.
    EXPECT_FALSE(controller->categoryById(std::nullopt));
}

TEST_F(VaultControllerRecordsTest, DeletingACategoryLeavesItsRecordsUncategorisedAndUntouched)
{
    const MemoCategory work = *await(controller->addCategory("Work"));
    const PasswordEntry filed = entry("filed", {.categoryId = work.id});
    const ArchiveEntry item("item", "", work.id, {});
    await(controller->upsertPassword(filed));
    await(controller->upsertArchive(item));

    await(controller->deleteCategory(work.id));

    // The memo and the archive lose their categoryId without a new updatedAt or a history record.
    const PasswordEntry after = *controller->passwordById(filed.id);
    EXPECT_FALSE(after.categoryId);
    EXPECT_EQ(after.updatedAt, filed.updatedAt);
    EXPECT_TRUE(after.history.isEmpty());
    EXPECT_FALSE(controller->archiveById(item.id)->categoryId);
    EXPECT_EQ(controller->archiveById(item.id)->updatedAt, item.updatedAt);
    EXPECT_TRUE(controller->categories().isEmpty());
}

TEST_F(VaultControllerRecordsTest, ReadersListMemosScheduleAndAttachments)
{
    const QDate today = QDate::currentDate();
    const QDate passed = today.addDays(-1);
    const QDate ahead = today.addDays(2);
    const PasswordEntry memo = entry("memo");
    const PasswordEntry later = entry("later", {.eventDate = EventDate(ahead.month(), ahead.day(), std::nullopt,
                                                                         {.kind = EventKind::anniversary})});
    const PasswordEntry birthday = entry("birthday", {.eventDate = EventDate(passed.month(), passed.day(), std::nullopt,
                                                                               {.kind = EventKind::birthday})});
    const PasswordEntry outOfRange = entry("stored month 0", {.eventDate = EventDate::stored(0, 5)});
    // One import adds a plain memo, two dated entries and one stored with month 0.
    await(controller->importPasswords({birthday, memo, later, outOfRange}));

    // Only the undated memo is listed as a memo; the dated entries belong to the schedule.
    ASSERT_EQ(controller->memosForList().size(), 1);
    EXPECT_EQ(controller->memosForList()[0].id, memo.id);
    // The entry with month 0 is absent from the schedule, and items come in order of next
    // occurrence: two days ahead before the birthday that already passed.
    const QList<ScheduleItem> items = controller->scheduleItems();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].id, later.id);
    EXPECT_EQ(items[1].id, birthday.id);
    // The birthday has passed this year: it comes next year, at 09:00.
    EXPECT_EQ(items[1].date.date(), QDate(today.year() + (passed.year() == today.year() ? 1 : 0), passed.month(), passed.day()));
    EXPECT_GT(items[1].date, QDateTime::currentDateTime());
    EXPECT_EQ(items[1].date.time(), QTime(9, 0));
    EXPECT_EQ(items[1].kind, EventKind::birthday);
}

TEST_F(VaultControllerRecordsTest, ExportSkipsMissingFilesAndRestoreReplacesEverything)
{
    const SecretKey key = dataKey();
    const Attachment present = storeAttachment("present", key);
    const Attachment missing = storeAttachment("missing", key);
    const PasswordEntry backedUp = entry("backed up", {.attachments = {present, missing}});
    await(controller->upsertPassword(backedUp));
    // Deleting the file before exporting leaves the backup without it.
    QFile::remove(attachmentPath(missing.id));
    const QByteArray backup = await(controller->exportBackup("backup pw"));

    // Made after the backup: gone after the restore, with its file.
    const Attachment newer = storeAttachment("newer", key);
    await(controller->upsertPassword(entry("newer", {.attachments = {newer}})));

    // A wrong backup password throws DecryptionException and leaves both entries in place.
    EXPECT_THROW(await(controller->restoreBackup(backup, "wrong")), DecryptionException);
    EXPECT_EQ(controller->vault().passwords.size(), 2);

    await(controller->restoreBackup(backup, "backup pw"));

    ASSERT_EQ(controller->vault().passwords.size(), 1);
    EXPECT_EQ(controller->vault().passwords[0].id, backedUp.id);
    // The restored entry lists both attachments, but only the present one has bytes; the missing
    // one loads as nullopt.
    EXPECT_EQ(controller->vault().passwords[0].attachments.size(), 2);
    EXPECT_EQ(await(controller->loadAttachment(present.id)), std::optional<QByteArray>("present"));
    EXPECT_FALSE(await(controller->loadAttachment(missing.id)));
    // The newer entry's file is deleted along with the entry.
    EXPECT_FALSE(QFileInfo::exists(attachmentPath(newer.id)));
    EXPECT_EQ(diskVault(key), controller->vault());
    // The key and the master password stay.
    EXPECT_TRUE(dataKey() == key);
    EXPECT_TRUE(await(controller->verifyMasterPassword(masterPassword)));
}

TEST_F(VaultControllerRecordsTest, ExportWhileLockedFailsWithTheFixedText)
{
    // Once locked, export throws StateError carrying lockedBackupMessage, and loadAttachment also
    // throws StateError.
    controller->lock();
    try {
        await(controller->exportBackup("pw"));
        FAIL() << "no failure";
    } catch (const StateError& e) {
        EXPECT_EQ(e.message(), VaultController::lockedBackupMessage);
    }
    EXPECT_THROW(await(controller->loadAttachment("id")), StateError);
}

TEST_F(VaultControllerRecordsTest, AnEditThatReachesItsSaveAfterALockIsDropped)
{
    await(controller->upsertPassword(entry("saved")));
    const SecretKey key = dataKey();
    const QByteArray before = fileBytes(vaultPath());
    // The first save holds the queue; the second waits behind it and finds the vault locked.
    auto first = controller->upsertPassword(entry("first"));
    auto second = controller->upsertPassword(entry("second"));
    controller->lock();
    EXPECT_NO_THROW(await(std::move(first)));
    EXPECT_THROW(await(std::move(second)), StateError);
    QStringList titles;
    for (const PasswordEntry& e : diskVault(key).passwords)
        titles.append(e.title);
    // The file holds the entry saved earlier and first, nothing of second.
    EXPECT_EQ(titles, (QStringList{"saved", "first"}));
    EXPECT_NE(fileBytes(vaultPath()), before);
}

} // namespace
