// The sealed reminder schedule over the real keychain (gnome-keyring of the test session).
#include "core/notifications/reminder_schedule_store.h"

#include "core/crypto/crypto_service.h"
#include "core/platform/keychain_secret_store.h"
#include "core/storage/app_paths.h"
#include "support/test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace quorin;
using quorin::test::await;

namespace {

// Each test gets its own temporary data folder and a keychain store named with a fresh UUID, so
// runs never share a schedule file or a key item.
class ReminderScheduleStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // AppPaths is pointed at the temporary folder before any save, which is why schedulePath
        // looks under support/quorin.
        AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
    }
    void TearDown() override
    {
        // remove clears both the file and the key item; the empty-schedule test shows it leaves
        // neither behind.
        await(store.remove());
        AppPaths::setBaseFolders(std::nullopt, std::nullopt);
    }

    [[nodiscard]] QString schedulePath() const { return dir.filePath("support/quorin/reminders.enc"); }
    // Yields an empty array when the file is missing or unreadable, so tests check QFile::exists
    // where that difference matters.
    [[nodiscard]] QByteArray fileBytes() const
    {
        QFile file(schedulePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // nullopt means the keychain holds no key item at all.
    [[nodiscard]] std::optional<QByteArray> keyText() { return await(secrets->read(ReminderScheduleStore::keyItem)); }

    // The id is 0x100 plus the slot (slot 2 gives 0x102), and the pattern is set a year before the
    // reminder's time, so a round trip that mixed the two up would be caught.
    static SavedReminder reminder(const QString& memoId, int slot, const QDateTime& at, bool yearly)
    {
        return {{0x100 + slot, memoId, slot, "Passport " + memoId, "Bring photos & form", at, yearly}, at.addYears(-1)};
    }

    QTemporaryDir dir;
    std::shared_ptr<SecretStore> secrets = std::make_shared<KeychainSecretStore>(
        QStringLiteral("quorin-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    ReminderScheduleStore store{secrets};
};

TEST_F(ReminderScheduleStoreTest, TheScheduleIsSealedUnderARandomKeyInTheKeychain)
{
    // A fixed instant of 1,800,000,000,000 ms since the epoch keeps the plain form the same on
    // every run.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000);
    const QList<SavedReminder> reminders{reminder("a", 0, at, true), reminder("b", 2, at.addDays(3), false)};
    const QDateTime savedAt = at.addDays(-10);
    await(store.save(reminders, savedAt));

    const QByteArray sealed = fileBytes();
    ASSERT_FALSE(sealed.isEmpty());
    // None of the titles, the notes, the memoId field name or a quoted id may show through the
    // sealed bytes.
    for (const char* clear : {"Passport", "Bring photos", "memoId", "\"a\""})
        EXPECT_FALSE(sealed.contains(clear)) << clear;
    const std::optional<QByteArray> key = keyText();
    ASSERT_TRUE(key.has_value());
    const QByteArray raw = QByteArray::fromBase64(*key);
    // 32 raw bytes make a 256-bit key, whose Base64 text is 44 characters long.
    ASSERT_EQ(raw.size(), 32);
    // AES-256-GCM (nonce, tag, ciphertext) of the plain form, under that key.
    EXPECT_EQ(CryptoService::instance().decryptNow(sealed, SecretKey::fromBytes(raw)),
              ReminderScheduleStore::encode(reminders, savedAt));

    // load returns savedAt together with the reminders; the loop compares each field that was
    // saved.
    const std::optional<ReminderScheduleStore::Loaded> loaded = await(store.load());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->savedAt, savedAt);
    ASSERT_EQ(loaded->reminders.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        EXPECT_EQ(loaded->reminders[i].reminder.memoId, reminders[i].reminder.memoId);
        EXPECT_EQ(loaded->reminders[i].reminder.at, reminders[i].reminder.at);
        EXPECT_EQ(loaded->reminders[i].pattern, reminders[i].pattern);
        EXPECT_EQ(loaded->reminders[i].reminder.title, reminders[i].reminder.title);
        EXPECT_EQ(loaded->reminders[i].reminder.yearly, reminders[i].reminder.yearly);
    }

    // A second write keeps the key; the nonce is fresh.
    await(store.save(reminders, savedAt));
    EXPECT_EQ(keyText(), key);
    // The key and the plain form are the same as before, yet the file bytes differ, because each
    // save seals with a fresh nonce.
    EXPECT_NE(fileBytes(), sealed);
}

TEST_F(ReminderScheduleStoreTest, AnEmptyScheduleOrARemoveLeavesNoFileAndNoKey)
{
    const QDateTime at = QDateTime::currentDateTime().addDays(1);
    // Both ways of emptying the schedule are tried, and each pass first writes one reminder so
    // that a file and a key exist.
    for (const bool viaRemove : {false, true}) {
        SCOPED_TRACE(viaRemove ? "remove" : "empty save");
        await(store.save({reminder("a", 0, at, false)}));
        ASSERT_TRUE(QFile::exists(schedulePath()));
        ASSERT_TRUE(keyText().has_value());
        if (viaRemove)
            await(store.remove());
        else
            await(store.save({}));
        // Saving an empty list counts as a removal: no file, no key, and load yields nullopt.
        EXPECT_FALSE(QFile::exists(schedulePath()));
        EXPECT_FALSE(keyText().has_value());
        EXPECT_FALSE(await(store.load()).has_value());
    }
}

TEST_F(ReminderScheduleStoreTest, ADamagedFileOrALostKeyLoadsNothing)
{
    const QDateTime at = QDateTime::currentDateTime().addDays(1);
    struct Case
    {
        const char* what;
        std::function<void()> damage;
    };
    // Each case damages a freshly saved schedule in its own way, and load must then give nullopt
    // rather than throw.
    const Case cases[] = {
        {"a flipped byte",
         [&] {
             QByteArray bytes = fileBytes();
             // This flips the lowest bit of the last byte, which lies in the sealed data, so the
             // authenticated decryption fails.
             bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
             QFile file(schedulePath());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write(bytes);
         }},
        {"a cut file", [&] { QFile::resize(schedulePath(), 20); }},
        {"the key gone", [&] { await(secrets->remove(ReminderScheduleStore::keyItem)); }},
        {"another key", [&] { await(secrets->write(ReminderScheduleStore::keyItem, QByteArray(44, 'A'))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        await(store.save({reminder("a", 0, at, false)}));
        c.damage();
        EXPECT_FALSE(await(store.load()).has_value());
        // Removing after each case means the next case starts with no file and no key.
        await(store.remove());
    }
}

TEST_F(ReminderScheduleStoreTest, APlainFormThatIsNotAScheduleIsRefused)
{
    // The inputs are a JSON array instead of an object, version 2 where the valid form uses 1, a
    // reminder holding only a slot, and text that is not JSON at all; each one must throw
    // std::invalid_argument.
    for (const QByteArray& json : {QByteArray("[]"), QByteArray("{\"version\":2,\"savedAt\":0,\"reminders\":[]}"),
                                   QByteArray("{\"version\":1,\"savedAt\":0,\"reminders\":[{\"slot\":9}]}"),
                                   QByteArray("not json")}) {
        SCOPED_TRACE(json.toStdString());
        EXPECT_THROW((void)ReminderScheduleStore::decode(json), std::invalid_argument);
    }
}

} // namespace
