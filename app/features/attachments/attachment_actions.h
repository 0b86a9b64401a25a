#pragma once

// What an editor does with one attachment: export it, open it with the desktop's default
// application, or show it in a preview. Every step after an awaited one runs only while the
// screen that started it is still shown.

#include "data/models/attachment.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace quorin {

class SaveFileDialog;
class ScreenServices;
class ScreenState;

/// Loads an attachment's bytes (VaultController::loadAttachment); none when its file is missing.
using AttachmentLoader = std::function<QCoro::Task<std::optional<QByteArray>>()>;

/// The bytes given, else what the loader gives, else none.
QCoro::Task<std::optional<QByteArray>> resolveAttachment(std::optional<QByteArray> bytes, AttachmentLoader load);

/// Lets the user save the bytes under fileName: "File saved." when saved, nothing when cancelled,
/// "Could not export the file." when writing fails (each only while screen is shown).
QCoro::Task<> shareBytes(ScreenState* screen, SaveFileDialog& dialog, QByteArray bytes, QString fileName);

/// The export button of a kept attachment: loads its bytes (nothing happens when the file is
/// missing), then as shareBytes.
QCoro::Task<> shareAttachment(ScreenState* screen, SaveFileDialog& dialog, AttachmentLoader load, QString fileName);

/// Whether a file of that name may be handed to another application: only the attachment
/// extensions (pdf, jpg, jpeg, png, zip, rar), never a program or a launcher.
[[nodiscard]] bool openableWithDefaultApplication(const QString& fileName);

/// The temporary copy's name: one path component without control characters or a leading dot.
[[nodiscard]] QString temporaryCopyName(const QString& fileName);

enum class OpenOutcome {
    opened,
    /// The desktop's opener reported that nothing opens the file (or there is no opener).
    noApplication,
    /// The name was refused or the temporary copy could not be written.
    failed,
};

/// Writes the bytes to a private temporary copy and opens it with the desktop's default
/// application. Failed, with nothing written, for a name openableWithDefaultApplication refuses;
/// the copy is deleted again whenever the open does not succeed.
QCoro::Task<OpenOutcome> openWithDefaultApplication(QByteArray bytes, QString fileName);

/// A tapped kept attachment: an image (kind image, or extension jpg, jpeg or png) in the image preview,
/// a PDF in the PDF preview, anything else through openWithDefaultApplication. The text accepted
/// in a preview's text recognition (only when enableOcr), else none.
QCoro::Task<std::optional<QString>> openAttachment(const ScreenServices& services, ScreenState* screen,
                                                   Attachment attachment, AttachmentLoader load,
                                                   bool enableOcr = false);

} // namespace quorin
