#pragma once

#include <QObject>

namespace quorin {

Q_NAMESPACE

/// What the root screen shows: splash, first-run setup, unlock screen or the home shell.
enum class AppStatus { loading, needsSetup, locked, unlocked };
Q_ENUM_NS(AppStatus)

} // namespace quorin
