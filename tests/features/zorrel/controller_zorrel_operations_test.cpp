// The browser vault over the real vault controller (temporary data folder, in-memory keychain):
// sessions opened with the master password, and how a password change or a factory reset ends them.

#include "features/zorrel/controller_zorrel_operations.h"
#include "features/zorrel/zorrel_api.h"
#include "features/zorrel/zorrel_service.h"

#include "support/vault_controller_fixture.h"
#include "support/http_test_client.h"

#include <QPromise>

#include <functional>
#include <string_view>
#include <vector>

using namespace quorin;
using namespace quorin::test;

namespace {

class ControllerZorrelOperationsTest : public VaultControllerFixture
{
protected:
    void SetUp() override
    {
        VaultControllerFixture::SetUp();
        // The open vault must exist first, because the operations object is built over *controller
        // and the service over the operations.
        setUpOpenVault();
        operations = std::make_unique<ControllerZorrelOperations>(*controller);
        ZorrelService::Options options;
        // Port 0 lets the system pick a free port, which the tests read back through
        // service->port().
        options.port = 0;
        // Session expiry and unlock throttling both run on this manual clock, so a test moves time
        // with clock.advance instead of waiting.
        options.clock = &clock;
        options.throttle = &throttle;
        // The lambda hands back AppPaths::keyfile() each time the unlocker needs it, rather than a
        // path fixed at set-up.
        options.unlocker = ZorrelService::keyManagerUnlocker(secrets, [] { return AppPaths::keyfile(); });
        service = std::make_unique<ZorrelService>(*operations, std::move(options));
        // The tests below rely on controller events (lock, password change, factory reset)
        // reaching the service's sessions.
        followVaultController(*controller, *service);
        // Every test starts with a listening server; a failed start stops the test here.
        ASSERT_TRUE(await(service->start()));
    }

    void TearDown() override
    {
        // Teardown runs in reverse order of construction: the service holds *operations, which
        // holds *controller, and the fixture tears the controller down last.
        service.reset();
        operations.reset();
        VaultControllerFixture::TearDown();
    }

    HttpAnswer call(const QByteArray& method, const QByteArray& path, const std::optional<QByteArray>& session,
                    const std::optional<QByteArray>& body = std::nullopt)
    {
        // Every request carries the service token; the session header is added only when one is
        // given, so an unlock call goes without it.
        QList<QPair<QByteArray, QByteArray>> headers{{"x-zorrel-token", service->token()->toLatin1()}};
        if (session)
            headers.append({"x-zorrel-session", *session});
        const auto answer = exchange(service->port(), buildRequest(method, path, service->port(), headers, body));
        // EXPECT rather than ASSERT, since gtest's ASSERT needs a void function; a failed exchange
        // yields a default HttpAnswer, whose status then fails the caller's own check.
        EXPECT_TRUE(answer) << method.constData() << ' ' << path.constData();
        return answer.value_or(HttpAnswer{});
    }

    /// A session opened with password; none when refused.
    std::optional<QByteArray> openSession(const QString& password)
    {
        const Json body{{"password", password.toStdString()}};
        const HttpAnswer answer = call("POST", "/api/unlock", std::nullopt, QByteArray::fromStdString(body.dump()));
        // Any status other than 200 counts as refused, so a test can check that an old password no
        // longer opens a session.
        if (answer.status != 200)
            return std::nullopt;
        // The session id is the "session" string in the JSON answer, returned as raw bytes for the
        // session header.
        return QByteArray::fromStdString(Json::parse(answer.body.toStdString()).at("session").get<std::string>());
    }

    ManualClock clock;
    // The throttle is built from clock, which works only because clock is declared first and
    // members are initialized in declaration order.
    UnlockThrottle throttle{clock};
    std::unique_ptr<ControllerZorrelOperations> operations;
    std::unique_ptr<ZorrelService> service;
};

TEST_F(ControllerZorrelOperationsTest, SessionsWorkOnTheVaultWhetherTheAppIsUnlockedOrLocked)
{
    // The session is opened while the app is unlocked, and the same session is used after the app
    // locks below.
    const std::optional<QByteArray> session = openSession(masterPassword);
    ASSERT_TRUE(session);
    const QByteArray created =
        R"({"title":"Bank","url":"https://bank.example","userId":"kim","password":"pw-1","note":""})";
    ASSERT_EQ(call("POST", "/api/entries", session, created).status, 200);
    EXPECT_EQ(controller->memosForList().size(), 1); // the open vault, at once

    controller->lock();
    // With the app locked, the session still lists the entry written through the open vault.
    const HttpAnswer listed = call("GET", "/api/entries", session);
    ASSERT_EQ(listed.status, 200);
    EXPECT_EQ(Json::parse(listed.body.toStdString()).at("entries").size(), 1u);
    const QByteArray second =
        R"({"title":"Mail","url":"https://mail.example","userId":"me","password":"pw-2","note":""})";
    ASSERT_EQ(call("POST", "/api/entries", session, second).status, 200);

    ASSERT_TRUE(await(controller->unlockWithPassword(masterPassword)));
    EXPECT_EQ(controller->memosForList().size(), 2); // written to the file while locked
}

TEST_F(ControllerZorrelOperationsTest, APasswordChangeOrAFactoryResetEndsEverySession)
{
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "app locked" : "app unlocked");
        if (locked)
            controller->lock();
        const std::optional<QByteArray> session = openSession(masterPassword);
        ASSERT_TRUE(session);
        ASSERT_EQ(call("POST", "/api/keepalive", session).status, 200);

        // The password changes while the session is live; its id is used again below.
        await(controller->changeMasterPassword(masterPassword, QStringLiteral("a new master password")));

        const HttpAnswer answer = call("GET", "/api/entries", session);
        EXPECT_EQ(answer.status, 401);
        EXPECT_EQ(answer.body, R"({"error":"locked"})");
        // The old password no longer opens a session, and the new one does.
        EXPECT_FALSE(openSession(masterPassword));
        const std::optional<QByteArray> renewed = openSession(QStringLiteral("a new master password"));
        ASSERT_TRUE(renewed);
        EXPECT_EQ(call("GET", "/api/entries", renewed).status, 200);
        // The password is changed back so that the next pass and the rest of the test can open
        // sessions with masterPassword.
        await(controller->changeMasterPassword(QStringLiteral("a new master password"), masterPassword));
    }

    // A failed change replaces nothing: the session stays.
    const std::optional<QByteArray> session = openSession(masterPassword);
    ASSERT_TRUE(session);
    // The current password given is wrong, so the change throws and the session still answers 200.
    EXPECT_ANY_THROW(await(controller->changeMasterPassword(QStringLiteral("not it"), QStringLiteral("x"))));
    EXPECT_EQ(call("GET", "/api/entries", session).status, 200);

    const FactoryResetReport report = await(controller->factoryReset());
    EXPECT_TRUE(report.complete());
    const HttpAnswer answer = call("GET", "/api/entries", session);
    EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(answer.body, R"({"error":"locked"})");
    EXPECT_TRUE(service->isRunning()); // the server itself runs on
    EXPECT_FALSE(openSession(masterPassword)); // no key file any more
}

// ---- the list answer kept between requests

TEST_F(ControllerZorrelOperationsTest, AKeptListGoesWithItsSessionAndAtEveryLock)
{
    using Event = std::function<void(const QByteArray& session)>;
    // Each event is named for SCOPED_TRACE and takes the session id; only "the session locks" uses
    // it.
    const std::vector<std::pair<const char*, Event>> events{
        {"the app locks", [this](const QByteArray&) { controller->lock(); }},
        {"the session locks", [this](const QByteArray& session) { call("POST", "/api/lock", session); }},
        {"the session expires",
         [this](const QByteArray&) {
             // The clock moves 301 seconds ahead before the sweep; the test expects the session
             // and its kept list to be gone after it.
             clock.advance(std::chrono::seconds(301));
             service->sessions().sweepExpired();
         }},
        {"the server stops",
         [this](const QByteArray&) {
             // The server restarts; the kept list must not outlive the stop.
             await(service->stop());
             ASSERT_TRUE(await(service->start()));
         }},
        {"the master password changes",
         [this](const QByteArray&) {
             // The password changes and changes back, so the next passes can still open sessions
             // with masterPassword.
             await(controller->changeMasterPassword(masterPassword, QStringLiteral("a new master password")));
             await(controller->changeMasterPassword(QStringLiteral("a new master password"), masterPassword));
         }},
        {"a factory reset", [this](const QByteArray&) { EXPECT_TRUE(await(controller->factoryReset()).complete()); }},
    };
    const QByteArray created =
        R"({"title":"Bank","url":"https://bank.example","userId":"kim","password":"pw-1","note":""})";
    for (const auto& [name, event] : events) {
        SCOPED_TRACE(name);
        for (const bool locked : {false, true}) {
            SCOPED_TRACE(locked ? "app locked" : "app unlocked");
            // An earlier event may have left the app locked, so the unlocked pass unlocks it again
            // first.
            if (locked) {
                controller->lock();
            } else if (controller->status() != AppStatus::unlocked) {
                ASSERT_TRUE(await(controller->unlockWithPassword(masterPassword)));
            }
            const std::optional<QByteArray> session = openSession(masterPassword);
            ASSERT_TRUE(session);
            // A create followed by a list leaves a kept answer in the session, checked before the
            // event runs.
            ASSERT_EQ(call("POST", "/api/entries", session, created).status, 200);
            ASSERT_EQ(call("GET", "/api/entries", session).status, 200);
            ASSERT_TRUE(service->sessions().keptList(QString::fromLatin1(*session)));

            event(*session);

            EXPECT_FALSE(service->sessions().keptList(QString::fromLatin1(*session)));
            // This leaves only the inner loop; "a factory reset" is the last event, so the outer
            // loop ends too.
            if (std::string_view(name) == "a factory reset")
                break; // no key file is left to open a session with
        }
    }
}

TEST_F(ControllerZorrelOperationsTest, AnExpiredSessionKeepsNoList)
{
    const std::optional<QByteArray> session = openSession(masterPassword);
    ASSERT_TRUE(session);
    const QString id = QString::fromLatin1(*session);
    clock.advance(std::chrono::seconds(301));
    // The list is kept after the clock has passed the session's time, and the session gives
    // nothing back for it.
    service->sessions().keepList(id, ZorrelKeptList{ZorrelListVersion{}, QByteArray("{}")});
    EXPECT_FALSE(service->sessions().keptList(id));
}

// ZorrelApi is driven directly, without HTTP; the fixture's kept member plays one session's slot
// across every list() call.
class ZorrelListCacheTest : public VaultControllerFixture
{
protected:
    void SetUp() override
    {
        VaultControllerFixture::SetUp();
        setUpOpenVault();
        // The listing key is the open vault's data key, taken once at set-up.
        key.emplace(dataKey());
        operations = std::make_unique<ControllerZorrelOperations>(*controller);
        api = std::make_unique<ZorrelApi>(*operations, noUnlocker());
        // Two categories, two sign-ins in the category zorrel and one archive give every change
        // below something to act on.
        zorrel = *await(controller->addCategory(QStringLiteral("조렐")));
        other = *await(controller->addCategory(QStringLiteral("Other")));
        await(controller->upsertPassword(signIn("first")));
        await(controller->upsertPassword(signIn("second")));
        archive.emplace(QStringLiteral("receipt"), QString(), std::nullopt, QList<Attachment>());
        await(controller->upsertArchive(*archive));
    }

    void TearDown() override
    {
        // The api holds *operations, so it goes first.
        api.reset();
        operations.reset();
        VaultControllerFixture::TearDown();
    }

    static ZorrelApi::Unlocker noUnlocker()
    {
        // These tests never unlock through the API, so this unlocker throws if it is called at
        // all.
        return [](QString) -> QCoro::Task<SecretKey> { throw std::runtime_error("not used"); };
    }

    PasswordEntry signIn(const QString& title)
    {
        // Sign-ins differ only by title; all share the user, URL, password and the category
        // zorrel.
        return PasswordEntry(title, QString(), QStringLiteral("pw"),
                             PasswordEntryOptions{.userId = "me", .url = "https://example.org", .categoryId = zorrel.id});
    }

    /// One session's place for its kept answer.
    ZorrelListSlot slot()
    {
        // kept gives a pointer into the fixture's optional, or nullptr while it is empty; keep
        // overwrites it, so each list() reads and refills the same slot.
        return {.kept = [this] { return kept ? &*kept : nullptr; },
                .keep = [this](ZorrelKeptList list) { kept = std::move(list); }};
    }

    /// The list as the session keeping its answer in kept gets it.
    QCoro::Task<QByteArray> list() { return api->listEntries(*key, slot()); }

    /// The list as an API that keeps nothing answers it now.
    QByteArray freshList()
    {
        // A new ZorrelApi gets no slot, so its answer is built from the vault as it is now and
        // serves as the reference for the kept one.
        ZorrelApi fresh(*operations, noUnlocker());
        return await(fresh.listEntries(*key));
    }

    static QStringList titles(const QByteArray& body)
    {
        QStringList listed;
        const Json answer = Json::parse(body.toStdString());
        for (const Json& entry : answer.at("entries"))
            listed.append(QString::fromStdString(entry.at("title").get<std::string>()));
        // The titles are sorted, so comparisons ignore the order of entries.
        listed.sort();
        return listed;
    }

    // This needs an unlocked vault holding at least one password, since it reads the first element
    // of the list.
    [[nodiscard]] QString firstListedId() const { return controller->vault().passwords.first().id; }

    std::optional<SecretKey> key;
    std::unique_ptr<ControllerZorrelOperations> operations;
    std::unique_ptr<ZorrelApi> api;
    std::optional<ZorrelKeptList> kept;
    MemoCategory zorrel{QString()};
    MemoCategory other{QString()};
    std::optional<ArchiveEntry> archive;
    // Filled by the change test before its loop, with "backup pw".
    QByteArray backup;
};

TEST_F(ZorrelListCacheTest, EveryKindOfChangeGivesTheNextListAfresh)
{
    using Change = std::function<void()>;
    const std::vector<std::pair<const char*, Change>> changes{
        {"upsertPassword: new", [this] { await(controller->upsertPassword(signIn("third"))); }},
        {"upsertPassword: edit",
         [this] {
             const PasswordEntry stored = *controller->passwordById(firstListedId());
             await(controller->upsertPassword(stored.copyWith({.title = QString("edited")})));
         }},
        {"deletePassword", [this] { await(controller->deletePassword(firstListedId())); }},
        {"importPasswords",
         [this] { await(controller->importPasswords({signIn("imported")})); }},
        {"upsertArchive",
         [this] {
             await(controller->upsertArchive(archive->copyWith("renamed", QString(), archive->attachments)));
         }},
        {"deleteArchive", [this] { await(controller->deleteArchive(archive->id)); }},
        {"addCategory", [this] { EXPECT_TRUE(await(controller->addCategory("Another"))); }},
        {"renameCategory", [this] { EXPECT_TRUE(await(controller->renameCategory(zorrel.id, "Plain"))); }},
        {"deleteCategory", [this] { await(controller->deleteCategory(zorrel.id)); }},
        {"savePasswordRule",
         [this] {
             PasswordRule rule;
             rule.minLength = 12;
             await(controller->savePasswordRule(rule));
         }},
        {"restoreBackup",
         [this] {
             // The backup holds a sign-in that the open vault has lost since.
             await(controller->restoreBackup(backup, "backup pw"));
         }},
        {"lock and unlock",
         [this] {
             controller->lock();
             EXPECT_TRUE(await(controller->unlockWithPassword(masterPassword)));
         }},
        {"zorrelCreate", [this] { await(operations->zorrelCreate(*key, signIn("from the page"))); }},
        {"zorrelUpdate",
         [this] {
             ZorrelVaultOperations::EntryChange change = [](const PasswordEntry& e) {
                 return e.copyWith({.note = QString("noted")});
             };
             EXPECT_TRUE(await(operations->zorrelUpdate(*key, firstListedId(), change)));
         }},
        {"zorrelDelete", [this] { EXPECT_TRUE(await(operations->zorrelDelete(*key, firstListedId()))); }},
    };
    // The backup is taken before any change, so it holds the fixture's sign-ins.
    backup = await(controller->exportBackup("backup pw"));
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Deleting a sign-in first means restoring the backup brings one back, so the list really
        // changes.
        if (std::string_view(name) == "restoreBackup")
            await(controller->deletePassword(firstListedId()));
        // Listing once fills the slot; the check against a fresh list and the saved version are
        // the baseline for this change.
        const QByteArray before = await(list());
        ASSERT_EQ(before, freshList());
        ASSERT_TRUE(kept);
        const ZorrelListVersion version = kept->version;

        change();

        // After the change the list matches a fresh one and the version differs, so the old kept
        // answer was not served.
        EXPECT_EQ(await(list()), freshList());
        EXPECT_NE(kept->version, version);
    }
}

TEST_F(ZorrelListCacheTest, TheKeptAnswerServesOnlyTheOpenVaultsOwnKey)
{
    const QByteArray listed = await(list());
    // More than 100 bytes shows the answer carries the fixture's entries, not an empty list.
    ASSERT_GT(listed.size(), 100);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(await(list()), listed); // the kept text, again and again
    // While unlocked under the data key, another key is refused rather than served.
    const SecretKey other = SecretKey::fromBytes(QByteArray(32, '\x5a'));
    // The call throws instead of serving the kept answer to a key other than the data key.
    EXPECT_ANY_THROW(await(api->listEntries(other, slot())));

    // Locked: the file is read, and gives what the open vault gave.
    controller->lock();
    EXPECT_EQ(await(list()), listed);
    ASSERT_TRUE(kept);
    // The kept answer was rebuilt while locked, and its version says it came from the vault file.
    EXPECT_EQ(kept->version.source, ZorrelListVersion::Source::vaultFile);
}

TEST_F(ZorrelListCacheTest, AListQueuedAfterAChangeSeesTheChange)
{
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "app locked" : "app unlocked");
        if (locked)
            controller->lock();
        const QStringList before = titles(await(list())); // kept from here on

        // The chain is held up, so that everything below is queued before any of it runs.
        QPromise<void> gate;
        gate.start();
        // This task waits on the gate's future, so the two lists and the create below all queue
        // behind it before any of them runs.
        auto held = controller->synchronized([future = gate.future()]() -> QCoro::Task<> { co_await future; });
        auto first = list();
        const PasswordEntry created = signIn(locked ? "made while locked" : "made while unlocked");
        auto create = operations->zorrelCreate(*key, created);
        auto second = list();
        // Finishing the gate releases the chain; the queued tasks then run in the order they were
        // queued.
        gate.finish();
        await(std::move(held));

        // The first list was queued before the create, so it shows the titles from before.
        EXPECT_EQ(titles(await(std::move(first))), before);
        await(std::move(create));
        // The second list, queued after the create, must include the new title even though a list
        // answer was already kept.
        EXPECT_TRUE(titles(await(std::move(second))).contains(created.title));
    }
}

} // namespace
