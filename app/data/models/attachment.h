#pragma once

// A file attached to a memo or an archive item. Its bytes live encrypted in a file named by the id.

#include "data/models/enum_names.h"
#include "data/models/json_fields.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace quorin {

enum class AttachmentKind { image, file };

template <>
struct EnumNames<AttachmentKind>
{
    static constexpr std::array<std::string_view, 2> names{"image", "file"};
};

struct Attachment
{
    /// Also names the encrypted file of the bytes.
    QString id{};
    /// The name the user knows it by.
    QString fileName{};
    QString mime = QStringLiteral("application/octet-stream");
    /// Lower case, without the dot.
    QString ext{};
    /// The plaintext size.
    qint64 sizeBytes = 0;
    AttachmentKind kind = AttachmentKind::file;

    /// The record of an image stored by id only, as older vaults kept them.
    [[nodiscard]] static Attachment legacyImage(const QString& id);

    [[nodiscard]] Json toJson() const;
    [[nodiscard]] static Attachment fromJson(const Json& json);

    bool operator==(const Attachment&) const = default;
};

/// The ids of the attachments, in list order.
[[nodiscard]] QStringList attachmentIdsOf(const QList<Attachment>& attachments);

} // namespace quorin
