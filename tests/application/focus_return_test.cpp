// In the running application, a dialog or a page that the keyboard opened gives the focus back,
// when it closes, to the control that opened it, or to the list when that control has gone.

#include "support/app_harness.h"
#include "support/focus_in_view.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

class FocusReturn : public AppFixture
{
protected:
    /// Gives control the focus as Tab does and presses key on it.
    void press(const QString& control, Qt::Key key) const
    {
        QQuickItem* item = shownApp->find(control);
        ASSERT_NE(item, nullptr) << control.toStdString();
        item->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(shownApp->window, key);
    }
};

TEST_F(FocusReturn, TheDatePickerAndTheMemoEditorGiveTheFocusBackToWhatOpenedThem)
{
    AppHarness& app = show(AppStatus::unlocked, QSize(640, 900));
    PasswordEntry memo(QStringLiteral("Bank"), QStringLiteral("note"), QStringLiteral("pw"));
    const QString card = QStringLiteral("memoCard:") + memo.id;
    await(controller->upsertPassword(std::move(memo)));
    await(controller->upsertPassword(PasswordEntry(QStringLiteral("Mail"), QStringLiteral("note"), {})));
    ASSERT_TRUE(becomes([&] { return app.find(card) != nullptr; }, true));
    const auto editorShown = [&] { return app.find(QStringLiteral("memoEditPage")) != nullptr; };

    // Back from the editor: the card the editor was opened from.
    ASSERT_NO_FATAL_FAILURE(press(card, Qt::Key_Return));
    ASSERT_TRUE(becomes(editorShown, true));
    ASSERT_TRUE(becomes([&] { return focusedName(app.window); }, QStringLiteral("titleField")));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("memoBackButton"), Qt::Key_Space));
    ASSERT_TRUE(becomes(editorShown, false));
    EXPECT_TRUE(becomes([&] { return focusedName(app.window); }, card));

    // Cancelled, then picked: the date button.
    ASSERT_NO_FATAL_FAILURE(press(card, Qt::Key_Return));
    ASSERT_TRUE(becomes(editorShown, true));
    ASSERT_TRUE(becomes([&] { return focusedName(app.window); }, QStringLiteral("titleField")));
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("eventSectionButton"), Qt::Key_Space));
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("eventDateButton")); }, true));
    for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(answer == Qt::Key_Escape ? "cancelled" : "picked");
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("eventDateButton"), Qt::Key_Space));
        ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("datePickerDialog")); }, true));
        QTest::keyClick(app.window, answer);
        ASSERT_TRUE(becomes([&] { return app.find(QStringLiteral("datePickerDialog")) != nullptr; }, false));
        EXPECT_TRUE(becomes([&] { return focusedName(app.window); }, QStringLiteral("eventDateButton")));
    }
    EXPECT_NE(app.text(QStringLiteral("eventDateButton")), QStringLiteral("Select date"));

    // Saved with a date, the memo leaves the list with its card: the focus is in the list.
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("footerSaveButton"), Qt::Key_Space));
    ASSERT_TRUE(becomes(editorShown, false));
    QQuickItem* list = app.find(QStringLiteral("memoList"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(becomes([&] { return list->hasActiveFocus(); }, true)) << focusedName(app.window).toStdString();
}

// Beside the list (a wide window), the editor is no page: closing it gives the focus back all the
// same, to the card or the add button that opened it.
TEST_F(FocusReturn, TheEditorBesideTheListGivesTheFocusBackToWhatOpenedIt)
{
    AppHarness& app = show(AppStatus::unlocked, QSize(1280, 900));
    PasswordEntry memo(QStringLiteral("Bank"), QStringLiteral("note"), QStringLiteral("pw"));
    const QString card = QStringLiteral("memoCard:") + memo.id;
    await(controller->upsertPassword(std::move(memo)));
    ASSERT_TRUE(becomes([&] { return app.find(card) != nullptr; }, true));
    const auto editorShown = [&] { return app.find(QStringLiteral("memoEditPage")) != nullptr; };

    for (const QString& opener : {card, QStringLiteral("addMemoButton")}) {
        SCOPED_TRACE(opener.toStdString());
        ASSERT_NO_FATAL_FAILURE(press(opener, Qt::Key_Return));
        ASSERT_TRUE(becomes(editorShown, true));
        ASSERT_TRUE(becomes([&] { return focusedName(app.window); }, QStringLiteral("titleField")));
        ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("memoBackButton"), Qt::Key_Return));
        ASSERT_TRUE(becomes(editorShown, false));
        EXPECT_TRUE(becomes([&] { return focusedName(app.window); }, opener));
    }
}

} // namespace
