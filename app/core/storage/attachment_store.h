#pragma once

#include "core/crypto/crypto_service.h"
#include "core/crypto/secret_key.h"

#include <QByteArray>
#include <QCoroTask>
#include <QSet>
#include <QString>

#include <optional>

namespace quorin {

/// One sealed file per attachment, `<id>.enc` in the attachments folder, holding the attachment's
/// bytes exactly as picked. Writes go durably through `<id>.tmp.enc`; sealing and file I/O run on
/// a worker thread. Ids that are not one safe file name are refused before anything is touched
/// (AppPaths::checkAttachmentId).
class AttachmentStore
{
public:
    /// A sealed attachment file larger than this is neither written nor read (attachments are at
    /// most 10 MiB; this bounds what a damaged or hostile file can make us allocate).
    static constexpr qint64 maxFileSize = 64 * 1024 * 1024;

    explicit AttachmentStore(CryptoService& crypto = CryptoService::instance()) : crypto_(crypto) {}

    /// Seals the bytes under a new UUID v4 id and returns the id.
    QCoro::Task<QString> save(QByteArray bytes, SecretKey key);
    /// Seals the bytes into the file of that id, replacing it.
    QCoro::Task<void> writeEncrypted(QString id, QByteArray bytes, SecretKey key);
    /// The plaintext bytes, or none when the file does not exist.
    QCoro::Task<std::optional<QByteArray>> load(QString id, SecretKey key);
    /// Deletes that attachment's file when it exists.
    QCoro::Task<void> deleteAttachment(QString id);
    /// Deletes the attachments folder with everything in it.
    QCoro::Task<void> deleteAll();
    /// Deletes every `.enc` file whose id is not kept, leftover temporary files included; other
    /// entries stay.
    QCoro::Task<void> pruneExcept(QSet<QString> keep);

private:
    CryptoService& crypto_;
};

} // namespace quorin
