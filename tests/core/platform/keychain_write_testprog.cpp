// Writes one keychain item through KeychainSecretStore: keychain_write_testprog SERVICE KEY VALUE.
// Exits 0 when the write succeeded, 1 with the failure on stderr otherwise.
#include "core/platform/keychain_secret_store.h"
#include "support/await_result.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4)
        return 2;
    quorin::KeychainSecretStore store(QString::fromLocal8Bit(argv[1]));
    try {
        quorin::test::awaitResult(store.write(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3])));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
