// The browser vault's tiles over the real server on 127.0.0.1: the switch starts and stops it, its
// address is shown while it runs, and a port another program holds is told.

#include "sections_harness.h"

#include "features/settings/sections/zorrel_section_state.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace quorin;
using namespace quorin::test;

namespace {

/// Whether something answers on the port.
bool listening(quint16 port)
{
    // Connects to the port on the loopback address; a refused connection, or none within two
    // seconds, counts as nothing listening.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(2000);
}

// Each test gets a fresh harness (an unlocked vault, the browser vault's service and a QML engine)
// with a window holding only the browser-vault section, then looks up that section's state object
// by its object name.
class ZorrelSectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // load returns null when the QML fails to build, and the assertion stops the test before
        // any lookup runs on nothing.
        ASSERT_TRUE(app.load("ZorrelSection"));
        section = app.find<ZorrelSectionState>(QStringLiteral("zorrelSectionState"));
        ASSERT_NE(section, nullptr);
    }

    SectionsHarness app;
    ZorrelSectionState* section = nullptr;
};

TEST_F(ZorrelSectionTest, TheSwitchStartsAndStopsTheServerAndShowsItsAddress)
{
    EXPECT_EQ(app.text(QStringLiteral("zorrelSwitchTileSubtitle")),
              QStringLiteral("Off — data stays on this device only; nothing is sent to any server"));
    EXPECT_FALSE(app.shown(QStringLiteral("zorrelOpenTile")));

    app.click(QStringLiteral("zorrelSwitchTileSwitch"));
    // The switch starts the server asynchronously, so the test polls instead of checking right
    // after the click.
    ASSERT_TRUE(becomes([&] { return app.zorrel->isRunning(); }, true));
    const quint16 port = app.zorrel->port();
    EXPECT_TRUE(listening(port));
    EXPECT_TRUE(app.find(QStringLiteral("zorrelSwitchTileSwitch"))->property("checked").toBool());
    EXPECT_EQ(app.text(QStringLiteral("zorrelSwitchTileSubtitle")),
              QStringLiteral("Running — open site shortcuts and copy IDs/passwords in your browser"));
    ASSERT_TRUE(app.shown(QStringLiteral("zorrelOpenTile")));
    const QString address = QStringLiteral("http://127.0.0.1:%1/zorrel").arg(port);
    EXPECT_EQ(app.text(QStringLiteral("zorrelOpenTileSubtitle")), address);

    app.click(QStringLiteral("zorrelOpenTile"));
    EXPECT_EQ(app.opener.opened, QList<QUrl>{QUrl(address)});
    // With the opener reporting failure, the same tile must show a snack bar instead of failing
    // silently.
    app.opener.opens = false;
    app.click(QStringLiteral("zorrelOpenTile"));
    EXPECT_EQ(SectionsHarness::toast(), QStringLiteral("Couldn't open the browser"));

    app.click(QStringLiteral("zorrelSwitchTileSwitch"));
    ASSERT_TRUE(becomes([&] { return app.zorrel->isRunning(); }, false));
    // The port must refuse connections once stopped, so the socket itself was closed.
    EXPECT_FALSE(listening(port));
    EXPECT_FALSE(app.shown(QStringLiteral("zorrelOpenTile")));
    // Locking the vault was never asked for.
    EXPECT_EQ(app.vault->status(), AppStatus::unlocked);
}

TEST_F(ZorrelSectionTest, APortAnotherProgramHoldsIsToldAndTheSwitchStaysOff)
{
    // Port 0 lets the system assign a free port, which this listener holds until the test ends.
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    // A second service set to the held port, reached by a standalone section state through its own
    // registry, so the window's section and the harness's service stay untouched.
    ControllerZorrelOperations operations(*app.vault);
    ZorrelService::Options options;
    options.port = other.serverPort();
    options.preferences = app.preferences;
    ZorrelService busy(operations, options);
    ScreenServices registry;
    registry.set<ZorrelService>(&busy);
    ZorrelSectionState fresh;
    fresh.useServices(registry);

    // The flow is awaited directly, so its toast and state can be checked once it has finished.
    await(fresh.toggleFlow(true));
    EXPECT_FALSE(busy.isRunning());
    EXPECT_FALSE(fresh.running());
    EXPECT_EQ(SectionsHarness::toast(),
              QStringLiteral("Port %1 is unavailable. Another program may be using it.").arg(other.serverPort()));
    fresh.leave();
}

TEST_F(ZorrelSectionTest, StartWithTheAppIsStoredWithoutStartingTheServer)
{
    EXPECT_FALSE(app.find(QStringLiteral("zorrelAutoStartTileSwitch"))->property("checked").toBool());
    app.click(QStringLiteral("zorrelAutoStartTileSwitch"));
    // The switch writes through the prefs controller asynchronously, so the test polls for the
    // stored value.
    ASSERT_TRUE(becomes([&] { return app.state->prefs()->zorrelAutoStart(); }, true));
    EXPECT_TRUE(app.find(QStringLiteral("zorrelAutoStartTileSwitch"))->property("checked").toBool());
    // The service reads the same preferences store the harness shares, so the flag shows on both
    // sides.
    EXPECT_TRUE(app.zorrel->storedAutoStart());
    EXPECT_FALSE(app.zorrel->isRunning());

    // Tapping the row flips it too.
    app.click(QStringLiteral("zorrelAutoStartTile"));
    ASSERT_TRUE(becomes([&] { return app.state->prefs()->zorrelAutoStart(); }, false));
    EXPECT_FALSE(app.zorrel->storedAutoStart());

    // Preferences that cannot be written are told.
    app.preferences->setFailWrites(true);
    // With writes failing, the flow must report it and leave the stored flag off.
    await(section->setAutoStartFlow(true));
    EXPECT_EQ(SectionsHarness::toast(), QStringLiteral("Couldn't save the setting"));
    EXPECT_FALSE(app.zorrel->storedAutoStart());
}

} // namespace
