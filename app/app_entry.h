#pragma once

#include <QUrl>

namespace quorin {

/// The QML root of the application, loaded by the host after it has installed its channel handlers.
[[nodiscard]] QUrl appRootUrl();

} // namespace quorin
