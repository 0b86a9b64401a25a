#pragma once

#include <QCoroTask>
#include <QUrl>

class QQmlApplicationEngine;

namespace quorin {

/// The QML root of the application, loaded by the host after it has installed its channel handlers.
[[nodiscard]] QUrl appRootUrl();

/// The App's start-up: builds the long-lived state objects, makes them available to the engine's
/// QML and loads the root into it. Done once the root has been handed to the engine.
QCoro::Task<> runApp(QQmlApplicationEngine& engine);

} // namespace quorin
