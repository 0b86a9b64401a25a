// Saves generation after generation of a vault or an attachment until it is killed, printing
// "saved N" after each save has returned. Used by the tests that kill it in the middle of a save.
//   save_loop_testprog vault|attachment SUPPORT_DIR DOCUMENTS_DIR KEY_HEX
// The modes "autobackup" and "export" write large backup-sized files into FOLDER instead, the way
// the automatic backup (a replacing write into the folder) and "Export encrypted backup" do:
//   save_loop_testprog autobackup|export FOLDER

#include "core/crypto/secret_key.h"
#include "core/platform/directory_folder_target.h"
#include "core/storage/app_paths.h"
#include "core/storage/attachment_store.h"
#include "core/storage/durable_file.h"
#include "core/storage/vault_store.h"
#include "support/save_generations.h"
#include "support/test_support.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

/// Large enough that a write is still under way for a while: the tests stop it in the middle.
QByteArray backupBytes(int n)
{
    return QByteArray(8 * 1024 * 1024, char('a' + n % 26));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QByteArray mode = argv[1];
    if (mode == "autobackup" || mode == "export") {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        const quorin::DirectoryFolderTarget target(folder);
        for (int n = 1;; ++n) {
            if (mode == "autobackup")
                quorin::test::await(target.write(QStringLiteral("quorin-auto-20260314-090512.quorin"), backupBytes(n)));
            else
                quorin::DurableFile::write(folder + QStringLiteral("/quorin-backup-20260314-0905.quorin"), backupBytes(n));
            std::printf("saved %d\n", n);
            std::fflush(stdout);
        }
    }
    if (argc != 5)
        return 2;
    quorin::AppPaths::setBaseFolders(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const quorin::SecretKey key = quorin::SecretKey::fromBytes(QByteArray::fromHex(argv[4]));
    quorin::VaultStore vaults;
    quorin::AttachmentStore attachments;
    for (int n = 1;; ++n) {
        if (mode == "vault")
            quorin::test::await(vaults.save(quorin::test::generationVault(n), key));
        else
            quorin::test::await(
                attachments.writeEncrypted(QStringLiteral("crash-id"), quorin::test::generationBytes(n), key));
        std::printf("saved %d\n", n);
        std::fflush(stdout);
    }
}
