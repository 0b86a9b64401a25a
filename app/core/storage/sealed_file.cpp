#include "core/storage/sealed_file.h"

#include "core/storage/file_system_exception.h"
#include "core/storage/regular_file.h"

#include <cerrno>

namespace quorin {

std::optional<QByteArray> readSealedFile(const QString& path, qint64 maxSize)
{
    std::optional<RegularFile> file = RegularFile::openIfExists(path, RegularFile::Links::follow);
    if (!file)
        return std::nullopt;
    const auto tooLarge = [&] {
        return FileSystemException(QStringLiteral("File is larger than %1 bytes").arg(maxSize), path, EFBIG);
    };
    if (file->size() > maxSize)
        throw tooLarge();
    // One byte more than the limit shows a file that grew after the size check.
    QByteArray bytes = file->readAtMost(maxSize + 1);
    if (bytes.size() > maxSize)
        throw tooLarge();
    return bytes;
}

} // namespace quorin
