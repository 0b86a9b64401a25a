#pragma once

// The full-screen previews of one attachment. Each pushes its page on the app's navigation and
// completes when the page closes: with the text the user accepted in the text-recognition
// dialog, or none when the page was closed any other way (Back, Escape, a lock).

#include "features/attachments/attachment_actions.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace quorin {

class ScreenServices;

struct PreviewRequest
{
    /// The name offered when exporting.
    QString fileName;
    /// The page's title.
    QString title;
    /// Loads the contents of a stored attachment; unused when bytes are given.
    AttachmentLoader load;
    /// The contents when the caller has them (a pending attachment).
    std::optional<QByteArray> bytes;
    /// Offers text recognition; off unless the caller asks.
    bool enableOcr = false;
};

/// A JPG or PNG image, zoomable from fit (1) to 5 times.
QCoro::Task<std::optional<QString>> showImagePreview(const ScreenServices& services, PreviewRequest request);
/// A PDF file, its pages one below the other, with the current page and the page count.
QCoro::Task<std::optional<QString>> showPdfPreview(const ScreenServices& services, PreviewRequest request);

} // namespace quorin
