#pragma once

#include <QString>

#include <optional>

namespace quorin {

/// Why a picked attachment is refused.
enum class FileError {
    badFormat,
    tooLarge,
};

/// Where a picked file came from: photos (from the library or the camera) admit only JPG and PNG.
enum class AttachmentSource {
    camera, ///< every photo pick
    file,   ///< a file chosen from disk
};

/// Which attachments are accepted, and the MIME type recorded for each.
class FileRules
{
public:
    /// 10 MiB, inclusive, for every source.
    static constexpr qint64 maxBytes = 10'485'760;

    /// The text after the last "." of the name, lower-cased; empty when the name has no ".".
    [[nodiscard]] static QString extOf(const QString& name);
    /// None when the file is accepted.
    [[nodiscard]] static std::optional<FileError> validate(const QString& name, qint64 size,
                                                           AttachmentSource source);
    [[nodiscard]] static QString mimeFor(const QString& extension);
};

} // namespace quorin
