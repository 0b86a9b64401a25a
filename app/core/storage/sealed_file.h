#pragma once

#include "core/storage/file_stamp.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorin {

/// Reads a whole sealed file, refusing a file over maxSize before reading it (bounded memory) and
/// anything but a regular file (a FIFO would block). None when the file does not exist. Blocking:
/// call it on a worker thread.
[[nodiscard]] std::optional<QByteArray> readSealedFile(const QString& path, qint64 maxSize);

/// A sealed file's bytes and the stamp of the file they were read from.
struct StampedBytes
{
    QByteArray bytes;
    /// With the first headBytes bytes; none when the file changed while it was read.
    std::optional<FileStamp> stamp;
};

/// readSealedFile, with the file's stamp taken before and after the read.
[[nodiscard]] std::optional<StampedBytes> readStampedSealedFile(const QString& path, qint64 maxSize,
                                                                qsizetype headBytes);

} // namespace quorin
