// Renders the shared components to a PNG for people to look at:
//   gallery_testprog OUT.png [--language ko] [--open language|passphrase]
// Run under xvfb-run (scripts/screenshots), where the Material style renders completely.

#include "l10n/app_localizations.h"
#include "l10n/language_choice.h"
#include "widgets/app_fonts.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("PNG file to write"));
    parser.addOption({QStringLiteral("language"), QStringLiteral("UI language"), QStringLiteral("code"), QStringLiteral("en")});
    parser.addOption({QStringLiteral("open"), QStringLiteral("popup to open"), QStringLiteral("name")});
    parser.process(app);
    const QString out = parser.positionalArguments().value(0, QStringLiteral("gallery.png"));

    if (!quorin::AppFonts::load())
        std::fprintf(stderr, "gallery: Pretendard not found, using the system font\n");
    quorin::MemoryLanguageChoice choice(parser.value(QStringLiteral("language")));
    quorin::AppLocalizations::instance()->setChoiceSource(&choice);

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("openPopup"), parser.value(QStringLiteral("open"))}});
    engine.load(QUrl::fromLocalFile(QStringLiteral(QUORIN_SOURCE_DIR "/tests/widgets/Gallery.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;

    int status = 0;
    QTimer::singleShot(1200, &app, [&] {
        const QImage image = window->grabWindow();
        if (image.isNull() || !image.save(out)) {
            std::fprintf(stderr, "gallery: could not write %s\n", qPrintable(out));
            status = 1;
        }
        QCoreApplication::exit(status);
    });
    return QGuiApplication::exec();
}
