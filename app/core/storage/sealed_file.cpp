#include "core/storage/sealed_file.h"

#include "core/storage/file_system_exception.h"
#include "core/storage/regular_file.h"

#include <cerrno>

namespace quorin {

namespace {

QByteArray readWhole(RegularFile& file, const QString& path, qint64 maxSize)
{
    const auto tooLarge = [&] {
        return FileSystemException(QStringLiteral("File is larger than %1 bytes").arg(maxSize), path, EFBIG);
    };
    if (file.size() > maxSize)
        throw tooLarge();
    // One byte more than the limit shows a file that grew after the size check.
    QByteArray bytes = file.readAtMost(maxSize + 1);
    if (bytes.size() > maxSize)
        throw tooLarge();
    return bytes;
}

} // namespace

std::optional<QByteArray> readSealedFile(const QString& path, qint64 maxSize)
{
    std::optional<RegularFile> file = RegularFile::openIfExists(path, RegularFile::Links::follow);
    if (!file)
        return std::nullopt;
    return readWhole(*file, path, maxSize);
}

std::optional<StampedBytes> readStampedSealedFile(const QString& path, qint64 maxSize, qsizetype headBytes)
{
    std::optional<RegularFile> file = RegularFile::openIfExists(path, RegularFile::Links::follow);
    if (!file)
        return std::nullopt;
    const FileStamp before = file->stamp(headBytes);
    StampedBytes read{readWhole(*file, path, maxSize), std::nullopt};
    // Saves replace the file rather than write into it; a writer that does, meanwhile, shows here.
    if (file->stamp(headBytes) == before)
        read.stamp = before;
    return read;
}

} // namespace quorin
