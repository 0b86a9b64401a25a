#pragma once

#include <QHash>
#include <QString>

namespace quorin {

/// Names exported attachments: safe on common file systems, at most 200 UTF-8 bytes before any
/// numbering, and unique in the folder. Two names count as the same when they are equal after
/// Unicode normalisation (NFC) and case folding, as they look the same to the user and are the
/// same file on case-insensitive file systems. One namer serves one export run.
class AttachmentExportNamer
{
public:
    static constexpr qsizetype maxNameBytes = 200;

    /// Marks a name as taken (a file already in the folder).
    void markTaken(const QString& name);
    /// The name to write for an attachment, recorded as taken.
    [[nodiscard]] QString nameFor(const QString& extension, const QString& fileName, const QString& id);

    /// The safe form of a name: no path separators, reserved characters or control characters,
    /// no trailing dots, no device name of Windows. Empty when nothing is left.
    [[nodiscard]] static QString sanitize(const QString& text);
    /// The name cut to maxNameBytes of UTF-8 at a code point boundary, keeping a short extension.
    [[nodiscard]] static QString truncate(const QString& name);
    /// The form two names are compared in.
    [[nodiscard]] static QString comparisonKey(const QString& name);

private:
    /// Folded name to counter: 1 for a name simply taken; for a name asked for again, the highest
    /// number given to it so far.
    QHash<QString, int> used_;
};

} // namespace quorin
