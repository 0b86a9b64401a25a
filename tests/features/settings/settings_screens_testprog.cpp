// Renders one state of the Settings tab to a PNG, for people to look at:
//   settings_screens_testprog OUT.png --screen NAME [--language en|ko|ja|vi] [--width W] [--height H]
// NAME: general, security, backup, current-password, new-password, csv-summary, csv-summary-errors,
// export-progress, focused-tile.
// Run under a virtual X display (scripts/screenshots), where the Material style renders completely.

#include "application/app_singletons.h"
#include "core/platform/memory_preferences_store.h"
#include "features/settings/csv_import_summary.h"
#include "features/settings/settings_screen_state.h"
#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "support/qml_harness.h"
#include "support/vault_controller_fixture.h"
#include "widgets/app_fonts.h"
#include "widgets/navigation_service.h"
#include "widgets/screen_services.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace quorin;
using namespace quorin::test;

namespace {

class Scene : public VaultControllerFixture
{
public:
    void TestBody() override {}
    void start()
    {
        SetUp();
        setUpOpenVault();
    }
    [[nodiscard]] VaultController* vault() const { return controller.get(); }
};

/// Scrolls the settings list so that the tile is at the top.
void scrollTo(QmlHarness& qml, const QString& tileName)
{
    auto* scroll = qml.find<QQuickItem>(QStringLiteral("settingsScroll"));
    auto* tile = qml.find<QQuickItem>(tileName);
    if (!scroll || !tile)
        return;
    auto* flickable = scroll->property("contentItem").value<QQuickItem*>();
    if (!flickable)
        return;
    const qreal y = tile->mapToItem(flickable->property("contentItem").value<QQuickItem*>(), QPointF(0, 0)).y();
    const qreal most = flickable->property("contentHeight").toReal() - flickable->height();
    flickable->setProperty("contentY", std::max<qreal>(0, std::min(y - 40, most)));
}

} // namespace

int main(int argc, char* argv[])
{
    // The application object must exist before the fonts, the QML engine or any window are created
    // further down.
    QGuiApplication app(argc, argv);
    // Both names are set before any singleton or store is created, so anything that derives a
    // settings or data location from them sees the same values as the real application.
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    // Each option takes a value, and the fourth element is its default, so a bare call renders the
    // general screen in English at 900 by 760.
    parser.addOption({QStringLiteral("screen"), QStringLiteral("the scene"), QStringLiteral("screen"), QStringLiteral("general")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("en, ko, ja or vi"), QStringLiteral("code"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("window width"), QStringLiteral("px"), QStringLiteral("900")});
    parser.addOption({QStringLiteral("height"), QStringLiteral("window height"), QStringLiteral("px"), QStringLiteral("760")});
    parser.process(app);
    // Exactly one positional argument, the output path, is accepted; exit code 2 marks a usage
    // error, while 1 is kept for a window that failed to load or an image that could not be
    // written.
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: settings_screens_testprog OUT.png --screen NAME [--language CODE]\n");
        return 2;
    }
    // A failed font load only prints a warning and rendering goes on.
    if (!AppFonts::load())
        std::fprintf(stderr, "settings_screens_testprog: Pretendard not found, the system font stands in\n");

    // The language code is passed on unchecked, and the choice object lives on main's stack for
    // the whole run.
    MemoryLanguageChoice language(parser.value(QStringLiteral("language")));
    AppLocalizations::instance()->setChoiceSource(&language);

    // The vault is opened before the singletons are built, because they receive its controller.
    Scene scene;
    scene.start();
    QmlHarness qml;
    AppSingletons::Objects objects;
    objects.vault = scene.vault();
    // Preferences are held in memory, so nothing a scene changes is written to disk.
    objects.preferences = std::make_shared<MemoryPreferencesStore>();
    // The lock callback captures scene by reference, which holds because scene lives until main
    // returns.
    objects.lock = [&scene] { scene.vault()->lock(); };
    auto* singletons = new AppSingletons(qml.engine(), objects);
    // The same controller is also registered in the service registry, so code that looks
    // VaultController up there gets the fixture's vault.
    singletons->services().set<VaultController>(scene.vault());
    // The window is written as QML text with the width and height options pasted in verbatim; a
    // value that is not a number breaks the load and main returns 1. The Item named layer covers
    // the window and is handed to Navigation as the page layer on completion.
    QQuickWindow* window = qml.load(
        "import QtQuick\nimport Quorin\nWindow { width: " + parser.value(QStringLiteral("width")).toUtf8()
        + "; height: " + parser.value(QStringLiteral("height")).toUtf8()
        + "\n color: QuorinTheme.background\n SettingsScreen { anchors.fill: parent }\n"
          " Item { id: layer; anchors.fill: parent; Component.onCompleted: Navigation.setPageLayer(layer) } }\n");
    if (!window)
        return 1;
    auto* state = qml.find<SettingsScreenState>(QStringLiteral("settingsState"));
    const QString screen = parser.value(QStringLiteral("screen"));
    // This 300 ms wait gives the first layout time to finish before any scene scrolls or opens a
    // dialog.
    QTest::qWait(300);
    // The dialog is built for every screen, though only the two CSV scenes use it; it lives on
    // main's stack, which keeps it alive for the detached coroutines that hold a reference to it.
    NavigationCsvImportSummaryDialog summaryDialog(*singletons->navigation());
    // A screen name that matches no branch falls through, leaving the default general view as
    // loaded.
    if (screen == QLatin1String("security")) {
        scrollTo(qml, QStringLiteral("biometricTile"));
    } else if (screen == QLatin1String("backup")) {
        scrollTo(qml, QStringLiteral("exportBackupTile"));
    } else if (screen == QLatin1String("current-password")) {
        state->changeMasterPassword();
    } else if (screen == QLatin1String("new-password")) {
        // The first prompt answered, the second open with a refused 7-character entry.
        state->changeMasterPassword();
        // Each 400 ms wait lets a prompt open, and the fields are looked up again afterwards so
        // the ones in the currently open prompt are used; "seven77" is 7 characters long.
        QTest::qWait(400);
        if (auto* field = qml.find<QQuickItem>(QStringLiteral("passphraseField")))
            field->setProperty("text", QStringLiteral("correct horse battery"));
        if (auto* ok = qml.find<QQuickItem>(QStringLiteral("passphraseOk")))
            QMetaObject::invokeMethod(ok, "clicked");
        QTest::qWait(400);
        if (auto* field = qml.find<QQuickItem>(QStringLiteral("passphraseField")))
            field->setProperty("text", QStringLiteral("seven77"));
        if (auto* confirm = qml.find<QQuickItem>(QStringLiteral("passphraseConfirmField")))
            confirm->setProperty("text", QStringLiteral("seven77"));
        if (auto* ok = qml.find<QQuickItem>(QStringLiteral("passphraseOk")))
            QMetaObject::invokeMethod(ok, "clicked");
    } else if (screen == QLatin1String("csv-summary")) {
        // The three shown errors match errorCount 3, each paired with its row number, next to 42
        // valid rows.
        CsvImportSummary summary;
        summary.fileName = QStringLiteral("passwords-2026.csv");
        summary.validCount = 42;
        summary.errorCount = 3;
        summary.shownErrors = {{4, QStringLiteral("제목이 비어 있습니다 (Title is empty)")},
                               {9, QStringLiteral("날짜는 월/일 형식이어야 합니다 (예: 7/17)")},
                               {17, QStringLiteral("내용이 비어 있습니다 (Content is empty)")}};
        // The coroutine lambda is called at once, taking the summary by value and the dialog by
        // reference; startDetached runs it without awaiting, so the dialog stays open while main
        // waits and grabs the window, and the import answer is discarded.
        startDetached([](NavigationCsvImportSummaryDialog& dialog, CsvImportSummary s) -> QCoro::Task<> {
            (void)co_await dialog.confirmImport(std::move(s));
        }(summaryDialog, summary));
    } else if (screen == QLatin1String("csv-summary-errors")) {
        // 25 rejected rows: the first 20 listed, the list scrolled to its end and the warning.
        CsvImportSummary summary;
        summary.fileName = QStringLiteral("bad-rows.csv");
        // validCount is left at its default here, and errorCount 25 is larger than the list of
        // shown errors.
        summary.errorCount = 25;
        // Rows 2 through 21 give 20 shown errors.
        for (int row = 2; row < 22; ++row)
            summary.shownErrors.append({row, QStringLiteral("날짜 값 오류 (MM/DD): \"13/%1\"").arg(row)});
        startDetached([](NavigationCsvImportSummaryDialog& dialog, CsvImportSummary s) -> QCoro::Task<> {
            (void)co_await dialog.confirmImport(std::move(s));
        }(summaryDialog, summary));
        // The dialog gets 600 ms to open. contentY is then set to contentHeight minus the visible
        // height, clamped at 0, so a list that already fits stays at its top.
        QTest::qWait(600);
        if (auto* scroller = qml.find<QQuickItem>(QStringLiteral("csvSummaryScroll")))
            scroller->setProperty("contentY", std::max<qreal>(0, scroller->property("contentHeight").toReal()
                                                                     - scroller->height()));
    } else if (screen == QLatin1String("focused-tile")) {
        // A tile that Tab reached, with its focus ring.
        scrollTo(qml, QStringLiteral("biometricTile"));
        // TabFocusReason is passed so the tile takes focus the way keyboard navigation gives it;
        // the earlier scroll brings the tiles near biometricTile into view.
        if (auto* tile = qml.find<QQuickItem>(QStringLiteral("passwordRuleTile")))
            tile->forceActiveFocus(Qt::TabFocusReason);
    } else if (screen == QLatin1String("export-progress")) {
        scrollTo(qml, QStringLiteral("exportBackupTile"));
        // Progress is switched on with the figures 3 and 12.
        state->setExportProgress(true, 3, 12);
    }
    // A final 900 ms lets animations and any opened dialog settle before the window is captured.
    QTest::qWait(900);
    const QImage image = window->grabWindow();
    // Both a null capture and a failed save return 1; QImage chooses the file format from the
    // path's suffix.
    if (image.isNull() || !image.save(parser.positionalArguments().constFirst())) {
        std::fprintf(stderr, "settings_screens_testprog: could not write the image\n");
        return 1;
    }
    return 0;
}
