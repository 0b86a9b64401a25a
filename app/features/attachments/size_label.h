#pragma once

#include <QString>

namespace quorin {

/// A file's size as the attachment chips show it: "1.5MB" from 1,048,576 bytes on (one decimal),
/// below that whole kilobytes rounded half away from zero ("2KB", "1024KB"), at least 1KB for a
/// file that is not empty ("0KB" only for an empty one).
[[nodiscard]] QString sizeLabel(qint64 bytes);

} // namespace quorin
