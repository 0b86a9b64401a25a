// The browser vault server over the real vault controller, for the page tests and the load test:
// a vault set up with the master password "e2e master password" in a temporary data folder
// (in-memory keychain, recording reminders), seeded through the controller's own operations, and
// the service unlocking with a key manager of its own over that folder's key file. "--records N"
// adds N more sign-ins; "--memos N" adds N memos outside the browser vault's category (each with a
// note of some 400 bytes, hashtags and one earlier edit), which the vault file holds but no list
// shows. Prints "READY <port>" once it listens, and the vault file's size on standard error. Commands on standard input, one a
// line, each answered with one line:
//   advance <seconds>   moves the session clock on                      -> ADVANCED
//   lock-app            locks the app                                    -> STATUS locked
//   unlock-app          unlocks the app with the master password         -> STATUS unlocked
//   change-password <p> changes the master password (from the current)  -> PASSWORD changed
//   count               the app's records                                -> RECORDS {"status":…,"titles":[…]}
//   quit                ends the program

#include "features/zorrel/controller_zorrel_operations.h"
#include "features/zorrel/zorrel_service.h"

#include "support/test_support.h"
#include "support/vault_controller_fakes.h"

#include "core/platform/local_zone_pin.h"
#include "core/platform/memory_secret_store.h"
#include "core/storage/app_paths.h"
#include "state/vault_controller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

using namespace quorin;

namespace {

const QString initialPassword = QStringLiteral("e2e master password");

// The steady clock plus an offset the test moves.
class SteppedClock final : public Clock
{
public:
    [[nodiscard]] Instant now() const override { return Clock::steady().now() + offset; }
    Duration offset{};
};

void reply(const QByteArray& line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString memoNote(int i)
{
    // About as long as a memo someone keeps: a few lines, hashtags, a number.
    QString note = QStringLiteral("Meeting notes %1: agenda, follow-ups and the decisions taken. ").arg(i);
    while (note.size() < 340)
        note += QStringLiteral("Call back about the invoice, send the revised plan, book the room. ");
    return note + QStringLiteral("#work #notes%1").arg(i % 40);
}

QCoro::Task<> seed(VaultController& controller, int extra, int memos)
{
    const std::optional<MemoCategory> zorrel = co_await controller.addCategory(QStringLiteral("조렐"));
    const std::optional<MemoCategory> work = co_await controller.addCategory(QStringLiteral("Work"));
    QList<PasswordEntry> entries;
    auto add = [&](const QString& title, const QString& url, const QString& user, const QString& password,
                   const QString& note, const MemoCategory& category) {
        PasswordEntryOptions options;
        options.url = url;
        options.userId = user;
        options.categoryId = category.id;
        entries.append(PasswordEntry(title, note, password, options));
    };
    add(QStringLiteral("은행 계정"), QStringLiteral("https://bank.example/login"), QStringLiteral("kim@example.com"),
        QStringLiteral("Bank-Pa55!"), QStringLiteral("주거래 은행"), *zorrel);
    add(QStringLiteral("<img src=x onerror=alert(1)>"), QStringLiteral("javascript:alert(1)"),
        QStringLiteral("mallory"), QStringLiteral("x"), QStringLiteral("<b>not bold</b>"), *zorrel);
    add(QStringLiteral("Work mail"), QStringLiteral("https://mail.example"), QStringLiteral("me"),
        QStringLiteral("work-pw"), QString(), *work);
    for (int i = 0; i < extra; ++i)
        add(QStringLiteral("Sign-in %1").arg(i), QStringLiteral("https://site%1.example/login").arg(i),
            QStringLiteral("user%1@example.com").arg(i), QStringLiteral("pw-%1").arg(i),
            QStringLiteral("note %1 #load").arg(i), *zorrel);
    for (int i = 0; i < memos; ++i) {
        PasswordEntryOptions options;
        options.categoryId = work->id;
        options.history = {EditRecord{QDateTime::currentDateTime().addDays(-30), {QStringLiteral("note")}, std::nullopt}};
        entries.append(PasswordEntry(QStringLiteral("Memo %1").arg(i), memoNote(i), QString(), options));
    }
    co_await controller.importPasswords(entries);
}

QByteArray recordsLine(const VaultController& controller)
{
    Json titles = Json::array();
    for (const PasswordEntry& entry : controller.vault().passwords)
        titles.push_back(json::toUtf8(entry.title));
    const bool unlocked = controller.status() == AppStatus::unlocked;
    const Json answer{{"status", unlocked ? "unlocked" : "locked"}, {"titles", titles}};
    return "RECORDS " + QByteArray::fromStdString(answer.dump());
}

// Commands that wait for the controller run on by themselves and answer when done.
QCoro::Task<> unlockApp(VaultController& controller, QString password)
{
    const bool opened = co_await controller.unlockWithPassword(std::move(password));
    reply(opened ? "STATUS unlocked" : "STATUS refused");
}

QCoro::Task<> changePassword(VaultController& controller, QString* password, QString next)
{
    try {
        co_await controller.changeMasterPassword(*password, next);
        *password = next;
        reply("PASSWORD changed");
    } catch (const std::exception& failure) {
        reply(QByteArray("PASSWORD failed ") + failure.what());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // As the app does at start-up: local times read from the vault file without a zone-file check each.
    LocalZonePin::pinAtStartup();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("quorin-e2e"));
    const QStringList args = app.arguments();
    const qsizetype portArg = args.indexOf(QStringLiteral("--port"));
    const quint16 port = portArg >= 0 ? args.value(portArg + 1).toUShort() : 0;
    const qsizetype recordsArg = args.indexOf(QStringLiteral("--records"));
    const int extra = recordsArg >= 0 ? args.value(recordsArg + 1).toInt() : 0;
    const qsizetype memosArg = args.indexOf(QStringLiteral("--memos"));
    const int memos = memosArg >= 0 ? args.value(memosArg + 1).toInt() : 0;

    // Everything the controller touches lives in one temporary folder, also the plaintext scratch
    // folder that bootstrap wipes.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir(folder.path()).mkdir(QStringLiteral("runtime"))
        || !QFile::setPermissions(folder.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        std::fprintf(stderr, "cannot make the data folder\n");
        return 1;
    }
    qputenv("XDG_RUNTIME_DIR", folder.filePath(QStringLiteral("runtime")).toLocal8Bit());
    AppPaths::setBaseFolders(folder.filePath(QStringLiteral("support")), folder.filePath(QStringLiteral("documents")));

    auto secrets = std::make_shared<MemorySecretStore>();
    VaultControllerServices services;
    services.secrets = secrets;
    services.reminders = std::make_shared<test::FakeReminders>(std::make_shared<QStringList>());
    services.biometric = std::make_shared<test::FakeAuthenticator>();
    services.clearPreferences = []() -> QCoro::Task<> { co_return; };
    services.exitProcess = [](int) {};
    VaultController controller(services);
    QString masterPassword = initialPassword;
    test::await(controller.bootstrap());
    test::await(controller.setupMasterPassword(masterPassword));
    test::await(seed(controller, extra, memos));
    std::fprintf(stderr, "vault file: %lld bytes, %lld records\n",
                 static_cast<long long>(QFileInfo(test::await(AppPaths::vaultFile())).size()),
                 static_cast<long long>(controller.vault().passwords.size()));

    SteppedClock clock;
    UnlockThrottle throttle(clock);
    ControllerZorrelOperations operations(controller);
    ZorrelService::Options options;
    options.port = port;
    options.clock = &clock;
    options.throttle = &throttle;
    options.unlocker = ZorrelService::keyManagerUnlocker(secrets, [] { return AppPaths::keyfile(); });
    ZorrelService service(operations, std::move(options));
    followVaultController(controller, service);
    if (!test::await(service.start())) {
        std::fprintf(stderr, "cannot bind port %u\n", port);
        return 1;
    }
    reply("READY " + QByteArray::number(service.port()));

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
                reply("ADVANCED");
            } else if (line == QStringLiteral("lock-app")) {
                controller.lock();
                reply("STATUS locked");
            } else if (line == QStringLiteral("unlock-app")) {
                unlockApp(controller, masterPassword);
            } else if (line.startsWith(QStringLiteral("change-password "))) {
                changePassword(controller, &masterPassword, line.mid(16));
            } else if (line == QStringLiteral("count")) {
                reply(recordsLine(controller));
            } else if (line == QStringLiteral("quit")) {
                QCoreApplication::quit();
            } else {
                reply("UNKNOWN " + line.toUtf8());
            }
        }
    });
    return app.exec();
}
