// Renders one state of the application's screens to a PNG, for people to look at:
//   screens_testprog OUT.png --screen setup|unlock|countdown|home|licenses [--language en|ko|ja|vi] [--width W] [--height H]
// Run under a virtual X display (scripts/screenshots), where the Material style renders completely.

#include "support/app_harness.h"

#include "application/license_registry.h"

#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "widgets/app_fonts.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

using namespace quorin;
using namespace quorin::test;

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    parser.addOption({QStringLiteral("screen"), QStringLiteral("setup, unlock, countdown, reset, home or licenses"), QStringLiteral("screen"),
                      QStringLiteral("setup")});
    parser.addOption({QStringLiteral("language"), QStringLiteral("en, ko, ja or vi"), QStringLiteral("code"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("width"), QStringLiteral("window width"), QStringLiteral("px"), QStringLiteral("800")});
    parser.addOption({QStringLiteral("height"), QStringLiteral("window height"), QStringLiteral("px"), QStringLiteral("760")});
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        std::fprintf(stderr, "usage: screens_testprog OUT.png --screen NAME [--language CODE]\n");
        return 2;
    }

    // The application loads its font at start-up; the pictures should show the same text.
    if (!AppFonts::load())
        std::fprintf(stderr, "screens_testprog: Pretendard not found, the system font stands in\n");

    MemoryLanguageChoice language(parser.value(QStringLiteral("language")));
    AppLocalizations::instance()->setChoiceSource(&language);

    const QString screen = parser.value(QStringLiteral("screen"));
    const bool open = screen == QLatin1String("home") || screen == QLatin1String("licenses");
    const AppStatus status = screen == QLatin1String("setup") ? AppStatus::needsSetup
                                                               : (open ? AppStatus::unlocked : AppStatus::locked);
    // The real vault controller over a throw-away data folder, as the tests have it.
    struct Vault : AppFixture
    {
        using AppFixture::SetUp;
        using AppFixture::TearDown;
        using AppFixture::show;
        void TestBody() override {}
    } vault;
    vault.SetUp();
    AppHarness& harness = vault.show(status, QSize(parser.value(QStringLiteral("width")).toInt(),
                                                   parser.value(QStringLiteral("height")).toInt()));
    if (screen == QLatin1String("setup")) {
        harness.type(QStringLiteral("passwordField"), QStringLiteral("Quorin2024"));
        harness.type(QStringLiteral("confirmField"), QStringLiteral("Quorin2024"));
        harness.type(QStringLiteral("hintField"), QStringLiteral("hometown"));
    } else if (screen == QLatin1String("licenses")) {
        LicenseRegistry::addAsset(QStringLiteral("Pretendard"), QStringLiteral(":/assets/fonts/Pretendard-OFL.txt"));
        LicenseRegistry::addIndex(LicenseRegistry::libraryIndex);
        harness.state->navigation()->push(QUrl(QStringLiteral("qrc:/qt/qml/Quorin/application/LicensePage.qml")),
                                          {{QStringLiteral("applicationVersion"), QStringLiteral("1.0.0")}});
        harness.settle(100);
        // The font and the libraries listed, each closed.
    } else if (screen == QLatin1String("reset")) {
        QMetaObject::invokeMethod(harness.unlockState(), "confirmReset");
        harness.settle(300);
        harness.type(QStringLiteral("resetWordField"), QStringLiteral("DELETE"));
    } else if (screen == QLatin1String("countdown")) {
        for (int i = 0; i < 5; ++i) {
            harness.type(QStringLiteral("passwordField"), QStringLiteral("wrong-%1").arg(i));
            QMetaObject::invokeMethod(harness.unlockState(), "submit");
            (void)harness.idle();
        }
    }
    harness.settle(600);
    const QImage image = harness.window->grabWindow();
    const bool saved = !image.isNull() && image.save(parser.positionalArguments().constFirst());
    vault.TearDown();
    if (!saved) {
        std::fprintf(stderr, "screens_testprog: could not write the image\n");
        return 1;
    }
    return 0;
}
