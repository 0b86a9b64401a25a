#pragma once

// What the settings flows share: the requests they put to the dialogs, built outside the
// coroutines (GCC 12 miscompiles a braced list inside a co_await), and reading a picked file.

#include "core/storage/file_system_exception.h"
#include "widgets/dialog_host.h"
#include "widgets/passphrase_dialog.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>

namespace quorin::settings_flows {

inline QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileSystemException(QStringLiteral("Cannot open file"), path, errno);
    return file.readAll();
}

/// The dialog filter's name for a file type the settings save or open: "quorin" or "csv".
inline QString fileTypeName(const QString& extension)
{
    if (extension == u"quorin")
        //% "Quorin backup (*.quorin)"
        return qtTrId("settings.fileType.backup");
    if (extension == u"csv")
        //% "CSV file (*.csv)"
        return qtTrId("settings.fileType.csv");
    return {};
}

inline SaveRequest saveRequest(const QString& title, const QString& proposedName, const QString& extension)
{
    return SaveRequest{.title = title, .proposedName = proposedName, .extensions = QStringList(extension),
                       .typeName = fileTypeName(extension)};
}

inline OpenFilesRequest openOneRequest(const QString& title, const QString& extension)
{
    return OpenFilesRequest{.title = title,
                            .extensions = extension.isEmpty() ? QStringList() : QStringList(extension),
                            .multiple = false, .typeName = fileTypeName(extension)};
}

inline PassphraseDialog passphrasePrompt(const QString& title, const QString& message, bool confirm, int minLength)
{
    return PassphraseDialog{.title = title, .message = message, .confirm = confirm, .minLength = minLength};
}

inline ConfirmRequest confirmRequest(const QString& title, const QString& message, const QString& confirmText,
                              bool destructive)
{
    return ConfirmRequest{
        .title = title, .message = message, .confirmText = confirmText, .cancelText = {}, .destructive = destructive};
}

} // namespace quorin::settings_flows
