// SessionLockWatcher and the auto-lock's life cycle against fake logind and GNOME screen-saver
// services (python3-dbusmock templates) on the test session bus.
#include "application/app_lifecycle.h"
#include "core/platform/session_lock_watcher.h"
#include "support/dbusmock_service.h"
#include "support/test_support.h"
#include "support/wait_until.h"

#include <QDBusInterface>
#include <QDBusReply>
#include <QSignalSpy>
#include <QWindow>

#include <gtest/gtest.h>

using namespace quorin;
using quorin::test::becomes;

namespace {

const QString loginName = QStringLiteral("org.freedesktop.login1");
const QString gnomeSaverName = QStringLiteral("org.gnome.ScreenSaver");

// A python3-dbusmock template on the session bus.
class FakeService : public quorin::test::DbusMockService
{
public:
    FakeService(const QString& name, const QString& templateName)
        : DbusMockService(name, {QStringLiteral("--template"), templateName})
    {
    }
};

class SessionLock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        login = std::make_unique<FakeService>(loginName, QStringLiteral("logind"));
        QDBusInterface mock(loginName, "/org/freedesktop/login1", "org.freedesktop.DBus.Mock");
        const QDBusReply<QString> added =
            mock.call("AddSession", "c7", "seat0", 1000u, "someone", true);
        ASSERT_TRUE(added.isValid()) << added.error().message().toStdString();
        qputenv("XDG_SESSION_ID", "c7");
        watcher = std::make_unique<SessionLockWatcher>(QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        ASSERT_TRUE(becomes([&] { return watcher->sessionPath(); }, QStringLiteral("/org/freedesktop/login1/session/c7")));
    }
    void TearDown() override
    {
        watcher.reset();
        login.reset();
        qunsetenv("XDG_SESSION_ID");
    }

    static void callSession(const char* method, const QVariantList& arguments = {})
    {
        QDBusInterface session(loginName, "/org/freedesktop/login1/session/c7", "org.freedesktop.login1.Session");
        const QDBusMessage reply = session.callWithArgumentList(QDBus::Block, method, arguments);
        ASSERT_NE(reply.type(), QDBusMessage::ErrorMessage) << reply.errorMessage().toStdString();
    }

    std::unique_ptr<FakeService> login;
    std::unique_ptr<SessionLockWatcher> watcher;
};

TEST_F(SessionLock, FollowsLogindsLockSignalsAndHintAndTheScreenSaver)
{
    EXPECT_FALSE(watcher->locked());
    ASSERT_NO_FATAL_FAILURE(callSession("Lock"));
    ASSERT_TRUE(becomes([&] { return watcher->locked(); }, true));
    ASSERT_NO_FATAL_FAILURE(callSession("Unlock"));
    ASSERT_TRUE(becomes([&] { return watcher->locked(); }, false));
    ASSERT_NO_FATAL_FAILURE(callSession("SetLockedHint", {true}));
    ASSERT_TRUE(becomes([&] { return watcher->locked(); }, true));
    ASSERT_NO_FATAL_FAILURE(callSession("SetLockedHint", {false}));
    ASSERT_TRUE(becomes([&] { return watcher->locked(); }, false));

    FakeService saver(gnomeSaverName, QStringLiteral("gnome_screensaver"));
    QDBusInterface gnome(gnomeSaverName, "/org/gnome/ScreenSaver", "org.gnome.ScreenSaver");
    gnome.call("SetActive", true);
    ASSERT_TRUE(becomes([&] { return watcher->locked(); }, true));
    gnome.call("SetActive", false);
    ASSERT_TRUE(becomes([&] { return watcher->locked(); }, false));
}

// The screen's lock pauses the application although its window stays shown; the unlock resumes it.
TEST_F(SessionLock, TheScreensLockPausesTheShownWindow)
{
    QWindow window;
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(becomes([&] { return window.isExposed(); }, true));
    AppLifecycle lifecycle;
    lifecycle.watch(&window);
    lifecycle.watchSession(watcher.get());
    QSignalSpy paused(&lifecycle, &AppLifecycle::paused);
    QSignalSpy resumed(&lifecycle, &AppLifecycle::resumed);

    ASSERT_NO_FATAL_FAILURE(callSession("Lock"));
    ASSERT_TRUE(becomes([&] { return paused.count(); }, 1));
    // Minimised while the screen is locked: still the same pause.
    window.showMinimized();
    ASSERT_NO_FATAL_FAILURE(callSession("Unlock"));
    ASSERT_TRUE(becomes([&] { return watcher->locked(); }, false));
    EXPECT_EQ(resumed.count(), 0);
    window.showNormal();
    ASSERT_TRUE(becomes([&] { return resumed.count(); }, 1));
    EXPECT_EQ(paused.count(), 1);
}

} // namespace
