#pragma once

#include "data/models/vault.h"

#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace quorin {

/// Plain attachment bytes by attachment id, in the order they were gathered (ids are unique).
using AttachmentBytes = std::vector<std::pair<QString, QByteArray>>;

/// What a backup holds: the vault, and the plain bytes of the attachments it carried.
struct RestoreResult
{
    Vault vault;
    AttachmentBytes attachments;
};

} // namespace quorin
