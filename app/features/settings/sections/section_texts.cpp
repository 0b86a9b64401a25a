/*
 * Maps automatic-backup and cloud statuses to translated labels, formats moments for tile
 * subtitles through AppLocalizations, and passes toasts to the SnackBarService instance.
 */
#include "features/settings/sections/section_texts.h"

#include "l10n/app_localizations.h"
#include "l10n/failure_messages.h"
#include "widgets/snack_bar_service.h"

#include <QCoreApplication>

namespace quorin::sections {

QString autoBackupStatusLabel(AutoBackupController::Status status)
{
    using Status = AutoBackupController::Status;
    switch (status) {
    case Status::idle:
        // Idle has an empty label.
        return {};
    case Status::running:
        //% "Backing up"
        return qtTrId("sections.autoBackup.status.running");
    case Status::ok:
        //% "Done"
        return qtTrId("sections.autoBackup.status.ok");
    case Status::failed:
        //% "Failed"
        return qtTrId("sections.status.failed");
    case Status::noFolder:
        //% "Can't access the folder — choose it again"
        return qtTrId("sections.autoBackup.status.noFolder");
    case Status::needsPassphrase:
        //% "Backup password required"
        return qtTrId("sections.status.needsPassphrase");
    }
    // Reached only for a value outside the enumerators, such as an integer cast to the enum; it
    // gives an empty label.
    return {};
}

QString cloudStatusLabel(CloudStatus status)
{
    switch (status) {
    case CloudStatus::idle:
        return {};
    case CloudStatus::uploading:
        //% "Uploading…"
        return qtTrId("sections.cloud.status.uploading");
    case CloudStatus::ok:
        //% "Success"
        return qtTrId("sections.cloud.status.ok");
    case CloudStatus::failed:
        return qtTrId("sections.status.failed");
    case CloudStatus::notConnected:
        //% "Not connected"
        return qtTrId("sections.cloud.notConnected");
    case CloudStatus::needsPassphrase:
        return qtTrId("sections.status.needsPassphrase");
    }
    // As above: only a value outside the enumerators gets here.
    return {};
}

QString tileMoment(const QDateTime& moment)
{
    const AppLocalizations* l10n = AppLocalizations::instance();
    // Date and time are formatted as two separate calls and joined, rather than through one
    // combined pattern.
    return l10n->formatDate(moment, QStringLiteral("yMd")) + QLatin1Char(' ')
           + l10n->formatDate(moment, QStringLiteral("Hm"));
}


void toast(const QString& text)
{
    SnackBarService::instance()->show(text);
}

} // namespace quorin::sections
