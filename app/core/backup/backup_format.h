#pragma once

// The backup file: one compact JSON object ("app", "format", "version", "createdAt", "kdf", "salt",
// "payload") whose payload is the sealed UTF-8 JSON {"vault": ..., "attachments": {id: Base64}}.
// Reading never builds a document tree of the large parts: the scanner validates the text and the
// Base64 strings are decoded straight from it, and every size is checked before memory is taken.

#include "core/backup/restore_result.h"
#include "core/crypto/kdf_params.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace quorin {

/// The parts of a backup file that restoring needs.
struct BackupHeader
{
    KdfParams kdf;
    QByteArray salt;
    QByteArray sealedPayload;
};

class BackupFormat
{
public:
    /// Deeper nesting than any stored record uses (the vault nests about eight levels).
    static constexpr int maxDepth = 64;

    [[nodiscard]] static QByteArray writeHeader(const QDateTime& createdAt, const KdfParams& kdf,
                                                const QByteArray& salt,
                                                const QByteArray& sealedPayload);

    /// Throws InvalidBackupException when the file is not a JSON object or not a backup, and
    /// FormatException when "kdf", "salt" or "payload" is missing, of the wrong type or out of bounds.
    [[nodiscard]] static BackupHeader readHeader(QByteArrayView file);

    /// The payload's plaintext. An id given twice is written once.
    [[nodiscard]] static QByteArray writePayload(const Vault& vault,
                                                 const AttachmentBytes& attachments);

    /// Accepts a bare vault object as well as the {"vault", "attachments"} wrapper. Every
    /// attachment id, of the map and of the vault's records, is checked before anything is
    /// returned. Throws FormatException.
    [[nodiscard]] static RestoreResult readPayload(QByteArrayView plaintext);

    /// Throws FormatException unless id can name an attachment file (AppPaths::checkAttachmentId).
    static void checkAttachmentId(const QString& id);
};

} // namespace quorin
