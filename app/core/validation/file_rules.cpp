/*
 * Decides whether a picked attachment is accepted and which MIME type is recorded for it. validate
 * takes the extension from extOf and checks it against the list for the source before it checks
 * the size, so a file that is both of a wrong type and too big reports badFormat. mimeFor maps an
 * extension to its type without regard to case, separately from validate, and falls back to
 * application/octet-stream.
 */
#include "core/validation/file_rules.h"

#include <QStringList>

namespace quorin {

QString FileRules::extOf(const QString& name)
{
    // The last dot counts, so "a.tar.zip" gives "zip"; a name ending in "." gives an empty
    // extension, which no list allows.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1).toLower();
}

std::optional<FileError> FileRules::validate(const QString& name, qint64 size,
                                             AttachmentSource source)
{
    static const QStringList photoExtensions{QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                             QStringLiteral("png")};
    static const QStringList fileExtensions{QStringLiteral("pdf"), QStringLiteral("jpg"),
                                            QStringLiteral("jpeg"), QStringLiteral("png"),
                                            QStringLiteral("zip"), QStringLiteral("rar")};
    // Camera picks accept only the three image extensions; a file from disk also accepts pdf, zip
    // and rar.
    const QStringList& allowed = source == AttachmentSource::camera ? photoExtensions : fileExtensions;
    if (!allowed.contains(extOf(name)))
        return FileError::badFormat;
    // The limit is inclusive: exactly maxBytes passes, and one byte more is tooLarge.
    if (size > maxBytes)
        return FileError::tooLarge;
    return std::nullopt;
}

QString FileRules::mimeFor(const QString& extension)
{
    const QString ext = extension.toLower();
    if (ext == u"jpg" || ext == u"jpeg")
        return QStringLiteral("image/jpeg");
    if (ext == u"png")
        return QStringLiteral("image/png");
    if (ext == u"pdf")
        return QStringLiteral("application/pdf");
    if (ext == u"zip")
        return QStringLiteral("application/zip");
    if (ext == u"rar")
        return QStringLiteral("application/vnd.rar");
    return QStringLiteral("application/octet-stream");
}

} // namespace quorin
