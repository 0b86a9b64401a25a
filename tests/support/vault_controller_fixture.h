#pragma once

// A vault controller over a temporary data folder, the in-memory keychain and recording fakes.

#include "core/crypto/crypto_service.h"
#include "core/platform/memory_secret_store.h"
#include "core/storage/app_paths.h"
#include "core/storage/attachment_store.h"
#include "core/storage/vault_store.h"
#include "state/vault_controller.h"
#include "support/test_support.h"
#include "support/vault_controller_fakes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

namespace quorin::test {

inline const QString masterPassword = QStringLiteral("correct horse battery");

class VaultControllerFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        AppPaths::setBaseFolders(dir.filePath("support"), dir.filePath("documents"));
        services.secrets = secrets;
        services.reminders = reminders;
        services.biometric = authenticator;
        services.clearPreferences = [this]() -> QCoro::Task<> {
            ++preferencesCleared;
            co_return;
        };
        services.exitProcess = [this](int code) {
            exitCodes.append(code);
            statusAtExit = controller->status();
        };
        makeController();
    }

    void TearDown() override
    {
        settleBackgroundWork();
        controller.reset();
        AppPaths::setBaseFolders(std::nullopt, std::nullopt);
    }

    /// A save a test began and did not wait for (a page that closed on its own) finishes before the
    /// controller it belongs to goes, not in the next test's event loop.
    static void settleBackgroundWork()
    {
        // Settled when a round of events started no background work: each step of a save may post
        // the next one.
        QThreadPool& pool = *QThreadPool::globalInstance();
        QDeadlineTimer deadline(5000);
        for (int idleRounds = 0; idleRounds < 2 && !deadline.hasExpired();) {
            const bool wasBusy = pool.activeThreadCount() > 0;
            pool.waitForDone(static_cast<int>(deadline.remainingTime()));
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            idleRounds = wasBusy || pool.activeThreadCount() > 0 ? 0 : idleRounds + 1;
        }
    }

    void makeController()
    {
        controller = std::make_unique<VaultController>(services);
        controller->setCloud(&cloud);
        controller->setAutoBackup(&autoBackup);
    }

    /// A fresh vault, open, with the log cleared.
    void setUpOpenVault()
    {
        await(controller->bootstrap());
        await(controller->setupMasterPassword(masterPassword, QStringLiteral("the usual")));
        ASSERT_EQ(controller->status(), AppStatus::unlocked);
        log->clear();
    }

    [[nodiscard]] SecretKey dataKey() const { return *controller->key(); }

    [[nodiscard]] QString dataFolder() const { return dir.filePath("support/quorin"); }
    [[nodiscard]] QString vaultPath() const { return dataFolder() + "/vault.enc"; }
    [[nodiscard]] QString keyfilePath() const { return dataFolder() + "/keyfile.json"; }
    [[nodiscard]] QString attachmentPath(const QString& id) const
    {
        return dataFolder() + "/attachments/" + id + ".enc";
    }

    [[nodiscard]] QByteArray fileBytes(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// The vault as the file holds it, under key.
    [[nodiscard]] Vault diskVault(const SecretKey& key)
    {
        VaultStore store(CryptoService::instance());
        return await(store.load(key));
    }

    /// Stores bytes as an attachment file the way the editors do, and gives its record.
    Attachment storeAttachment(const QByteArray& bytes, const SecretKey& key)
    {
        Attachment attachment;
        attachment.id = await(controller->attachmentStore().save(bytes, key));
        attachment.fileName = attachment.id + ".pdf";
        attachment.ext = QStringLiteral("pdf");
        attachment.sizeBytes = bytes.size();
        return attachment;
    }

    /// Every attachment the file's vault refers to decrypts under key.
    void expectEveryAttachmentDecrypts(const SecretKey& key)
    {
        const Vault vault = diskVault(key);
        AttachmentStore store(CryptoService::instance());
        for (const PasswordEntry& entry : vault.passwords) {
            for (const Attachment& attachment : entry.attachments)
                EXPECT_TRUE(await(store.load(attachment.id, key)).has_value()) << attachment.id.toStdString();
        }
        for (const ArchiveEntry& item : vault.archives) {
            for (const Attachment& attachment : item.attachments)
                EXPECT_TRUE(await(store.load(attachment.id, key)).has_value()) << attachment.id.toStdString();
        }
    }

    QTemporaryDir dir;
    EventLog log = std::make_shared<QStringList>();
    std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
    std::shared_ptr<FakeReminders> reminders = std::make_shared<FakeReminders>(log);
    std::shared_ptr<FakeAuthenticator> authenticator = std::make_shared<FakeAuthenticator>();
    FakeCloud cloud{log};
    FakeAutoBackup autoBackup{log};
    int preferencesCleared = 0;
    QList<int> exitCodes;
    std::optional<AppStatus> statusAtExit;
    VaultControllerServices services;
    std::unique_ptr<VaultController> controller;
};

} // namespace quorin::test
