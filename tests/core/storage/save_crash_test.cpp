// Kills a process that saves in a loop at random moments: the file must always open, holding
// either the last save that returned or the one in flight.

#include "core/crypto/crypto_service.h"
#include "core/storage/app_paths.h"
#include "core/storage/attachment_store.h"
#include "core/storage/vault_store.h"
#include "support/save_generations.h"
#include "support/test_support.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gmock/gmock.h>


using namespace quorin;

namespace {

class SaveCrashTest : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override { AppPaths::setBaseFolders(base.filePath("support"), base.filePath("docs")); }
    void TearDown() override { AppPaths::setBaseFolders(std::nullopt, std::nullopt); }

    /// Runs the saver, kills it after a random delay once it has saved once; the last generation
    /// it reported as saved.
    int runAndKill(const SecretKey& key)
    {
        QProcess saver;
        saver.start(QStringLiteral(QUORIN_TEST_PROGRAM_DIR "/save_loop_testprog"),
                    {GetParam(), base.filePath("support"), base.filePath("docs"),
                     QString::fromLatin1(key.toByteArray().toHex())});
        if (!saver.waitForStarted()) {
            ADD_FAILURE() << "save_loop_testprog did not start: " << saver.errorString().toStdString();
            return 0;
        }
        QByteArray output;
        while (!output.contains("saved") && saver.state() == QProcess::Running) {
            saver.waitForReadyRead(1000);
            output += saver.readAllStandardOutput();
        }
        QThread::usleep(QRandomGenerator::global()->bounded(40000));
        // QProcess's own kill: a saver that never started has no process id, and kill(0) would end
        // this test's whole process group.
        saver.kill();
        saver.waitForFinished();
        output += saver.readAllStandardOutput();
        const QList<QByteArray> lines = output.trimmed().split('\n');
        return lines.last().startsWith("saved ") ? lines.last().mid(6).toInt() : 0;
    }

    QTemporaryDir base;
};

TEST_P(SaveCrashTest, KilledSaveLeavesOldOrNewContent)
{
    const SecretKey key = CryptoService::instance().newDataKey();
    VaultStore vaults;
    AttachmentStore attachments;
    for (int round = 0; round < 25; ++round) {
        const int saved = runAndKill(key);
        ASSERT_GE(saved, 1) << "round " << round;
        std::optional<int> found;
        if (GetParam() == std::string("vault")) {
            found = test::generationOf(test::await(vaults.load(key)));
        } else {
            const std::optional<QByteArray> bytes = test::await(attachments.load("crash-id", key));
            ASSERT_TRUE(bytes.has_value()) << "round " << round;
            found = test::generationOf(*bytes);
        }
        ASSERT_TRUE(found.has_value()) << "round " << round;
        EXPECT_THAT(*found, ::testing::AnyOf(saved, saved + 1)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SaveCrashTest, ::testing::Values("vault", "attachment"));

} // namespace
