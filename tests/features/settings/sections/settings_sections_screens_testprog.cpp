// Renders the settings' automatic-backup, cloud, browser-vault, about and exit sections to a PNG,
// for people to look at:
//   settings_sections_screens_testprog OUT.png --scene off|on|unconfigured|restore [--language en|ko|ja|vi]
// off: automatic backup off, cloud backup on but signed out, browser vault stopped;
// on: automatic backup on after a run, signed in with backups uploaded, browser vault running;
// unconfigured: a build without a desktop sign-in client; restore: the sheet of the drive's backups.
// Run under a virtual X display (scripts/screenshots), where the Material style renders completely.

#include "sections_harness.h"

#include "features/settings/sections/cloud_backup_section_state.h"
#include "l10n/language_choice.h"
#include "secure_bookmark_handler.h"
#include "widgets/app_fonts.h"
#include "widgets/navigation_service.h"

#include <QCommandLineParser>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace quorin;
using namespace quorin::test;

namespace {

/// The section titles of the settings screen (drawn by that screen; here only for the picture).
QByteArray titles(const QString& language)
{
    if (language == u"ko")
        return "property var titles: ['백업 및 복원', '클라우드 자동 백업', 'Zorrel (브라우저 보관함)', '정보', '앱']";
    return "property var titles: ['Backup & restore', 'Cloud auto-backup', 'Zorrel (browser vault)', 'About', 'App']";
}

QByteArray document(const QString& language)
{
    return "import QtQuick\nimport QtQuick.Controls as QQC2\nimport QtQuick.Controls.Material\nimport Quorin\n"
           "QQC2.ApplicationWindow { id: window; width: 760; height: 1640; color: QuorinTheme.background\n"
           " Material.theme: Material.Light; Material.primary: QuorinTheme.primary; Material.accent: QuorinTheme.primary\n"
           " Material.background: QuorinTheme.background; Material.foreground: QuorinTheme.textColor\n"
           + titles(language) + "\n"
           " component Title: QQC2.Label { leftPadding: 16; rightPadding: 16; topPadding: 16; bottomPadding: 4;"
           "   color: QuorinTheme.primary; font.family: QuorinTheme.fontFamily; font.pixelSize: 16; font.weight: Font.DemiBold }\n"
           " component Gap: Item { width: parent.width; height: 32;"
           "   QuorinDivider { anchors.verticalCenter: parent.verticalCenter; width: parent.width } }\n"
           " Column { x: 20; width: 720\n"
           "  Title { text: window.titles[0] } AutoBackupTiles {} Gap {}\n"
           "  Title { text: window.titles[1] } CloudBackupSection {} Gap {}\n"
           "  Title { text: window.titles[2] } ZorrelSection {} Gap {}\n"
           "  Title { text: window.titles[3] } AboutSection {} Gap {}\n"
           "  Title { text: window.titles[4] } AppSection {}\n"
           " }\n"
           " Item { id: layer; anchors.fill: parent; z: 10; Component.onCompleted: Navigation.setPageLayer(layer) }\n}\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    parser.addOption({QStringLiteral("scene"), QStringLiteral("off, on, unconfigured or restore"), QStringLiteral("scene"),
                      QStringLiteral("off")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("en, ko, ja or vi"), QStringLiteral("code"), QStringLiteral("en")});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: settings_sections_screens_testprog OUT.png --scene NAME [--language CODE]\n");
        return 2;
    }
    if (!AppFonts::load())
        std::fprintf(stderr, "settings_sections_screens_testprog: Pretendard not found, the system font stands in\n");
    const QString language = parser.value(QStringLiteral("language"));
    MemoryLanguageChoice choice(language);
    AppLocalizations::instance()->setChoiceSource(&choice);
    host::SecureBookmarkHandler::install();

    const QString scene = parser.value(QStringLiteral("scene"));
    SectionsHarness sections({.cloudConfigured = scene != u"unconfigured"});
    // The real dialogs, drawn over the page layer.
    sections.state->services().set<DialogHost>(sections.state->dialogs());
    QTemporaryDir folder;
    if (scene == u"on" || scene == u"restore") {
        await(sections.autoBackup->setPassphrase(sectionsPassword));
        sections.dialogs.willPickFolder(folder.path());
        (void)await(sections.autoBackup->chooseFolder());
        await(sections.autoBackup->setEnabled(true));
        await(sections.autoBackup->runNow());
        sections.storeAccount();
        (void)sections.cloud->setEnabled(true);
        await(sections.cloud->load());
        await(sections.cloud->setBackupPassphrase(QStringLiteral("cloud only")));
        const QDateTime base(QDate(2026, 2, 26), QTime(21, 30), Qt::UTC);
        for (int i = 0; i < 3; ++i)
            sections.server.addFile(QStringLiteral("quorin-backup-202602%1-213000.quorin").arg(26 + i), base.addDays(i));
        await(sections.cloud->uploadNow());
        (void)await(sections.zorrel->start());
    } else if (scene == u"off") {
        (void)sections.cloud->setEnabled(true);
    }
    QQuickWindow* window = sections.qml.load(document(language));
    if (!window)
        return 1;
    if (scene == u"restore") {
        auto* cloud = sections.find<CloudBackupSectionState>(QStringLiteral("cloudBackupSectionState"));
        cloud->restore();
    }
    // The pointer away from the window: no row is drawn hovered.
    QCursor::setPos(window->mapToGlobal(QPoint(window->width() + 100, 10)));
    QTest::qWait(scene == u"restore" ? 1500 : 800);
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(parser.positionalArguments().constFirst())) {
        std::fprintf(stderr, "settings_sections_screens_testprog: could not write the image\n");
        return 1;
    }
    return 0;
}
