// BiometricService against fake fprintd and polkit services (python3-dbusmock) on the test session bus.
#include "core/crypto/biometric_service.h"
#include "support/await_result.h"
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
using quorin::test::awaitResult;

namespace {

const QString fprintName = QStringLiteral("net.reactivated.Fprint");
const QString polkitName = QStringLiteral("org.freedesktop.PolicyKit1");

QString userName() { return QString::fromLocal8Bit(getpwuid(getuid())->pw_name); }

bool waitForName(const QString& name, bool registered)
{
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value() == registered)
            return true;
        QThread::msleep(20);
    }
    return false;
}

// One python3-dbusmock service on the session bus, stopped when the object goes.
class FakeService
{
public:
    FakeService(const QString& name, const QStringList& arguments)
        : name_(name)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(quorin::test::systemPython(),
                       QStringList{"-m", "dbusmock", "--session", "-l", log_.filePath("calls")} + arguments);
        if (!waitForName(name, true))
            throw std::runtime_error("fake " + name.toStdString() + " did not start");
    }
    ~FakeService()
    {
        process_.terminate();
        process_.waitForFinished(10000);
        waitForName(name_, false);
    }
    [[nodiscard]] QByteArray calls() const
    {
        QFile file(log_.filePath("calls"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QString name_;
    QTemporaryDir log_;
    QProcess process_;
};

std::unique_ptr<FakeService> fakeFprintd(const QString& parameters)
{
    return std::make_unique<FakeService>(
        fprintName, QStringList{"--template", QStringLiteral(QUORIN_SOURCE_DIR "/tests/core/crypto/fprintd_template.py"),
                                "-p", parameters});
}

std::unique_ptr<FakeService> fakePolkit(const QStringList& allowed = {})
{
    auto service = std::make_unique<FakeService>(polkitName, QStringList{"--template", "polkitd"});
    QDBusInterface mock(polkitName, "/org/freedesktop/PolicyKit1/Authority", "org.freedesktop.DBus.Mock");
    mock.call("SetAllowed", allowed);
    return service;
}

BiometricService service(std::chrono::milliseconds timeout = std::chrono::seconds(30))
{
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
    const auto polkit = fakePolkit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto fprintd = c.parameters.isEmpty() ? nullptr : fakeFprintd(c.parameters);
        EXPECT_EQ(awaitResult(service().isAvailable()), c.expected);
    }
}

TEST(BiometricService, NotAvailableWithoutPolkit)
{
    const auto fprintd = fakeFprintd(QString(R"({"devices": [{"%1": ["left-thumb"]}]})").arg(userName()));
    EXPECT_FALSE(awaitResult(service().isAvailable()));
}

TEST(BiometricService, AuthenticateAsksPolkitForTheAppsActionWithInteraction)
{
    {
        const auto polkit = fakePolkit({BiometricService::actionId});
        EXPECT_TRUE(awaitResult(service().authenticate("Unlock the vault")));
        const QByteArray calls = polkit->calls();
        EXPECT_TRUE(calls.contains("CheckAuthorization")) << calls.toStdString();
        EXPECT_TRUE(calls.contains("org.quorin.authenticate-owner")) << calls.toStdString();
        EXPECT_TRUE(calls.contains("system-bus-name")) << calls.toStdString();
        EXPECT_TRUE(calls.contains("Unlock the vault")) << calls.toStdString();
        EXPECT_TRUE(calls.contains("1 \"quorin-")) << calls.toStdString(); // AllowUserInteraction
    }
    {
        const auto polkit = fakePolkit({"org.example.other-action"});
        EXPECT_FALSE(awaitResult(service().authenticate("Unlock the vault")));
    }
    EXPECT_FALSE(awaitResult(service().authenticate("no polkit on the bus")));
}

TEST(BiometricService, APromptThatNeverAnswersCountsAsRefused)
{
    const auto polkit = fakePolkit({BiometricService::actionId});
    QDBusInterface mock(polkitName, "/org/freedesktop/PolicyKit1/Authority", "org.freedesktop.DBus.Mock");
    mock.call("SimulateHang", true);
    EXPECT_FALSE(awaitResult(service(std::chrono::milliseconds(300)).authenticate("hang")));
}
