#include <QGuiApplication>
#include <gmock/gmock.h>

// One application object for every test program: the clipboard, timers and QCoro tasks need it.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("quorin"));
    QGuiApplication::setApplicationName(QStringLiteral("quorin"));
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
