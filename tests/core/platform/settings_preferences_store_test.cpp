/*
 * Tests SettingsPreferencesStore, which keeps preferences in an INI-style file. The default file
 * lives under the XDG configuration folder. Values written by one store read back through a fresh
 * store on the same path, and typed getters give nullopt for text that doesn't parse as their
 * type. remove drops one key and clear drops the rest. A path that cannot be created makes
 * setValue throw PreferencesException, while reads still give nullopt. Each test uses its own
 * QTemporaryDir, so no file carries over from one test to the next.
 */
#include "core/platform/settings_preferences_store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using quorin::PreferencesException;
using quorin::SettingsPreferencesStore;

namespace {

// Gives empty bytes when the file can't be opened, so a missing file fails the content checks
// instead of aborting the test.
QByteArray readSettingsFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes raw bytes to imitate a hand-edited file; the ASSERT stops only this helper, and the
// caller then goes on to read whatever is there.
void writeSettingsFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

TEST(SettingsPreferencesStoreTest, TheUsersFileIsQuorinConfInTheConfigurationFolder)
{
    // Follows the XDG rule the test expects: XDG_CONFIG_HOME when set, otherwise ~/.config under
    // the home folder.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + "/.config");
    EXPECT_EQ(SettingsPreferencesStore().fileName().toStdString(),
              QDir(config).filePath("quorin/quorin.conf").toStdString());
}

TEST(SettingsPreferencesStoreTest, ValuesRoundTripUnderTheGeneralGroup)
{
    QTemporaryDir dir;
    // The "quorin" subfolder does not exist yet, so the first write has to create it.
    const QString path = dir.filePath("quorin/quorin.conf");
    {
        // The block destroys this store before the file is read, so the checks below see what it
        // left on disk.
        SettingsPreferencesStore store(path);
        store.setValue("quorin_hide_guide", true);
        store.setValue("quorin_auto_lock_min", -1);
        store.setValue("quorin_locale", QStringLiteral("ko"));
        // A comma, quotes, an '=' and a non-ASCII letter in one value check that the file's
        // quoting survives a round trip.
        store.setValue("quorin_auto_backup_folder_label", QStringLiteral("Backups, \"weekly\" = ü"));
    }
    const QByteArray text = readSettingsFile(path);
    // Keys set without a group land under [General], and bools and negative ints are stored as
    // plain text.
    EXPECT_TRUE(text.startsWith("[General]\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nquorin_hide_guide=true\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("\nquorin_auto_lock_min=-1\n")) << text.toStdString();

    SettingsPreferencesStore reopened(path);
    EXPECT_EQ(reopened.boolValue("quorin_hide_guide"), true);
    EXPECT_EQ(reopened.intValue("quorin_auto_lock_min"), -1);
    EXPECT_EQ(reopened.stringValue("quorin_locale"), QStringLiteral("ko"));
    EXPECT_EQ(reopened.stringValue("quorin_auto_backup_folder_label"), QStringLiteral("Backups, \"weekly\" = ü"));
    // A key that was never set gives nullopt, not a default value.
    EXPECT_EQ(reopened.value("quorin_memo_sort"), std::nullopt);
}

TEST(SettingsPreferencesStoreTest, HandEditedValuesOfAnotherTypeReadAsAbsent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("quorin.conf");
    // Each line is valid INI text but the wrong type for the getter used below: "1" is not taken
    // as a bool, "2x" is not an int, and 99999999999 is larger than a 32-bit int can hold. Only
    // "false" parses.
    writeSettingsFile(path, "[General]\nquorin_memo_grid=1\nquorin_memo_sort=2x\nquorin_locale=en, ko\n"
                    "quorin_auto_lock_min=99999999999\nquorin_archive_grid=false\n");
    const SettingsPreferencesStore store(path);
    EXPECT_EQ(store.boolValue("quorin_memo_grid"), std::nullopt);
    EXPECT_EQ(store.intValue("quorin_memo_sort"), std::nullopt);
    EXPECT_EQ(store.stringValue("quorin_locale"), std::nullopt); // read as a list
    EXPECT_EQ(store.intValue("quorin_auto_lock_min"), std::nullopt);
    EXPECT_EQ(store.boolValue("quorin_archive_grid"), false);
}

TEST(SettingsPreferencesStoreTest, RemoveAndClearKeepTheRestOfTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("quorin.conf");
    SettingsPreferencesStore store(path);
    store.setValue("quorin_locale", QStringLiteral("ja"));
    store.setValue("cloud_enabled", true);
    store.remove("quorin_locale");
    // Removing a key that was never written raises nothing and leaves the file as it was.
    store.remove("quorin_never_written");
    // Fresh stores on the same path check what reached the file, not what the live store holds in
    // memory.
    EXPECT_EQ(SettingsPreferencesStore(path).value("quorin_locale"), std::nullopt);
    EXPECT_EQ(SettingsPreferencesStore(path).boolValue("cloud_enabled"), true);

    // clear also drops cloud_enabled, which was written with no "quorin_" prefix.
    store.clear();
    EXPECT_EQ(SettingsPreferencesStore(path).value("cloud_enabled"), std::nullopt);
}

TEST(SettingsPreferencesStoreTest, AFileThatCannotBeWrittenFailsTheWrite)
{
    QTemporaryDir dir;
    // A plain file named "not-a-folder" sits where the store's folder must go, so no write there
    // can succeed.
    writeSettingsFile(dir.filePath("not-a-folder"), "x");
    SettingsPreferencesStore store(dir.filePath("not-a-folder/quorin.conf"));
    // Reading from the unreachable path gives nullopt instead of throwing; only the write raises.
    EXPECT_EQ(store.value("quorin_locale"), std::nullopt);
    EXPECT_THROW(store.setValue("quorin_locale", QStringLiteral("vi")), PreferencesException);
}
