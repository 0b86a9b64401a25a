#include "app_entry.h"

#include <QQmlApplicationEngine>

namespace quorin {

QUrl appRootUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quorin/Main.qml"));
}

QCoro::Task<> runApp(QQmlApplicationEngine& engine)
{
    engine.load(appRootUrl());
    co_return;
}

} // namespace quorin
