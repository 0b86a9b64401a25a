#pragma once

// The texts the background-work tiles share: the status labels, the tiles' date-time form and the
// snack bar their flows end with.

#include "state/auto_backup_controller.h"
#include "state/cloud_status.h"

#include <QDateTime>
#include <QString>


namespace quorin::sections {

/// The label of an automatic-backup status ("" for idle).
[[nodiscard]] QString autoBackupStatusLabel(AutoBackupController::Status status);
/// The label of a cloud status ("" for idle).
[[nodiscard]] QString cloudStatusLabel(CloudStatus status);
/// A numeric date and the 24-hour time in the active language ("yMd" and "Hm" joined by a blank).
[[nodiscard]] QString tileMoment(const QDateTime& moment);
/// Shows a snack bar at the bottom of the current page.
void toast(const QString& text);

} // namespace quorin::sections
