// "Exit": asked first; Exit locks the vault and, 150 ms later, ends the process with code 0.

#include "sections_harness.h"

#include "features/settings/sections/app_section_state.h"

using namespace quorin;
using namespace quorin::test;

namespace {

TEST(AppSectionTest, ExitAsksFirstThenLocksAndEndsWithCodeZero)
{
    SectionsHarness app;
    ASSERT_TRUE(app.load("AppSection"));
    EXPECT_EQ(app.text(QStringLiteral("exitTileTitle")), QStringLiteral("Exit"));
    EXPECT_EQ(app.text(QStringLiteral("exitTileSubtitle")), QStringLiteral("Locks and quits the app"));

    // Declining first: after the dialog is answered and pending events run, the vault must still
    // be unlocked.
    app.dialogs.willConfirm(false);
    app.click(QStringLiteral("exitTile"));
    ASSERT_TRUE(becomes([&] { return app.dialogs.scriptDone(); }, true));
    QCoreApplication::processEvents();
    EXPECT_EQ(app.vault->status(), AppStatus::unlocked);
    // The first recorded dialog must be a confirmation; another request kind makes get_if return
    // null.
    const auto* asked = std::get_if<ConfirmRequest>(&app.dialogs.asked.at(0).request);
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->title, QStringLiteral("Exit"));
    EXPECT_EQ(asked->message, QStringLiteral("This locks the vault and quits the app. Continue?"));
    EXPECT_EQ(asked->confirmText, QStringLiteral("Exit"));

    app.dialogs.willConfirm(true);
    app.click(QStringLiteral("exitTile"));
    // Waits until the vault reports locked after the accepted confirmation.
    ASSERT_TRUE(becomes([&] { return app.vault->status(); }, AppStatus::locked));
    // The exit comes later than the lock, so no exit code is recorded yet when the status first
    // reads locked.
    EXPECT_TRUE(app.exitCodes.isEmpty());
    // Then exactly one exit is requested, with code 0.
    ASSERT_TRUE(becomes([&] { return app.exitCodes; }, QList<int>{0}));
}

} // namespace
