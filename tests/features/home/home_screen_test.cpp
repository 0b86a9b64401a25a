/*
 * Offscreen tests of the home screen over an app harness opened in the unlocked status: which
 * navigation the window width brings, the per-tab guide bubbles with their NEW badge, and which
 * tab an unlock lands on. Each test asks the fixture for a harness of a given size and reads items
 * by object name through find, shown and text. Locking and unlocking go through the fixture's
 * controller and unlock, and settle is called after each before anything is checked.
 */
#include "support/app_harness.h"

#include "state/prefs_controller.h"

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

constexpr AppStatus unlockedStatus = AppStatus::unlocked;

// One row of the width table: the window width, whether the bottom bar or the rail should show,
// and for a rail its width and the lock button's label.
struct LayoutCase
{
    int width;
    bool bottomBar;
    bool rail;
    int railWidth;
    // Read only when rail is true; an empty string means the rail's lock button shows no text at
    // that width.
    QString lockLabel;
};

class HomeLayouts : public AppFixture, public ::testing::WithParamInterface<LayoutCase>
{
};

class HomeScreen : public AppFixture
{
};

TEST_P(HomeLayouts, WidthChoosesBarOrRail)
{
    const LayoutCase& c = GetParam();
    AppHarness& app = show(unlockedStatus, QSize(c.width, 700));
    QQuickItem* home = app.find(QStringLiteral("homeScreen"));
    ASSERT_NE(home, nullptr);
    // The screen must fill the width asked for, or the breakpoint cases below would be measuring
    // some other width.
    ASSERT_EQ(qRound(home->width()), c.width);
    EXPECT_EQ(app.shown(QStringLiteral("navigationBar")), c.bottomBar);
    EXPECT_EQ(app.shown(QStringLiteral("rail")), c.rail);
    if (c.rail) {
        EXPECT_EQ(qRound(app.find(QStringLiteral("rail"))->width()), c.railWidth);
        EXPECT_EQ(app.text(QStringLiteral("lockButton")), c.lockLabel);
        // Whatever the rail's width, the lock button stays at least 44 pixels tall.
        EXPECT_GE(app.find(QStringLiteral("lockButton"))->height(), 44);
    }
}

// The cases sit on both sides of each breakpoint: 599 gives the bar, 600 the 104-pixel rail, 1099
// still the narrow rail, and 1100 the 212-pixel rail with a "Lock" label. The name generator turns
// each width into a test name such as Width599.
INSTANTIATE_TEST_SUITE_P(Widths, HomeLayouts,
                         ::testing::Values(LayoutCase{599, true, false, 0, {}},
                                           LayoutCase{600, false, true, 104, QString()},
                                           LayoutCase{1099, false, true, 104, QString()},
                                           LayoutCase{1100, false, true, 212, QStringLiteral("Lock")}),
                         [](const auto& info) { return "Width" + std::to_string(info.param.width); });

// Gives an empty string while the bubble is hidden, so comparing with an empty string checks that
// no bubble shows.
QString bubbleText(const AppHarness& app)
{
    return app.shown(QStringLiteral("guideBubble")) ? app.text(QStringLiteral("guideText")) : QString();
}

void chooseTab(const AppHarness& app, int index)
{
    app.click(QStringLiteral("navigationBarItem") + QString::number(index));
    // Lets the tab switch take effect before the caller reads the bubble.
    QCoreApplication::processEvents();
}

TEST_F(HomeScreen, GuideBubblesPerTabUntilClosedAndBackAfterTheNextUnlock)
{
    AppHarness& app = show(unlockedStatus, QSize(420, 800));
    EXPECT_TRUE(bubbleText(app).startsWith(QStringLiteral("Stores your site IDs")));
    // At 420 wide the bottom bar shows, and its item 2 carries the NEW badge.
    EXPECT_EQ(app.find(QStringLiteral("navigationBarItem2"))->findChild<QQuickItem*>(QStringLiteral("badgeLabel"))
                  ->property("text").toString(), QStringLiteral("NEW"));

    app.click(QStringLiteral("guideClose"));
    EXPECT_EQ(bubbleText(app), QString());
    chooseTab(app, 1);
    EXPECT_EQ(bubbleText(app), QStringLiteral("Saves birthdays, anniversaries, and due dates."));
    chooseTab(app, 2);
    EXPECT_TRUE(bubbleText(app).startsWith(QStringLiteral("Keeps sign-up confirmation")));
    chooseTab(app, 3);
    EXPECT_EQ(bubbleText(app), QString()); // never on Settings
    EXPECT_TRUE(app.shown(QStringLiteral("settingsTab")));
    chooseTab(app, 0);
    EXPECT_EQ(bubbleText(app), QString()); // closed for this showing

    // Locking and unlocking again brings back the first tab and its bubble, although it was closed
    // before.
    controller->lock();
    app.settle();
    unlock();
    app.settle();
    EXPECT_EQ(app.find(QStringLiteral("homeScreen"))->property("currentTab").toInt(), 0);
    EXPECT_TRUE(bubbleText(app).startsWith(QStringLiteral("Stores your site IDs")));
}

TEST_F(HomeScreen, EveryUnlockStartsOnNotes)
{
    AppHarness& app = show(unlockedStatus, QSize(800, 700));
    // At 800 wide the rail shows, so tabs are chosen through rail items.
    app.click(QStringLiteral("railItem2"));
    EXPECT_TRUE(app.shown(QStringLiteral("archiveTab")));
    controller->lock();
    app.settle();
    unlock();
    app.settle();
    EXPECT_TRUE(app.shown(QStringLiteral("notesTab")));
    EXPECT_FALSE(app.shown(QStringLiteral("archiveTab")));
}

TEST_F(HomeScreen, HiddenGuidesShowNoBadgeAndNoBubble)
{
    reach(unlockedStatus);
    for (const int width : {420, 1200}) {
        // The state is reached once before the loop; each pass shows it as it stands at a new
        // width, 420 for the bar and 1200 for the rail.
        AppHarness& app = showAsItIs(QSize(width, 700));
        app.state->prefs()->setHideGuide(true);
        QCoreApplication::processEvents();
        EXPECT_FALSE(app.shown(QStringLiteral("guideBubble"))) << width;
        const QString item = width < 600 ? QStringLiteral("navigationBarItem2") : QStringLiteral("railItem2");
        QQuickItem* badge = app.find(item)->findChild<QQuickItem*>(QStringLiteral("badgeLabel"));
        // A missing badge, or one whose parent item is hidden, both count as no badge.
        EXPECT_TRUE(!badge || !badge->parentItem()->isVisible()) << width;
    }
}

} // namespace
