// Sets up the app's vault in the data folder of this environment (XDG_DATA_HOME and the session's
// keychain, as the app finds them) with the 10,000 memos of bench/memo_fixture.h, their three
// categories made first, for the benchmarks that start the real app over it.
//   seed_vault PASSWORD [COUNT]

#include "memo_fixture.h"

#include "state/vault_controller.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QHash>
#include <QTimer>

#include <cstdio>

using namespace quorin;

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: seed_vault PASSWORD [COUNT]\n");
        return 2;
    }
    const QString password = QString::fromLocal8Bit(argv[1]);
    const int count = argc > 2 ? std::atoi(argv[2]) : 10000;
    VaultController controller;
    int code = 1;
    auto run = [&]() -> QCoro::Task<> {
        try {
            co_await controller.bootstrap();
            if (controller.status() != AppStatus::needsSetup)
                throw std::runtime_error("a vault is there already");
            co_await controller.setupMasterPassword(password, QStringLiteral("benchmark"));
            QHash<QString, QString> categories;
            for (const char* name : {"cat1", "cat2", "cat3"}) {
                const std::optional<MemoCategory> made = co_await controller.addCategory(QString::fromLatin1(name));
                categories.insert(QString::fromLatin1(name), made->id);
            }
            QList<PasswordEntry> entries = bench::tenThousandMemos().mid(0, count);
            for (PasswordEntry& entry : entries) {
                if (entry.categoryId)
                    entry.categoryId = categories.value(*entry.categoryId);
            }
            co_await controller.importPasswords(std::move(entries));
            controller.lock();
            code = 0;
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "seed_vault: %s\n", failure.what());
        }
        QCoreApplication::exit(code);
    };
    QTimer::singleShot(0, [&] { run(); });
    QGuiApplication::exec();
    return code;
}
