// The browser vault server over an in-memory vault, for the page tests. The master password is
// the one the key file was set up with ("e2e master password"); the data key comes from a real key
// manager. Prints "READY <port>" once it listens. Commands on standard input: "advance <seconds>"
// moves the session clock on, "quit" ends the program.

#include "features/zorrel/zorrel_service.h"

#include "support/await_result.h"
#include "support/in_memory_zorrel_vault.h"

#include "core/crypto/crypto_service.h"
#include "core/crypto/key_manager.h"
#include "core/platform/memory_secret_store.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

using namespace quorin;

namespace {

// The steady clock plus an offset the test moves.
class SteppedClock final : public Clock
{
public:
    [[nodiscard]] Instant now() const override { return Clock::steady().now() + offset; }
    Duration offset{};
};

void seed(test::InMemoryZorrelVault& vault)
{
    vault.vault.categories.append(MemoCategory(QStringLiteral("조렐")));
    vault.vault.categories.append(MemoCategory(QStringLiteral("Work")));
    auto add = [&](const char* title, const char* url, const char* user, const char* password,
                   const char* note, int category) {
        PasswordEntryOptions options;
        options.url = QString::fromUtf8(url);
        options.userId = QString::fromUtf8(user);
        options.categoryId = vault.vault.categories[category].id;
        vault.vault.passwords.append(PasswordEntry(QString::fromUtf8(title), QString::fromUtf8(note),
                                                   QString::fromUtf8(password), options));
    };
    add("은행 계정", "https://bank.example/login", "kim@example.com", "Bank-Pa55!", "주거래 은행", 0);
    add("<img src=x onerror=alert(1)>", "javascript:alert(1)", "mallory", "x", "<b>not bold</b>", 0);
    add("Work mail", "https://mail.example", "me", "work-pw", "", 1);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("quorin-e2e"));
    const QStringList args = app.arguments();
    const qsizetype portArg = args.indexOf(QStringLiteral("--port"));
    const quint16 port = portArg >= 0 ? args.value(portArg + 1).toUShort() : 0;

    QTemporaryDir folder;
    const QString keyfile = folder.filePath(QStringLiteral("keyfile.json"));
    auto store = std::make_shared<MemorySecretStore>();
    KeyManager keyManager(CryptoService::instance(), store, keyfile);
    const SecretKey dataKey =
        test::awaitResult(keyManager.initialize(QStringLiteral("e2e master password")));

    test::InMemoryZorrelVault vault(dataKey);
    seed(vault);
    SteppedClock clock;
    UnlockThrottle throttle(clock);

    ZorrelService::Options options;
    options.port = port;
    options.clock = &clock;
    options.throttle = &throttle;
    options.unlocker = ZorrelService::keyManagerUnlocker(store, [keyfile] {
        return [](QString path) -> QCoro::Task<QString> { co_return path; }(keyfile);
    });
    ZorrelService service(vault, std::move(options));
    if (!test::awaitResult(service.start())) {
        std::fprintf(stderr, "cannot bind port %u\n", port);
        return 1;
    }
    std::printf("READY %u\n", service.port());
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const QString line = QString::fromStdString(pending.substr(0, end)).trimmed();
            if (line.startsWith(QStringLiteral("advance "))) {
                clock.offset += std::chrono::seconds(line.mid(8).toLongLong());
                std::printf("ADVANCED\n");
                std::fflush(stdout);
            } else if (line == QStringLiteral("quit")) {
                QCoreApplication::quit();
            }
        }
    });
    return app.exec();
}
