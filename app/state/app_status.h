#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quorin {

Q_NAMESPACE

/// What the root screen shows: splash, first-run setup, unlock screen or the home shell.
enum class AppStatus { loading, needsSetup, locked, unlocked };
Q_ENUM_NS(AppStatus)

/// AppStatus as QML names it (`VaultController.status === AppStatus.Unlocked`): QML reaches only
/// enum values whose names start with a capital letter. Same values as AppStatus.
namespace AppStatusForQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(AppStatus)

enum Value {
    Loading = static_cast<int>(AppStatus::loading),
    NeedsSetup = static_cast<int>(AppStatus::needsSetup),
    Locked = static_cast<int>(AppStatus::locked),
    Unlocked = static_cast<int>(AppStatus::unlocked),
};
Q_ENUM_NS(Value)
} // namespace AppStatusForQml

} // namespace quorin
