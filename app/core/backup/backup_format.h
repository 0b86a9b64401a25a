#pragma once

// The backup file: one compact JSON object ("app", "format", "version", "createdAt", "kdf", "salt",
// "payload") whose payload is the sealed UTF-8 JSON {"vault": ..., "attachments": {id: Base64}}.
// Reading never builds a document tree of the large parts: the scanner validates the text and the
// Base64 strings are decoded straight from it, and every size is checked before memory is taken.
// Writing and reading work in the file's own buffer where they can (the payload is sealed and
// encoded, or decoded and opened, where it lies), so a backup costs little more than its file.

#include "core/backup/restore_result.h"
#include "core/crypto/kdf_params.h"
#include "core/crypto/secret_key.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

namespace quorin {

class CryptoService;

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

    /// The payload's plaintext. An id given twice is written once.
    [[nodiscard]] static QByteArray writePayload(const Vault& vault,
                                                 const AttachmentBytes& attachments);

    /// The whole file for a vault and its attachments, the payload sealed under key (derived with
    /// kdf from the password and salt). The payload is written piece by piece into the file's own
    /// buffer, sealed there and Base64-encoded in its place; each attachment's bytes are let go
    /// once written (freed when this held their last copy). An id given twice is written once.
    [[nodiscard]] static QByteArray writeFile(const QDateTime& createdAt, const KdfParams& kdf,
                                              const QByteArray& salt, const Vault& vault,
                                              AttachmentBytes attachments, const SecretKey& key,
                                              const CryptoService& crypto);

    /// Throws InvalidBackupException when the file is not a JSON object or not a backup, and
    /// FormatException when "kdf", "salt" or "payload" is missing, of the wrong type or out of bounds.
    /// When this holds the file's only copy, the sealed payload is decoded in the file's buffer,
    /// which then gives back what it no longer needs.
    [[nodiscard]] static BackupHeader readHeader(QByteArray file);

    /// Accepts a bare vault object as well as the {"vault", "attachments"} wrapper. Every
    /// attachment id, of the map and of the vault's records, is checked before anything is
    /// returned. Throws FormatException.
    [[nodiscard]] static RestoreResult readPayload(QByteArrayView plaintext);
    /// readPayload of the plaintext in buffer from start on, consuming it: the text of each
    /// attachment (and all behind it) is wiped and given back once decoded, the last first.
    [[nodiscard]] static RestoreResult readPayload(QByteArray& buffer, qsizetype start);

    /// Throws FormatException unless id can name an attachment file (AppPaths::checkAttachmentId).
    static void checkAttachmentId(const QString& id);
};

} // namespace quorin
