#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quorin {

// A namespace of its own: the one meta-object of the namespace quorin belongs to AppStatus.
namespace cloud_status {
Q_NAMESPACE

/// Where the cloud backup stands; the settings screen turns each into its label.
enum class CloudStatus { idle, uploading, ok, failed, notConnected, needsPassphrase };
Q_ENUM_NS(CloudStatus)
} // namespace cloud_status

using cloud_status::CloudStatus;

/// CloudStatus as QML names it (`CloudController.status === CloudStatus.Uploading`): QML reaches only
/// enum values whose names start with a capital letter. Same values as CloudStatus.
namespace CloudStatusForQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(CloudStatus)

enum Value {
    Idle = static_cast<int>(CloudStatus::idle),
    Uploading = static_cast<int>(CloudStatus::uploading),
    Ok = static_cast<int>(CloudStatus::ok),
    Failed = static_cast<int>(CloudStatus::failed),
    NotConnected = static_cast<int>(CloudStatus::notConnected),
    NeedsPassphrase = static_cast<int>(CloudStatus::needsPassphrase),
};
Q_ENUM_NS(Value)
} // namespace CloudStatusForQml

} // namespace quorin
