/*
 * Loads the settings screen in a QML test harness and drives it by clicks, Tab and key presses.
 * The tests check tile order and subtitles, switches, keyboard focus and activation, the modal
 * export progress, and the CSV import summary dialog. The fixture points the shared localization
 * singleton at an in-memory language choice before loading and detaches it afterwards. Because
 * bindings and dialogs update asynchronously, most checks poll with becomes. The CSV dialog tests
 * start confirmImport as a detached coroutine and read its answer through a std::optional that the
 * test outlives.
 */
#include "features/settings/csv_import_summary.h"
#include "features/settings/settings_screen_state.h"
#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "support/focus_in_view.h"
#include "support/vault_qml_harness.h"
#include "support/wait_until.h"
#include "widgets/navigation_service.h"

#include <QQuickItem>
#include <QWheelEvent>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

class SettingsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before load so the screen's first strings already resolve through the "en" choice.
        AppLocalizations::instance()->setChoiceSource(&language);
        ASSERT_NE(app.load("SettingsScreen { anchors.fill: parent }"), nullptr);
        // Found by object name; the export progress test drives the screen through this pointer.
        state = app.find<SettingsScreenState>(QStringLiteral("settingsState"));
        ASSERT_NE(state, nullptr);
    }

    // Scene y of the item's top edge, or -1 when no item has that name.
    [[nodiscard]] qreal top(const QString& name) const
    {
        QQuickItem* item = app.find(name);
        return item ? item->mapToScene(QPointF(0, 0)).y() : -1;
    }

    // Detaches the singleton so it is not left pointing at the member language once the fixture is
    // destroyed.
    void TearDown() override { AppLocalizations::instance()->setChoiceSource(nullptr); }

    // Declared before app, so it is constructed before the screen loads and destroyed after it.
    MemoryLanguageChoice language{QStringLiteral("en")};
    VaultQmlHarness app;
    SettingsScreenState* state = nullptr;
};

TEST_F(SettingsScreenTest, TilesInOrderShowTheState)
{
    const QStringList order{"languageTile", "hideGuideTile", "lunarTile", "biometricTile", "changePasswordTile",
                            "hintTile", "passwordRuleTile", "twoFactorTile", "autoLockTile", "lockTile",
                            "exportBackupTile", "restoreTile", "exportAttachmentsTile", "importCsvTile", "eraseTile"};
    // Compares each adjacent pair, e.g. lunarTile must sit strictly above biometricTile.
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(top(order[i - 1]), top(order[i])) << order[i].toStdString();
    EXPECT_EQ(app.text("languageTileSubtitle"), "System default");
    EXPECT_EQ(app.text("autoLockTileSubtitle"), "After 5 min");
    // Polled because biometric availability reaches the subtitle after load.
    ASSERT_TRUE(becomes([&] { return app.text("biometricTileSubtitle"); },
                        QStringLiteral("Unlock quickly with device biometrics")));

    app.click(QStringLiteral("hideGuideTileSwitch"));
    // The switch writes through to prefs; the second check confirms the switch reflects the stored
    // value.
    ASSERT_TRUE(becomes([&] { return app.state->prefs()->hideGuide(); }, true));
    EXPECT_TRUE(app.find(QStringLiteral("hideGuideTileSwitch"))->property("checked").toBool());

    app.click(QStringLiteral("lockTile"));
    // Locking happens within the click, so no polling is needed.
    EXPECT_EQ(app.vault->status(), AppStatus::locked);
}

// In a window too low for the whole list, Tab reaches every tile that acts (a switch tile by its
// switch), in screen order and in view, down the list and back up; the disabled cloud tile and the
// tiles that only inform are passed over.
TEST_F(SettingsScreenTest, TabReachesEveryActionableTileInViewInALowWindow)
{
    // 400 px is too short for the list, so reaching lower tiles requires the scroller to move.
    app.window->resize(900, 400);
    QQuickItem* scroller = app.find(QStringLiteral("settingsScroll"));
    ASSERT_NE(scroller, nullptr);
    // Until the biometric switch is enabled, Tab would skip it and the expected order would not
    // match.
    ASSERT_TRUE(becomes([&] { return app.find(QStringLiteral("biometricTileSwitch"))->isEnabled(); }, true));
    // The cloud tile is shown but absent from order, so passing proves Tab skips it.
    ASSERT_TRUE(app.shown(QStringLiteral("cloudNotSetUpTile")));
    const QStringList order{
        "languageTile",       "hideGuideTileSwitch",        "lunarTileSwitch",        "biometricTileSwitch",
        "changePasswordTile", "hintTile",                   "passwordRuleTile",       "autoLockTile",
        "lockTile",           "exportBackupTile",           "restoreTile",            "autoBackupSwitchTileSwitch",
        "exportAttachmentsTile", "importCsvTile",           "downloadSampleButton",   "eraseTile",
        "zorrelSwitchTileSwitch", "zorrelAutoStartTileSwitch", "aboutMailTile",       "aboutLicensesTile",
        "aboutWebsiteBanner", "aboutGuideBanner",           "exitTile"};
    // TabFocusReason makes the start look like keyboard focus, as later tabs do.
    app.find(order.first())->forceActiveFocus(Qt::TabFocusReason);
    ASSERT_NO_FATAL_FAILURE(tabThrough(app.window, scroller, order));
}

// A tile that Tab reached shows the focus ring, and Return, Enter or Space acts as a click on it.
TEST_F(SettingsScreenTest, KeysActivateTheFocusedTileAsAClickDoes)
{
    // tabFrom is the neighbour tabbed from, tile the one that must get focus, opens the object the
    // key must bring up.
    struct Case
    {
        const char* tabFrom;
        const char* tile;
        Qt::Key key;
        const char* opens;
    };
    const Case cases[] = {{"hideGuideTileSwitch", "languageTile", Qt::Key_Return, "languagePicker"},
                          {"hintTile", "passwordRuleTile", Qt::Key_Space, "passwordRuleScreen"},
                          {"aboutMailTile", "aboutLicensesTile", Qt::Key_Enter, "licensePage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        // Shift+Tab when the neighbour lies below, e.g. hideGuideTileSwitch sits below
        // languageTile so that case tabs backwards.
        const bool back = top(c.tabFrom) > top(c.tile);
        ASSERT_NO_FATAL_FAILURE(app.tabFrom(c.tabFrom, back));
        ASSERT_EQ(app.focusedName().toStdString(), c.tile);
        EXPECT_TRUE(app.find(c.tile)->findChild<QQuickItem*>(QStringLiteral("focusRing"))->isVisible());
        QTest::keyClick(app.window, c.key);
        ASSERT_TRUE(becomes([&] { return app.shown(c.opens); }, true));
        // Closing every page returns to the settings screen so the next case starts from the same
        // place; the wait confirms the page object is gone.
        app.state->navigation()->closeAll();
        ASSERT_TRUE(becomes([&] { return app.find(c.opens) == nullptr; }, true));
    }
    // Run last because locking changes the app status for everything after it.
    ASSERT_NO_FATAL_FAILURE(app.tabFrom(QStringLiteral("autoLockTile")));
    ASSERT_EQ(app.focusedName().toStdString(), "lockTile");
    QTest::keyClick(app.window, Qt::Key_Space);
    EXPECT_EQ(app.vault->status(), AppStatus::locked);
}

TEST_F(SettingsScreenTest, BiometricSwitchIsOffAndDisabledWithoutBiometrics)
{
    app.authenticator->available = false;
    // Emitting changed makes the screen reread the authenticator's availability.
    QMetaObject::invokeMethod(app.vault.get(), "changed");
    ASSERT_TRUE(becomes([&] { return app.text("biometricTileSubtitle"); },
                        QStringLiteral("This device doesn't support biometrics")));
    EXPECT_FALSE(app.find(QStringLiteral("biometricTileSwitch"))->isEnabled());
}

TEST_F(SettingsScreenTest, ExportProgressIsAModalDialogThatFollowsTheCounter)
{
    EXPECT_FALSE(app.shown(QStringLiteral("exportProgressText")));
    // Active with 3 of 12 done, shown as "Exporting… 3/12".
    state->setExportProgress(true, 3, 12);
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("exportProgressText")); }, true));
    EXPECT_EQ(app.text("exportProgressText"), "Exporting… 3/12");
    QTest::keyClick(app.window, Qt::Key_Escape);
    EXPECT_TRUE(app.shown(QStringLiteral("exportProgressText"))) << "not dismissible";
    // Only turning the progress off hides the dialog.
    state->setExportProgress(false, 0, 0);
    ASSERT_TRUE(becomes([&] { return !app.shown(QStringLiteral("exportProgressText")); }, true));
}

TEST_F(SettingsScreenTest, CsvSummaryWithErrorsOnlyCannotImport)
{
    NavigationCsvImportSummaryDialog dialog(*app.state->navigation());
    CsvImportSummary summary;
    summary.fileName = QStringLiteral("bad.csv");
    summary.errorCount = 2;
    // Two shown errors and validCount left at 0, so the counts read 0 + 2 = 2 rows.
    summary.shownErrors = {{2, QStringLiteral("first")}, {3, QStringLiteral("second")}};
    std::optional<bool> answer;
    // The coroutine lambda has no captures; dialog and answer are passed by reference and stay
    // alive because the test waits for the answer before returning.
    startDetached([](NavigationCsvImportSummaryDialog& d, CsvImportSummary s, std::optional<bool>& out) -> QCoro::Task<> {
        out = co_await d.confirmImport(std::move(s));
    }(dialog, summary, answer));
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("csvSummaryDialog")); }, true));
    EXPECT_EQ(app.text("csvFileName"), "bad.csv");
    EXPECT_EQ(app.text("csvCounts"), "2 rows · 0 valid · 2 errors");
    // Nothing overflows: no scroll bar, not even an empty track.
    QQuickItem* bar = app.find(QStringLiteral("csvSummaryScrollBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(becomes([&] { return bar->isVisible(); }, false));
    // With no valid rows there is nothing to import, so Accept stays disabled.
    EXPECT_FALSE(app.find(QStringLiteral("csvSummaryAccept"))->isEnabled());
    app.click(QStringLiteral("csvSummaryCancel"));
    ASSERT_TRUE(becomes([&] { return answer.has_value(); }, true));
    // Cancel resolves the coroutine with false.
    EXPECT_FALSE(*answer);
}

TEST_F(SettingsScreenTest, CsvSummaryCountsInPluralForms)
{
    // Rows are valid plus errors, e.g. 2 + 25 = 27, and each language picks its own plural form.
    const struct
    {
        const char* language;
        int valid;
        int errors;
        const char* text;
    } cases[] = {
        {"en", 0, 1, "1 row · 0 valid · 1 error"},
        {"en", 1, 0, "1 row · 1 valid · 0 errors"},
        {"en", 2, 25, "27 rows · 2 valid · 25 errors"},
        {"ko", 0, 1, "1행 · 유효 0 · 오류 1"},
        {"ja", 2, 25, "27 行 · 有効 2 · エラー 25"},
        {"vi", 0, 1, "1 hàng · 0 hợp lệ · 1 lỗi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.text);
        // Switches the in-memory choice that the localization singleton reads, so countsText
        // formats in that language.
        language.choose(QString::fromLatin1(c.language));
        CsvImportSummary summary;
        summary.validCount = c.valid;
        summary.errorCount = c.errors;
        EXPECT_EQ(summary.countsText(), QString::fromUtf8(c.text));
    }
    // Restores English so the fixture ends in the language it started with.
    language.choose(QStringLiteral("en"));
}

TEST_F(SettingsScreenTest, CsvSummaryWithManyErrorsScrollsToTheWarning)
{
    NavigationCsvImportSummaryDialog dialog(*app.state->navigation());
    CsvImportSummary summary;
    summary.fileName = QStringLiteral("many.csv");
    summary.errorCount = 25;
    // Rows 2 to 21 give 20 shown errors of the 25 counted, each long enough to wrap and lengthen
    // the list.
    for (int row = 2; row < 22; ++row)
        summary.shownErrors.append({row, QStringLiteral("날짜 값 오류 (MM/DD): \"13/45\" — a message long enough to wrap")});
    std::optional<bool> answer;
    startDetached([](NavigationCsvImportSummaryDialog& d, CsvImportSummary s, std::optional<bool>& out) -> QCoro::Task<> {
        out = co_await d.confirmImport(std::move(s));
    }(dialog, summary, answer));
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("csvSummaryDialog")); }, true));
    QQuickItem* scroller = app.find(QStringLiteral("csvSummaryScroll"));
    QQuickItem* warning = app.find(QStringLiteral("csvPlaintextWarning"));
    ASSERT_TRUE(scroller && warning);
    // True once the warning's bottom edge, mapped into scroller coordinates, is within its height;
    // the 0.5 allows for fractional layout.
    const auto warningInView = [&] {
        const QPointF bottom = warning->mapToItem(scroller, QPointF(0, warning->height()));
        return bottom.y() <= scroller->height() + 0.5;
    };
    EXPECT_FALSE(warningInView()) << "the list is longer than the dialog";
    QQuickItem* bar = app.find(QStringLiteral("csvSummaryScrollBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(becomes([&] { return bar->isVisible(); }, true));
    // The dialog stays within the window, its buttons on screen.
    QQuickItem* cancel = app.find(QStringLiteral("csvSummaryCancel"));
    ASSERT_NE(cancel, nullptr);
    EXPECT_LE(cancel->mapToScene(QPointF(0, cancel->height())).y(), app.window->height());

    // The wheel over the list scrolls it to its end.
    const QPointF over = scroller->mapToScene(QPointF(scroller->width() / 2, scroller->height() / 2));
    // Each poll sends one wheel notch (angle delta −120, scrolling down) until the warning comes
    // into view.
    ASSERT_TRUE(becomes([&] {
        QWheelEvent wheel(over, app.window->mapToGlobal(over), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(app.window, &wheel);
        return warningInView();
    }, true));
    // Cancelling completes the coroutine before dialog and answer go out of scope.
    app.click(QStringLiteral("csvSummaryCancel"));
    ASSERT_TRUE(becomes([&] { return answer.has_value(); }, true));
}

} // namespace
