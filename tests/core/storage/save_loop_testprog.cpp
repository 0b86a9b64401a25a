// Saves generation after generation of a vault or an attachment until it is killed, printing
// "saved N" after each save has returned. Used by the tests that kill it in the middle of a save.
//   save_loop_testprog vault|attachment SUPPORT_DIR DOCUMENTS_DIR KEY_HEX

#include "core/crypto/secret_key.h"
#include "core/storage/app_paths.h"
#include "core/storage/attachment_store.h"
#include "core/storage/vault_store.h"
#include "support/save_generations.h"
#include "support/test_support.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 5)
        return 2;
    const QByteArray mode = argv[1];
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
