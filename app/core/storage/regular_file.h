#pragma once

#include "core/storage/file_stamp.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace quorin {

/// A regular file opened for reading, closed with the object. Opening never blocks (a FIFO in the
/// file's place is refused, not waited on) and refuses anything but a regular file, so a caller
/// reads no more than it chose to. Failures throw FileSystemException: "Cannot open file" (with
/// the system's error), "Not a regular file", "Cannot read file". Blocking reads: use it on a
/// worker thread.
class RegularFile
{
public:
    /// Whether a symbolic link in the file's place is followed or refused (ELOOP on open).
    enum class Links { follow, refuse };

    /// Opens path; a missing file is a failure like any other.
    [[nodiscard]] static RegularFile open(const QString& path, Links links);
    /// Opens path; none when nothing exists there.
    [[nodiscard]] static std::optional<RegularFile> openIfExists(const QString& path, Links links);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    /// The size when the file was opened (it may grow or shrink since).
    [[nodiscard]] qint64 size() const { return size_; }
    /// Reads from the current position to the end of the file, but at most maxBytes. Asking one byte
    /// more than a limit tells a file that grew past it after the size check.
    [[nodiscard]] QByteArray readAtMost(qint64 maxBytes);
    /// Reads up to capacity bytes into buffer; 0 at the end of the file.
    [[nodiscard]] qsizetype read(char* buffer, qsizetype capacity);
    /// The file as it is now, with its first headBytes bytes (read without moving the position).
    [[nodiscard]] FileStamp stamp(qsizetype headBytes) const;

private:
    RegularFile(int fd, QString path, qint64 size);
    static std::optional<RegularFile> openFile(const QString& path, Links links, bool missingIsNone);

    int fd_;
    QString path_;
    qint64 size_;
};

} // namespace quorin
