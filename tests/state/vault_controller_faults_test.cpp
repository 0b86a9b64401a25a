// Faults at each step of the changing operations: whatever fails, the vault on disk opens and
// every attachment it refers to decrypts; a failed restore leaves everything as it was.

#include "support/vault_controller_fixture.h"

#include "support/failing_file_ops.h"

#include <functional>

using namespace quorin;
using namespace quorin::test;

namespace {

using Op = FailingFileOps::Op;

struct Fault
{
    const char* name;
    // The nth rename after the operation starts fails; 0: none.
    int failingRename;
    bool remindersFail;
};

class VaultControllerFaultsTest : public VaultControllerFixture
{
protected:
    // A fresh installation with one memo holding two attachments and one more memo.
    void freshVault()
    {
        controller.reset();
        await(AppPaths::wipeRoot());
        secrets = std::make_shared<MemorySecretStore>();
        services.secrets = secrets;
        reminders->failing = false;
        makeController();
        setUpOpenVault();
        const SecretKey key = dataKey();
        x = storeAttachment("x bytes", key);
        y = storeAttachment("y bytes", key);
        memo = PasswordEntry("memo", "", "pw", PasswordEntryOptions{.attachments = {x, y}});
        await(controller->upsertPassword(*memo));
        await(controller->upsertPassword(PasswordEntry("other", "", "pw")));
    }

    /// Runs op with the fault installed; true when op failed.
    bool runFaulted(const Fault& fault, const std::function<void()>& op)
    {
        FailingFileOps ops(Op::rename, fault.failingRename);
        ScopedFileOps installed(ops);
        reminders->failing = fault.remindersFail;
        bool failed = false;
        try {
            op();
        } catch (const std::exception&) {
            failed = true;
        }
        reminders->failing = false;
        return failed;
    }

    Attachment x;
    Attachment y;
    std::optional<PasswordEntry> memo;
};

const Fault editFaults[] = {
    {"vault save fails", 1, false},
    {"reminder pass fails", 0, true},
};

TEST_F(VaultControllerFaultsTest, AFailingEditLeavesEveryReferencedAttachmentReadable)
{
    struct Case
    {
        const char* name;
        std::function<void()> op;
    };
    const Case cases[] = {
        {"upsert dropping an attachment",
         [this] { await(controller->upsertPassword(memo->copyWith({.attachments = QList<Attachment>{x}}))); }},
        {"delete", [this] { await(controller->deletePassword(memo->id)); }},
    };
    for (const Case& c : cases) {
        for (const Fault& fault : editFaults) {
            SCOPED_TRACE(std::string(c.name) + ", " + fault.name);
            freshVault();
            const SecretKey key = dataKey();
            const Vault before = diskVault(key);

            EXPECT_TRUE(runFaulted(fault, c.op));

            expectEveryAttachmentDecrypts(key);
            if (fault.failingRename) {
                // Not saved: the file still holds the old vault, and with it every file.
                EXPECT_EQ(diskVault(key), before);
                EXPECT_TRUE(QFileInfo::exists(attachmentPath(y.id)));
            } else {
                // Saved before the reminders failed.
                EXPECT_NE(diskVault(key), before);
            }
        }
    }
}

TEST_F(VaultControllerFaultsTest, AChangeWhoseSaveFailedIsTakenBackFromTheOpenVault)
{
    // The editors delete the files a failed save had stored; the next save must not refer to them.
    struct Case
    {
        const char* name;
        std::function<void(const Attachment& added)> op;
    };
    const Case cases[] = {
        {"memo upsert adding a file",
         [this](const Attachment& z) {
             await(controller->upsertPassword(memo->copyWith({.attachments = QList<Attachment>{x, y, z}})));
         }},
        {"new memo with a file",
         [this](const Attachment& z) {
             await(controller->upsertPassword(PasswordEntry("new", "", "pw", PasswordEntryOptions{.attachments = {z}})));
         }},
        {"archive item with a file",
         [this](const Attachment& z) { await(controller->upsertArchive(ArchiveEntry("scan", "", std::nullopt, {z}))); }},
        {"memo delete", [this](const Attachment&) { await(controller->deletePassword(memo->id)); }},
        {"import", [this](const Attachment&) { (void)await(controller->importPasswords({PasswordEntry("csv", "", "pw")})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshVault();
        const SecretKey key = dataKey();
        const Vault before = diskVault(key);
        const Attachment z = storeAttachment("z bytes", key);

        EXPECT_TRUE(runFaulted(editFaults[0], [&] { c.op(z); }));
        ASSERT_TRUE(QFile::remove(attachmentPath(z.id)));
        EXPECT_EQ(controller->passwordById(memo->id), memo);
        EXPECT_EQ(controller->memosForList().size(), 2);
        EXPECT_EQ(controller->allAttachments().size(), 2);

        // The next save stores the vault as it was, with that change alone.
        await(controller->upsertPassword(PasswordEntry("later", "", "pw")));
        const Vault after = diskVault(key);
        EXPECT_EQ(after.passwords.size(), before.passwords.size() + 1);
        EXPECT_EQ(after.archives, before.archives);
        expectEveryAttachmentDecrypts(key);
    }
}

TEST_F(VaultControllerFaultsTest, AFailedRestoreLeavesTheVaultAndItsFilesAsTheyWere)
{
    const Fault faults[] = {
        {"first attachment write fails", 1, false},
        {"second attachment write fails", 2, false},
        {"vault save fails", 3, false},
        {"reminder pass fails", 0, true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        freshVault();
        const SecretKey key = dataKey();
        // The backup: the memo with x replaced by new bytes and y by z.
        const Attachment z = storeAttachment("z bytes", key);
        await(controller->upsertPassword(memo->copyWith({.attachments = QList<Attachment>{x, z}})));
        await(controller->attachmentStore().writeEncrypted(x.id, "x restored", key));
        const QByteArray backup = await(controller->exportBackup("backup pw"));
        // Back to the state before: x and y as they were, z gone.
        await(controller->attachmentStore().writeEncrypted(x.id, "x bytes", key));
        await(controller->upsertPassword(*memo));
        await(controller->attachmentStore().writeEncrypted(y.id, "y bytes", key));
        const Vault before = controller->vault();
        const QByteArray fileBefore = fileBytes(vaultPath());

        EXPECT_TRUE(runFaulted(fault, [&] { await(controller->restoreBackup(backup, "backup pw")); }));

        expectEveryAttachmentDecrypts(key);
        if (fault.failingRename) {
            EXPECT_EQ(fileBytes(vaultPath()), fileBefore);
            EXPECT_EQ(controller->vault(), before);
            EXPECT_EQ(await(controller->loadAttachment(x.id)), std::optional<QByteArray>("x bytes"));
            EXPECT_EQ(await(controller->loadAttachment(y.id)), std::optional<QByteArray>("y bytes"));
            EXPECT_FALSE(QFileInfo::exists(attachmentPath(z.id)));
        } else {
            EXPECT_EQ(await(controller->loadAttachment(x.id)), std::optional<QByteArray>("x restored"));
            EXPECT_EQ(await(controller->loadAttachment(z.id)), std::optional<QByteArray>("z bytes"));
            EXPECT_FALSE(QFileInfo::exists(attachmentPath(y.id)));
            EXPECT_EQ(diskVault(key), controller->vault());
        }
    }
}

TEST_F(VaultControllerFaultsTest, AFailedFirstRunRestoreLeavesTheInstallationUntouched)
{
    const Fault faults[] = {
        {"attachment write fails", 1, false},
        {"vault save fails", 3, false},
        {"key file commit fails", 4, false},
        {"reminder pass fails", 0, true},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        freshVault();
        const QByteArray backup = await(controller->exportBackup("backup pw"));
        ASSERT_TRUE(await(controller->factoryReset()).complete());
        await(AppPaths::root());

        EXPECT_TRUE(runFaulted(fault, [&] { await(controller->setupAndRestore(backup, "backup pw")); }));

        if (fault.failingRename) {
            EXPECT_EQ(controller->status(), AppStatus::needsSetup);
            EXPECT_FALSE(controller->isOpen());
            EXPECT_FALSE(QFileInfo::exists(keyfilePath()));
            EXPECT_FALSE(QFileInfo::exists(keyfilePath() + ".pending"));
            EXPECT_FALSE(QFileInfo::exists(vaultPath()));
            EXPECT_TRUE(QDir(dataFolder() + "/attachments").entryList(QDir::Files).isEmpty());
            // Nothing stands in the way of trying again.
            await(controller->setupAndRestore(backup, "backup pw"));
        }
        // Committed: the key file opens the vault, and every file it refers to.
        EXPECT_EQ(controller->status(), AppStatus::unlocked);
        ASSERT_TRUE(QFileInfo::exists(keyfilePath()));
        expectEveryAttachmentDecrypts(dataKey());
        EXPECT_EQ(diskVault(dataKey()).passwords.size(), 2);
    }
}

} // namespace
