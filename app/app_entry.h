#pragma once

#include <QCoroTask>
#include <QUrl>

class QQmlApplicationEngine;

namespace quorin {

class ReminderScheduleKeeper;

/// The QML root of the application, loaded by the host after it has installed its channel handlers.
[[nodiscard]] QUrl appRootUrl();

/// What the host runs beside the App and hands to its start-up.
struct HostParts
{
    /// Keeps the reminder schedule written for the reminder agent; the App tells when it cannot.
    ReminderScheduleKeeper* reminders = nullptr;
};

/// The App's start-up: builds the long-lived state objects, makes them available to the engine's
/// QML and loads the root into it. Done once the root has been handed to the engine.
QCoro::Task<> runApp(QQmlApplicationEngine& engine, HostParts host = {});

} // namespace quorin
