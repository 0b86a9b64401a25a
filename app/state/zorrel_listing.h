#pragma once

#include "core/storage/file_stamp.h"
#include "data/models/password_entry.h"

#include <QList>

#include <optional>

namespace quorin {

/// What a browser-vault list was taken from. Lists taken at equal versions are equal, so an answer
/// built from one holds for as long as the version stays.
struct ZorrelListVersion
{
    enum class Source { openVault, vaultFile };

    Source source = Source::openVault;
    /// The open vault's generation, or how many saves of the vault file the controller had begun.
    quint64 generation = 0;
    /// The vault file as it was read (vaultFile only).
    std::optional<FileStamp> file;

    bool operator==(const ZorrelListVersion&) const = default;
};

/// A caller that keeps what it built from a browser-vault list between requests. The list calls it
/// in its own turn on the controller's chain, so what it keeps follows every operation queued
/// before it, and none queued after.
class ZorrelListKeeper
{
public:
    virtual ~ZorrelListKeeper() = default;

    /// The vault is at version now: true when the kept answer was built at that version and is
    /// taken again, false when nothing such is kept.
    virtual bool reuse(const ZorrelListVersion& version) = 0;
    /// The records listed now, taken at version; none when they must not be kept.
    virtual void listed(const QList<PasswordEntry>& records, std::optional<ZorrelListVersion> version) = 0;
};

} // namespace quorin
