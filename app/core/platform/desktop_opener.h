#pragma once

#include <QCoroTask>
#include <QUrl>

namespace quorin {

/// Opens a local file or folder with the desktop's default application. True only when the opener
/// reports success: xdg-open's exit status, or, while it still runs after a few seconds, the
/// application it has started; without xdg-open, what the platform's services answer. False when
/// nothing opens it (xdg-open falling back to a browser that fails included).
QCoro::Task<bool> openWithDesktop(QUrl url);

} // namespace quorin
