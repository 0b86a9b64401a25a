/*
 * Takes one attachment from an editor to where it goes. resolveAttachment obtains the bytes,
 * shareBytes and shareAttachment pass them to a save dialog, openWithDefaultApplication writes a
 * temporary copy and asks the desktop to open it, and openAttachment chooses between the previews
 * and that path. Each coroutine keeps a QPointer to the starting screen and checks it after its
 * awaits, so messages appear only while that screen is still shown.
 */
#include "features/attachments/attachment_actions.h"

#include "core/platform/desktop_opener.h"
#include "core/storage/run_in_background.h"
#include "core/storage/temp_files.h"
#include "core/util/share_or_save_file.h"
#include "core/validation/file_rules.h"
#include "features/attachments/attachment_previews.h"
#include "widgets/screen_state.h"
#include "widgets/snack_bar_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QUrl>

#include <exception>

namespace quorin {

namespace {

// The QPointer becomes null once the screen is deleted, and a screen that exists must also report
// shown().
bool stillShown(const QPointer<ScreenState>& screen)
{
    return screen && screen->shown();
}

void snack(const QString& text)
{
    SnackBarService::instance()->show(text);
}

} // namespace

// Bytes that are passed in win over the loader, and a missing loader gives none. Exceptions thrown
// by the loader reach the caller.
QCoro::Task<std::optional<QByteArray>> resolveAttachment(std::optional<QByteArray> bytes, AttachmentLoader load)
{
    if (bytes)
        co_return bytes;
    if (load)
        co_return co_await load();
    co_return std::nullopt;
}

QCoro::Task<> shareBytes(ScreenState* screen, SaveFileDialog& dialog, QByteArray bytes, QString fileName)
{
    QPointer<ScreenState> guard(screen);
    // Starts as cancelled so that no message appears unless the dialog reports that it saved.
    ShareFileOutcome outcome = ShareFileOutcome::cancelled;
    try {
        outcome = co_await shareOrSaveFile(dialog, std::move(bytes), fileName);
    } catch (const std::exception&) {
        if (stillShown(guard)) {
            //% "Could not export the file."
            snack(qtTrId("attachments.exportFailed"));
        }
        co_return;
    }
    if (outcome == ShareFileOutcome::saved && stillShown(guard)) {
        //% "File saved."
        snack(qtTrId("attachments.exported"));
    }
}

QCoro::Task<> shareAttachment(ScreenState* screen, SaveFileDialog& dialog, AttachmentLoader load, QString fileName)
{
    QPointer<ScreenState> guard(screen);
    std::optional<QByteArray> bytes;
    try {
        // With no bytes passed in, the loader always decides. A thrown loader is treated like a
        // missing file, and then nothing happens.
        bytes = co_await resolveAttachment(std::nullopt, std::move(load));
    } catch (const std::exception&) {
        bytes.reset();
    }
    if (!bytes || !stillShown(guard))
        co_return;
    // The screen was just checked, so guard.data() is not null here.
    co_await shareBytes(guard.data(), dialog, std::move(*bytes), fileName);
}

bool openableWithDefaultApplication(const QString& fileName)
{
    // A size of 0 is passed, so only the name is judged. Any value in the result is a refusal.
    return !FileRules::validate(fileName, 0, AttachmentSource::file).has_value();
}

QString temporaryCopyName(const QString& fileName)
{
    // Backslashes become slashes before safeName, so a path written with either separator is
    // handled alike. If safeName leaves ".-a.pdf", the loop below turns it into "__a.pdf".
    QString name = TempFiles::safeName(QString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/')));
    // Not a hidden file, and not read as an option by the program that opens it.
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-')))
        name.replace(0, 1, QLatin1Char('_'));
    return name;
}

QCoro::Task<OpenOutcome> openWithDefaultApplication(QByteArray bytes, QString fileName)
{
    const QString name = temporaryCopyName(fileName);
    // The cleaned name is checked, not the name the caller gave.
    if (!openableWithDefaultApplication(name))
        co_return OpenOutcome::failed;
    QString path;
    try {
        path = co_await TempFiles::file(name);
        // The lambda captures path and bytes by value, so the background thread does not reach
        // into the coroutine frame. A short write or a failed flush counts as a failure.
        auto write = [path, bytes] {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
                || !file.flush())
                return false;
            file.close();
            return true;
        };
        // A failed write leaves a partial copy, and it is removed here.
        if (!co_await runInBackground(std::move(write))) {
            QFile::remove(path);
            co_return OpenOutcome::failed;
        }
    } catch (const std::exception&) {
        // path is still empty when TempFiles::file threw before it was assigned.
        if (!path.isEmpty())
            QFile::remove(path);
        co_return OpenOutcome::failed;
    }
    // A plaintext copy that nothing opened is deleted at once, not kept until the next lock.
    if (!co_await openWithDesktop(QUrl::fromLocalFile(path))) {
        QFile::remove(path);
        co_return OpenOutcome::noApplication;
    }
    co_return OpenOutcome::opened;
}

QCoro::Task<std::optional<QString>> openAttachment(const ScreenServices& services, ScreenState* screen,
                                                   Attachment attachment, AttachmentLoader load, bool enableOcr)
{
    QPointer<ScreenState> guard(screen);
    const QString ext = FileRules::extOf(attachment.fileName);
    // The extension comes from the file name through FileRules::extOf, and the attachment's kind
    // can also make it an image.
    const bool image = attachment.kind == AttachmentKind::image || ext == QLatin1String("jpg")
                       || ext == QLatin1String("jpeg") || ext == QLatin1String("png");
    if (image || ext == QLatin1String("pdf")) {
        PreviewRequest request{.fileName = attachment.fileName, .title = attachment.fileName, .load = std::move(load),
                               .bytes = std::nullopt, .enableOcr = enableOcr};
        // Two awaits in one conditional expression are miscompiled by GCC 12: one statement each.
        if (image)
            co_return co_await showImagePreview(services, std::move(request));
        co_return co_await showPdfPreview(services, std::move(request));
    }
    std::optional<QByteArray> bytes;
    try {
        bytes = co_await resolveAttachment(std::nullopt, std::move(load));
    } catch (const std::exception&) {
        bytes.reset();
    }
    if (!bytes || !stillShown(guard))
        co_return std::nullopt;
    // Files that do not open in a preview always end with none, whatever the outcome.
    const OpenOutcome outcome = co_await openWithDefaultApplication(std::move(*bytes), attachment.fileName);
    if (outcome == OpenOutcome::noApplication && stillShown(guard)) {
        //% "No application on this computer opens %1 files. Export the file to open it elsewhere."
        snack(qtTrId("attachments.noOpener").arg(ext.toUpper()));
    } else if (outcome == OpenOutcome::failed && stillShown(guard)) {
        //% "Couldn't open the file."
        snack(qtTrId("attachments.openFailed"));
    }
    co_return std::nullopt;
}

} // namespace quorin
