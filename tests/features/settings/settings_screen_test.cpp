#include "features/settings/csv_import_summary.h"
#include "features/settings/settings_screen_state.h"
#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "support/vault_qml_harness.h"
#include "support/wait_until.h"
#include "widgets/navigation_service.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace quorin;
using namespace quorin::test;

namespace {

class SettingsScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AppLocalizations::instance()->setChoiceSource(&language);
        ASSERT_NE(app.load("SettingsScreen { anchors.fill: parent }"), nullptr);
        state = app.find<SettingsScreenState>(QStringLiteral("settingsState"));
        ASSERT_NE(state, nullptr);
    }

    [[nodiscard]] qreal top(const QString& name) const
    {
        QQuickItem* item = app.find(name);
        return item ? item->mapToScene(QPointF(0, 0)).y() : -1;
    }

    void TearDown() override { AppLocalizations::instance()->setChoiceSource(nullptr); }

    MemoryLanguageChoice language{QStringLiteral("en")};
    VaultQmlHarness app;
    SettingsScreenState* state = nullptr;
};

TEST_F(SettingsScreenTest, TilesInOrderShowTheState)
{
    const QStringList order{"languageTile", "hideGuideTile", "lunarTile", "biometricTile", "changePasswordTile",
                            "hintTile", "passwordRuleTile", "twoFactorTile", "autoLockTile", "lockTile",
                            "exportBackupTile", "restoreTile", "exportAttachmentsTile", "importCsvTile", "eraseTile"};
    for (int i = 1; i < order.size(); ++i)
        EXPECT_LT(top(order[i - 1]), top(order[i])) << order[i].toStdString();
    EXPECT_EQ(app.text("languageTileSubtitle"), "System default");
    EXPECT_EQ(app.text("autoLockTileSubtitle"), "After 5 min");
    ASSERT_TRUE(becomes([&] { return app.text("biometricTileSubtitle"); },
                        QStringLiteral("Unlock quickly with device biometrics")));

    app.click(QStringLiteral("hideGuideTileSwitch"));
    ASSERT_TRUE(becomes([&] { return app.state->prefs()->hideGuide(); }, true));
    EXPECT_TRUE(app.find(QStringLiteral("hideGuideTileSwitch"))->property("checked").toBool());

    app.click(QStringLiteral("lockTile"));
    EXPECT_EQ(app.vault->status(), AppStatus::locked);
}

TEST_F(SettingsScreenTest, BiometricSwitchIsOffAndDisabledWithoutBiometrics)
{
    app.authenticator->available = false;
    QMetaObject::invokeMethod(app.vault.get(), "changed");
    ASSERT_TRUE(becomes([&] { return app.text("biometricTileSubtitle"); },
                        QStringLiteral("This device doesn't support biometrics")));
    EXPECT_FALSE(app.find(QStringLiteral("biometricTileSwitch"))->isEnabled());
}

TEST_F(SettingsScreenTest, ExportProgressIsAModalDialogThatFollowsTheCounter)
{
    EXPECT_FALSE(app.shown(QStringLiteral("exportProgressText")));
    state->setExportProgress(true, 3, 12);
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("exportProgressText")); }, true));
    EXPECT_EQ(app.text("exportProgressText"), "Exporting… 3/12");
    QTest::keyClick(app.window, Qt::Key_Escape);
    EXPECT_TRUE(app.shown(QStringLiteral("exportProgressText"))) << "not dismissible";
    state->setExportProgress(false, 0, 0);
    ASSERT_TRUE(becomes([&] { return !app.shown(QStringLiteral("exportProgressText")); }, true));
}

TEST_F(SettingsScreenTest, CsvSummaryWithErrorsOnlyCannotImport)
{
    NavigationCsvImportSummaryDialog dialog(*app.state->navigation());
    CsvImportSummary summary;
    summary.fileName = QStringLiteral("bad.csv");
    summary.errorCount = 2;
    summary.shownErrors = {{2, QStringLiteral("first")}, {3, QStringLiteral("second")}};
    std::optional<bool> answer;
    startDetached([](NavigationCsvImportSummaryDialog& d, CsvImportSummary s, std::optional<bool>& out) -> QCoro::Task<> {
        out = co_await d.confirmImport(std::move(s));
    }(dialog, summary, answer));
    ASSERT_TRUE(becomes([&] { return app.shown(QStringLiteral("csvSummaryDialog")); }, true));
    EXPECT_EQ(app.text("csvFileName"), "bad.csv");
    EXPECT_EQ(app.text("csvCounts"), "2 rows · 0 valid · 2 errors");
    EXPECT_FALSE(app.find(QStringLiteral("csvSummaryAccept"))->isEnabled());
    app.click(QStringLiteral("csvSummaryCancel"));
    ASSERT_TRUE(becomes([&] { return answer.has_value(); }, true));
    EXPECT_FALSE(*answer);
}

} // namespace
