#pragma once

// Picking photos and files for an editor's attachments. Every file's size is checked before its
// bytes are read (a huge file is refused without reading it), and the bytes are read on a worker.

#include "core/validation/file_rules.h"
#include "features/attachments/pending_attachment.h"
#include "widgets/dialog_host.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace quorin {

/// The photo the picker returned: its name and where its bytes are read from.
struct PickedPhoto
{
    QString name;
    QString path;
};

/// What one pick gave: the accepted attachments in the picker's order, and one text per refused
/// file (one snack bar each).
struct AttachmentPick
{
    QList<PendingAttachment> accepted;
    QStringList refusals;
};

/// One photo from the library or the camera at most 2400 pixels wide, quality 90; none when the
/// user picks nothing. This desktop returns the chosen file unchanged and has no camera: a camera
/// request throws PhotoSourceUnavailableException.
QCoro::Task<std::optional<PickedPhoto>> pickScaledPhoto(DialogHost& dialogs, PhotoSource source);

/// The photo sheet ("Choose from gallery", "Take a photo"); none when dismissed.
QCoro::Task<std::optional<PhotoSource>> photoSourceSheet(DialogHost& dialogs);

/// A photo for the attachments: only jpg, jpeg and png of at most 10 MiB, whichever the source.
/// Accepted as AttachmentKind::image; a refusal is the photo rule's text. Throws when the picker or
/// reading the file fails (the caller says "Couldn't load the image").
QCoro::Task<AttachmentPick> pickPhotoAttachment(DialogHost& dialogs, PhotoSource source);

/// Files for the attachments (several at once; pdf, jpg, jpeg, png, zip, rar in any letter case, at
/// most 10 MiB each), each accepted as AttachmentKind::file whatever its extension. A refusal
/// reads "<name>: <reason>"; the other files are still taken. Nothing picked: nothing accepted.
QCoro::Task<AttachmentPick> pickFileAttachments(DialogHost& dialogs);

/// Reads one picked file under the rules of its source: the extension, then the size as the file
/// system tells it, and only then the bytes (never more than the limit). The refusal, or the
/// attachment (kind image for a photo). Throws FileSystemException when the file cannot be read.
QCoro::Task<std::variant<FileError, PendingAttachment>> readPickedFile(QString path, QString name,
                                                                       AttachmentSource source);

} // namespace quorin
