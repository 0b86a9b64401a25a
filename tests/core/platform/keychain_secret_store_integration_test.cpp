// KeychainSecretStore on the Secret Service of the test session (an unlocked gnome-keyring).
#include "core/platform/keychain_secret_store.h"
#include "support/await_result.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using quorin::KeychainSecretStore;
using quorin::SecretStoreException;
using quorin::test::awaitResult;

namespace {

QString uniqueService()
{
    // A fresh random service name per test keeps items from other tests and runs apart in the
    // shared keyring.
    return QStringLiteral("quorin-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// True when any file below root holds needle.
bool anyFileContains(const QString& root, const QByteArray& needle)
{
    // Hidden and System widen the search to dotfiles and special files; files that cannot be
    // opened are skipped.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            return true;
    }
    return false;
}

} // namespace

TEST(KeychainSecretStore, WritesReadsReplacesAndDeletesItems)
{
    KeychainSecretStore store(uniqueService());
    // Before any write, a read gives nullopt, contains is false, and removing the absent key does
    // not throw.
    EXPECT_EQ(awaitResult(store.read("quorin_dek")), std::nullopt);
    EXPECT_FALSE(awaitResult(store.contains("quorin_dek")));
    EXPECT_NO_THROW(awaitResult(store.remove("quorin_dek"))); // absent is fine

    awaitResult(store.write("quorin_dek", "first"));
    // A second key with non-ASCII bytes shows that items stay separate per key and round-trip
    // unchanged.
    awaitResult(store.write("other", QByteArray("ünïcode ✓")));
    // Writing the same key again replaces its value.
    awaitResult(store.write("quorin_dek", "second"));
    EXPECT_EQ(awaitResult(store.read("quorin_dek")), QByteArray("second"));
    EXPECT_EQ(awaitResult(store.read("other")), QByteArray("ünïcode ✓"));
    EXPECT_TRUE(awaitResult(store.contains("quorin_dek")));

    awaitResult(store.remove("quorin_dek"));
    EXPECT_EQ(awaitResult(store.read("quorin_dek")), std::nullopt);
    // Removing one key leaves the other intact.
    EXPECT_EQ(awaitResult(store.read("other")), QByteArray("ünïcode ✓"));
    awaitResult(store.remove("other"));
}

TEST(KeychainSecretStore, TheSecretLivesInTheSecretServiceNotInAFile)
{
    const QString service = uniqueService();
    // Id128 text is plain hex, so the secret can be searched for as bytes in tool output and
    // files.
    const QByteArray secret = QUuid::createUuid().toByteArray(QUuid::Id128);
    KeychainSecretStore store(service);
    awaitResult(store.write("quorin_dek", secret));

    QProcess lookup;
    // Searches for items whose "server" attribute equals the service name; --all prints every
    // match with its secret.
    lookup.start("secret-tool", {"search", "--all", "server", service});
    ASSERT_TRUE(lookup.waitForFinished(30000));
    // Both output streams are searched, so the check does not depend on which one the tool writes
    // to.
    const QByteArray listed = lookup.readAllStandardOutput() + lookup.readAllStandardError();
    EXPECT_TRUE(listed.contains(secret)) << listed.toStdString();
    // Scanning the whole home folder would catch any file the store fell back to.
    EXPECT_FALSE(anyFileContains(QDir::homePath(), secret));
    awaitResult(store.remove("quorin_dek"));
}

TEST(KeychainSecretStore, WithoutAKeychainWritesFailAndNothingLandsInAFile)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray secret = QUuid::createUuid().toByteArray(QUuid::Id128);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Points the session bus at a socket path that does not exist, so no Secret Service can be
    // reached.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + home.filePath("no-bus"));
    // Home and the XDG folders are moved into the temporary folder, so any fallback file would be
    // found there by the later scan.
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(variable, home.path());
    for (const char* desktop : {"", "KDE", "GNOME"}) {
        SCOPED_TRACE(desktop);
        environment.insert("XDG_CURRENT_DESKTOP", desktop);
        QProcess writer;
        writer.setProcessEnvironment(environment);
        // The write runs in a child process, so only the child gets the altered environment; the
        // test process keeps its own bus.
        writer.start(QStringLiteral(QUORIN_TEST_PROGRAM_DIR "/keychain_write_testprog"),
                     {uniqueService(), "quorin_dek", QString::fromLatin1(secret)});
        ASSERT_TRUE(writer.waitForFinished(60000));
        EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
        // Exit code 1 means the store's write threw; on a mismatch, the child's stderr is shown.
        EXPECT_EQ(writer.exitCode(), 1) << writer.readAllStandardError().toStdString();
        EXPECT_FALSE(anyFileContains(home.path(), secret));
    }
}
