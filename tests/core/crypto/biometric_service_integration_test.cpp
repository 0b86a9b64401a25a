// BiometricService against fake fprintd and polkit services (python3-dbusmock) on the test session bus.
#include "core/crypto/biometric_service.h"
#include "support/dbusmock_service.h"
#include "support/test_support.h"

#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

using quorin::BiometricService;
using quorin::test::await;

namespace {

const QString fprintName = QStringLiteral("net.reactivated.Fprint");
const QString polkitName = QStringLiteral("org.freedesktop.PolicyKit1");

// The fake fprintd lists prints per user name, so cases that should succeed embed the current
// user's name.
QString userName() { return QString::fromLocal8Bit(getpwuid(getuid())->pw_name); }

using FakeService = quorin::test::DbusMockService;

std::unique_ptr<FakeService> fakeFprintd(const QString& parameters)
{
    // Starts a dbusmock instance from the repository's fprintd template, configured by the JSON
    // parameters. It stays on the bus while the returned pointer lives.
    return std::make_unique<FakeService>(
        fprintName, QStringList{"--template", QStringLiteral(QUORIN_SOURCE_DIR "/tests/core/crypto/fprintd_template.py"),
                                "-p", parameters});
}

std::unique_ptr<FakeService> fakePolkit(const QStringList& allowed = {})
{
    // Uses dbusmock's polkitd template. SetAllowed lists the action ids it will grant.
    auto service = std::make_unique<FakeService>(polkitName, QStringList{"--template", "polkitd"});
    QDBusInterface mock(polkitName, "/org/freedesktop/PolicyKit1/Authority", "org.freedesktop.DBus.Mock");
    mock.call("SetAllowed", allowed);
    return service;
}

BiometricService service(std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
    // Both connections use the session bus, where the fakes run. The timeout bounds how long
    // authenticate waits for an answer.
    return BiometricService(QDBusConnection::sessionBus(), QDBusConnection::sessionBus(), timeout);
}

} // namespace

TEST(BiometricService, AvailableOnlyWithFingersEnrolledForThisUser)
{
    const QString me = userName();
    struct Case
    {
        const char* name;
        QString parameters; // empty: no fprintd at all
        bool expected;
    };
    const std::vector<Case> cases = {
        {"no fprintd", "", false},
        {"no reader", R"({"devices": []})", false},
        {"reader without prints", R"({"devices": [{}]})", false},
        {"prints of another user only", R"({"devices": [{"someone-else": ["left-thumb"]}]})", false},
        {"reader fails", QString(R"({"broken": true, "devices": [{"%1": ["left-thumb"]}]})").arg(me), false},
        {"prints of this user", QString(R"({"devices": [{"%1": ["right-index-finger"]}]})").arg(me), true},
        {"second reader has them", QString(R"({"devices": [{}, {"%1": ["left-thumb"]}]})").arg(me), true},
    };
    // One polkit serves every case. Each case starts its own fprintd, which goes away at the end
    // of that iteration, so cases do not see each other's readers.
    const auto polkit = fakePolkit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty parameter string means no fprintd on the bus at all.
        const auto fprintd = c.parameters.isEmpty() ? nullptr : fakeFprintd(c.parameters);
        EXPECT_EQ(await(service().isAvailable()), c.expected);
    }
}

TEST(BiometricService, NotAvailableWithoutPolkit)
{
    // Prints are enrolled for this user, but without polkit the service still reports unavailable.
    const auto fprintd = fakeFprintd(QString(R"({"devices": [{"%1": ["left-thumb"]}]})").arg(userName()));
    EXPECT_FALSE(await(service().isAvailable()));
}

TEST(BiometricService, AuthenticateAsksPolkitForTheAppsActionWithInteraction)
{
    {
        // Polkit grants the app's own action. Its call log must show CheckAuthorization with the
        // action id, a bus-name subject, the prompt text and the interaction flag.
        const auto polkit = fakePolkit({BiometricService::actionId});
        EXPECT_TRUE(await(service().authenticate("Unlock the vault")));
        const QByteArray calls = polkit->calls();
        EXPECT_TRUE(calls.contains("CheckAuthorization")) << calls.toStdString();
        EXPECT_TRUE(calls.contains("org.quorin.authenticate-owner")) << calls.toStdString();
        EXPECT_TRUE(calls.contains("system-bus-name")) << calls.toStdString();
        EXPECT_TRUE(calls.contains("Unlock the vault")) << calls.toStdString();
        EXPECT_TRUE(calls.contains("1 \"quorin-")) << calls.toStdString(); // AllowUserInteraction
    }
    {
        // Granting only another action is not enough.
        const auto polkit = fakePolkit({"org.example.other-action"});
        EXPECT_FALSE(await(service().authenticate("Unlock the vault")));
    }
    // With no polkit on the bus, authenticate resolves false instead of throwing.
    EXPECT_FALSE(await(service().authenticate("no polkit on the bus")));
}

TEST(BiometricService, APromptThatNeverAnswersCountsAsRefused)
{
    const auto polkit = fakePolkit({BiometricService::actionId});
    QDBusInterface mock(polkitName, "/org/freedesktop/PolicyKit1/Authority", "org.freedesktop.DBus.Mock");
    // Polkit never replies. The 300 ms timeout turns the silence into a refusal.
    mock.call("SimulateHang", true);
    EXPECT_FALSE(await(service(std::chrono::milliseconds(300)).authenticate("hang")));
}
