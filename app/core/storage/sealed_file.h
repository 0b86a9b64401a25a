#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorin {

/// Reads a whole sealed file, refusing a file over maxSize before reading it (bounded memory) and
/// anything but a regular file (a FIFO would block). None when the file does not exist. Blocking:
/// call it on a worker thread.
[[nodiscard]] std::optional<QByteArray> readSealedFile(const QString& path, qint64 maxSize);

} // namespace quorin
