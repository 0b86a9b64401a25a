/*
 * Picks photos and files through the DialogHost and turns each chosen path into a
 * PendingAttachment or a refusal text. readPickedFile is the shared path: the name is checked with
 * FileRules first, then the file is read on a worker by readWithinLimit, which refuses by size
 * both before and after reading. pickPhotoAttachment handles one photo; pickFileAttachments loops
 * over several paths, keeping accepted attachments in order and turning a FileSystemException into
 * that file's refusal so the other files are still taken.
 */
#include "features/attachments/attachment_picks.h"

#include "core/storage/file_system_exception.h"
#include "core/storage/regular_file.h"
#include "core/storage/run_in_background.h"
#include "core/validation/file_rules.h"
#include "l10n/l10n_helpers.h"

#include <QFileInfo>

namespace quorin {

namespace {

/// The bytes of a file the user picked, at most FileRules::maxBytes, or the size refusal.
struct ReadOutcome
{
    bool tooLarge = false;
    QByteArray bytes;
};

ReadOutcome readWithinLimit(const QString& path)
{
    RegularFile file = RegularFile::open(path, RegularFile::Links::follow);
    // The size the file system reports is checked first, so an oversized file is refused without
    // its bytes being loaded.
    if (file.size() > FileRules::maxBytes)
        return {.tooLarge = true, .bytes = {}};
    // One byte more than allowed tells a file that grew after the size check.
    QByteArray bytes = file.readAtMost(FileRules::maxBytes + 1);
    // A file that shrank after the check just yields fewer bytes and is accepted with the size
    // actually read.
    if (bytes.size() > FileRules::maxBytes)
        return {.tooLarge = true, .bytes = {}};
    return {.tooLarge = false, .bytes = std::move(bytes)};
}

const QStringList& fileExtensions()
{
    static const QStringList extensions{QStringLiteral("pdf"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                        QStringLiteral("png"), QStringLiteral("zip"), QStringLiteral("rar")};
    return extensions;
}

} // namespace

QCoro::Task<std::optional<PickedPhoto>> pickScaledPhoto(DialogHost& dialogs, PhotoSource source)
{
    const std::optional<QString> path
        = co_await dialogs.pickPhoto(PhotoRequest{.source = source, .maxWidth = 2400, .imageQuality = 90});
    if (!path)
        co_return std::nullopt;
    co_return PickedPhoto{.name = QFileInfo(*path).fileName(), .path = *path};
}

QCoro::Task<std::optional<PhotoSource>> photoSourceSheet(DialogHost& dialogs)
{
    co_return co_await dialogs.askPhotoSource();
}

QCoro::Task<std::variant<FileError, PendingAttachment>> readPickedFile(QString path, QString name,
                                                                       AttachmentSource source)
{
    // The extension first, then the size the file system reports: neither reads the file.
    if (const std::optional<FileError> error = FileRules::validate(name, 0, source))
        co_return *error;
    // The path is captured by value, so the worker lambda has its own copy while this coroutine is
    // suspended.
    auto read = [path] { return readWithinLimit(path); };
    ReadOutcome outcome = co_await runInBackground(std::move(read));
    if (outcome.tooLarge)
        co_return FileError::tooLarge;
    // The recorded size is the number of bytes read, not the size the file system reported.
    const qint64 size = outcome.bytes.size();
    co_return PendingAttachment{.bytes = std::move(outcome.bytes),
                                .name = name,
                                .ext = FileRules::extOf(name),
                                .size = size,
                                .kind = source == AttachmentSource::camera ? AttachmentKind::image
                                                                           : AttachmentKind::file};
}

QCoro::Task<AttachmentPick> pickPhotoAttachment(DialogHost& dialogs, PhotoSource source)
{
    AttachmentPick pick;
    const std::optional<PickedPhoto> photo = co_await pickScaledPhoto(dialogs, source);
    if (!photo)
        co_return pick;
    // AttachmentSource::camera is passed for both photo sources, so gallery and camera photos
    // share the photo rules and the image kind.
    auto read = co_await readPickedFile(photo->path, photo->name, AttachmentSource::camera);
    if (const auto* error = std::get_if<FileError>(&read))
        pick.refusals.append(L10nHelpers::fileErrorMessage(*error, AttachmentSource::camera));
    else
        pick.accepted.append(std::get<PendingAttachment>(std::move(read)));
    co_return pick;
}

QCoro::Task<AttachmentPick> pickFileAttachments(DialogHost& dialogs)
{
    AttachmentPick pick;
    OpenFilesRequest request;
    //% "Tap to choose files"
    request.title = qtTrId("attachments.chooseFiles");
    request.extensions = fileExtensions();
    request.multiple = true;
    const std::optional<QStringList> paths = co_await dialogs.pickOpenFiles(std::move(request));
    if (!paths)
        co_return pick;
    // Each file is awaited before the next one is read, so accepted and refusals keep the picker's
    // order.
    for (const QString& path : *paths) {
        const QString name = QFileInfo(path).fileName();
        // Only FileSystemException is caught here; any other exception leaves the loop and fails
        // the whole pick.
        try {
            auto read = co_await readPickedFile(path, name, AttachmentSource::file);
            if (const auto* error = std::get_if<FileError>(&read))
                pick.refusals.append(name + QStringLiteral(": ") + L10nHelpers::fileErrorMessage(*error, AttachmentSource::file));
            else
                pick.accepted.append(std::get<PendingAttachment>(std::move(read)));
        } catch (const FileSystemException&) {
            //% "Couldn't read the file"
            pick.refusals.append(name + QStringLiteral(": ") + qtTrId("attachments.readFailed"));
        }
    }
    co_return pick;
}

} // namespace quorin
