/*
 * Checks that the application root picks its screen from the vault controller's status, using
 * AppFixture's harness. It covers the screen shown for each status, a screen built early from an
 * expected status and kept when the bootstrap confirms that status, and the cross-fade to a fresh
 * screen when the status changes. It also checks what a lock tears down: pushed pages and dialogs
 * end without a result, decrypted images are dropped, and screen states stop being shown, all
 * before the fade ends.
 */
#include "support/app_harness.h"

#include "widgets/decrypted_image_provider.h"
#include "widgets/navigation_dialogs.h"
#include "widgets/screen_services.h"
#include "widgets/screen_state.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace quorin;
using namespace quorin::test;

namespace {

struct ScreenCase
{
    AppStatus status;
    const char* screen;
    // When this is nullopt, the case leaves unlockState's setup flag unchecked.
    std::optional<bool> setup;
};

class RootScreens : public AppFixture, public ::testing::WithParamInterface<ScreenCase>
{
};

class Root : public AppFixture
{
};

TEST_P(RootScreens, StatusChoosesTheScreen)
{
    const ScreenCase& c = GetParam();
    AppHarness& app = show(c.status);
    QQuickItem* screen = app.find(QString::fromLatin1(c.screen));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    if (c.setup) {
        EXPECT_EQ(app.unlockState()->property("setup").toBool(), *c.setup);
    }
}

// Both needsSetup and locked map to unlockScreen; only the setup flag, true for needsSetup and
// false for locked, tells the two apart.
INSTANTIATE_TEST_SUITE_P(Cases, RootScreens,
                         ::testing::Values(ScreenCase{AppStatus::loading, "splash", std::nullopt},
                                           ScreenCase{AppStatus::needsSetup, "unlockScreen", true},
                                           ScreenCase{AppStatus::locked, "unlockScreen", false},
                                           ScreenCase{AppStatus::unlocked, "homeScreen", std::nullopt}));

TEST_F(Root, TheExpectedScreenIsBuiltWhileTheStatusLoadsAndStaysWhenItArrives)
{
    // A vault on disk (locked) and a fresh data folder (setup), each read by the bootstrap.
    for (const AppStatus expected : {AppStatus::locked, AppStatus::needsSetup}) {
        SCOPED_TRACE(int(expected));
        shownApp.reset(); // it reads the controller made afresh below
        if (expected == AppStatus::locked) {
            reachLoadingOverAVault();
        } else {
            // For the setup case, the data folder is deleted and a fresh controller is made, so
            // the bootstrap finds no vault.
            ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
            makeController();
        }
        // The harness is shown before the bootstrap, with the status it expects, so the screen for
        // that status is built at once instead of the splash.
        AppHarness& app = showAsItIs(QSize(800, 1000), expected);
        EXPECT_EQ(app.find(QStringLiteral("splash")), nullptr);
        QPointer<QQuickItem> first = app.find(QStringLiteral("unlockScreen"));
        ASSERT_TRUE(first);
        EXPECT_EQ(app.unlockState()->property("setup").toBool(), expected == AppStatus::needsSetup);
        // Text typed before the bootstrap is still there afterwards, and the QPointer matches the
        // new lookup, which shows that the same unlockScreen item was kept.
        app.type(QStringLiteral("passwordField"), QStringLiteral("typed early"));
        await(controller->bootstrap());
        ASSERT_EQ(controller->status(), expected);
        app.settle();
        EXPECT_EQ(app.find(QStringLiteral("unlockScreen")), first.data());
        EXPECT_EQ(app.text(QStringLiteral("passwordField")), QStringLiteral("typed early"));
    }

    // Expected wrongly (the key file went meanwhile): the status's own screen replaces it.
    shownApp.reset();
    ASSERT_TRUE(QDir(dataFolder()).removeRecursively());
    makeController();
    AppHarness& app = showAsItIs(QSize(800, 1000), AppStatus::locked);
    QPointer<QQuickItem> first = app.find(QStringLiteral("unlockScreen"));
    await(controller->bootstrap());
    app.settle();
    // The QPointer has been nulled, so the early screen was destroyed and replaced by a new
    // unlockScreen whose setup flag is true.
    EXPECT_FALSE(first);
    ASSERT_NE(app.find(QStringLiteral("unlockScreen")), nullptr);
    EXPECT_TRUE(app.unlockState()->property("setup").toBool());
}

TEST_F(Root, NotificationThatKeepsTheStatusKeepsTheScreen)
{
    AppHarness& app = show(AppStatus::locked);
    QPointer<QQuickItem> before = app.find(QStringLiteral("unlockScreen"));
    app.type(QStringLiteral("passwordField"), QStringLiteral("typed"));
    // The change signal is emitted without any change of status; neither the screen nor the typed
    // text may be replaced.
    Q_EMIT controller->changed();
    app.settle();
    EXPECT_EQ(app.find(QStringLiteral("unlockScreen")), before.data());
    EXPECT_EQ(app.find(QStringLiteral("passwordField"))->property("text").toString(), QStringLiteral("typed"));
}

TEST_F(Root, StatusChangeCrossFadesToAFreshScreen)
{
    AppHarness& app = show(AppStatus::locked);
    QPointer<QQuickItem> old = app.find(QStringLiteral("unlockScreen"));
    unlock();
    QQuickItem* home = app.find(QStringLiteral("homeScreen"));
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(old);
    EXPECT_LT(home->opacity(), 1.0); // both on screen while the fade runs
    // The fade's end, however slow the machine: the old screen is destroyed once it has finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !old; }, 5000));
    // Opacity is exactly 1.0 only once the fade has finished.
    EXPECT_DOUBLE_EQ(home->opacity(), 1.0);

    QPointer<QQuickItem> leavingHome = home;
    controller->lock();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !leavingHome; }, 5000));
    EXPECT_NE(app.find(QStringLiteral("unlockScreen")), old.data()); // a new showing, not the old one
    EXPECT_EQ(app.find(QStringLiteral("homeScreen")), nullptr);
}

TEST_F(Root, LockFromTheRailClosesEverythingAboveTheRoot)
{
    QTemporaryDir dir;
    // A minimal QML page with a known objectName is written into a temporary folder, so it can be
    // pushed by its file URL.
    QFile page(dir.filePath(QStringLiteral("Editor.qml")));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("import QtQuick\nRectangle { objectName: \"editorPage\"; anchors.fill: parent; color: \"white\" }\n");
    page.close();

    AppHarness& app = show(AppStatus::unlocked, QSize(800, 600));
    NavigationService& nav = *app.state->navigation();
    auto pageResult = std::make_shared<std::optional<QVariant>>();
    // The results are shared pointers, so the coroutines can write into storage that outlives
    // them. The outer optional stays empty until the awaited call returns, which lets has_value
    // show that each flow ended.
    auto promptResult = std::make_shared<std::optional<std::optional<QString>>>();
    [](NavigationService& n, QUrl url, auto out) -> QCoro::Task<> { *out = co_await n.pushPage(url); }(
        nav, QUrl::fromLocalFile(page.fileName()), pageResult);
    NavigationPassphraseDialogService prompt(nav);
    [](NavigationPassphraseDialogService& p, auto out) -> QCoro::Task<> {
        PassphraseDialog prompt;
        prompt.title = QString::fromLatin1("Enter master password");
        *out = co_await p.showPassphraseDialog(prompt);
    }(prompt, promptResult);
    app.settle();
    // Depth 2: the pushed page plus the passphrase dialog.
    ASSERT_EQ(nav.depth(), 2);
    app.type(QStringLiteral("passphraseField"), QStringLiteral("secret"));

    // The dialog is modal, so the lock comes from the rail's action as the auto-lock would send it.
    app.state->lockVault();
    // The navigation stack is emptied by lockVault itself, before any events are processed.
    EXPECT_EQ(nav.depth(), 0);
    app.settle();
    ASSERT_TRUE(pageResult->has_value());
    // Each flow ends without a value: the page gives back an invalid QVariant, and the prompt
    // gives back an empty inner optional.
    EXPECT_FALSE((*pageResult)->isValid());
    ASSERT_TRUE(promptResult->has_value());
    EXPECT_FALSE((*promptResult)->has_value());
    EXPECT_EQ(app.find(QStringLiteral("editorPage")), nullptr);
    EXPECT_EQ(app.find<QObject>(QStringLiteral("passphraseDialog")), nullptr);
    EXPECT_EQ(app.find(QStringLiteral("homeScreen")), nullptr);
    EXPECT_NE(app.find(QStringLiteral("unlockScreen")), nullptr);
}

TEST_F(Root, LockButtonOnTheRailLocks)
{
    AppHarness& app = show(AppStatus::unlocked, QSize(800, 600));
    app.click(QStringLiteral("lockButton"));
    app.settle();
    EXPECT_EQ(controller->status(), AppStatus::locked);
    EXPECT_NE(app.find(QStringLiteral("unlockScreen")), nullptr);
}

TEST_F(Root, TheEnginesDecryptedImagesAreDroppedWhenTheVaultLocks)
{
    AppHarness& app = show(AppStatus::unlocked);
    auto* images = app.state->services().get<DecryptedImageProvider>();
    ASSERT_NE(images, nullptr);
    // The provider registered in the services is the same object that the QML engine uses under
    // providerId.
    EXPECT_EQ(app.qml.engine()->imageProvider(QString::fromLatin1(DecryptedImageProvider::providerId)), images);
    images->insert(QStringLiteral("scan"), QImage(4, 4, QImage::Format_RGB32));
    controller->lock();
    app.settle();
    // The 4 by 4 image inserted under "scan" is gone after the lock, so the count is 0.
    EXPECT_EQ(images->count(), 0);
}

// The tabs' screens (and their settings sections) stop their flows at the lock itself, not when
// the fade has ended: a flow that resumes meanwhile shows nothing over the unlock screen.
TEST_F(Root, EveryScreenOfTheShellStopsItsFlowsAtTheLock)
{
    AppHarness& app = show(AppStatus::unlocked, QSize(1200, 800));
    QPointer<QQuickItem> home = app.find(QStringLiteral("homeScreen"));
    ASSERT_TRUE(home);
    // The screen states are collected while the home screen is shown; each one must report shown()
    // before the lock.
    const QList<ScreenState*> states = home->findChildren<ScreenState*>();
    QStringList kinds;
    for (ScreenState* state : states) {
        kinds.append(QString::fromLatin1(state->metaObject()->className()));
        ASSERT_TRUE(state->shown());
    }
    for (const char* kind : {"quorin::MemoListScreenState", "quorin::ScheduleScreenState",
                             "quorin::ArchiveListScreenState", "quorin::SettingsScreenState"})
        EXPECT_TRUE(kinds.contains(QString::fromLatin1(kind))) << kind << " in " << kinds.join(", ").toStdString();
    controller->lock();
    // home is still alive here, so the fade is still running, yet every collected state must
    // already report not shown.
    ASSERT_TRUE(home); // the fade has begun
    for (ScreenState* state : states)
        EXPECT_FALSE(state->shown()) << state->metaObject()->className();
}

} // namespace
