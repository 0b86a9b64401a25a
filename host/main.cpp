#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

#include "app_entry.h"
#include "l10n/app_localizations.h"
#include "widgets/app_fonts.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    quorin::AppFonts::load();
    (void)quorin::AppLocalizations::instance(); // installs the texts of the system language

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(quorin::appRootUrl());
    return QGuiApplication::exec();
}
