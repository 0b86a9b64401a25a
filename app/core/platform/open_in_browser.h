#pragma once

#include <QUrl>

namespace quorin {

/// Opens a web address in the desktop's browser: through the platform's services, or through
/// xdg-open where the platform has none (a bare or offscreen session). False when neither could
/// be started.
[[nodiscard]] bool openInBrowser(const QUrl& url);

} // namespace quorin
