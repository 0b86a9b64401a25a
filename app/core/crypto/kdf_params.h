#pragma once

#include "data/models/json_fields.h"

#include <QByteArray>

#include <cstdint>

namespace quorin {

/// Argon2id cost parameters. Values read from a file are bounded (checkBounds) before any derivation,
/// because key files and backups can be crafted to make a derivation exhaust memory or time.
struct KdfParams
{
    /// Argon2 memory size in KiB.
    std::uint32_t memory = 19456;
    /// Passes over the memory.
    std::uint32_t iterations = 3;
    /// Lanes.
    std::uint32_t parallelism = 1;

    static constexpr std::uint32_t maxMemory = 1048576;
    static constexpr std::uint32_t maxIterations = 64;
    static constexpr std::uint32_t maxParallelism = 16;
    /// What a backup may ask for: this app writes the defaults, other Argon2id writers use up to
    /// 64 MiB and a few passes; the margin above that still derives in seconds.
    static constexpr std::uint32_t maxBackupMemory = 262144;
    static constexpr std::uint32_t maxBackupIterations = 16;
    static constexpr std::uint32_t maxBackupParallelism = 8;
    static constexpr qsizetype minSaltLength = 8;
    static constexpr qsizetype maxSaltLength = 64;

    /// The parameters of every newly written key file and backup.
    [[nodiscard]] static KdfParams defaults() { return {}; }

    /// {"algo":"argon2id","memory":…,"iterations":…,"parallelism":…}
    [[nodiscard]] Json toJson() const;
    /// Reads the three integers ("algo" is not read); throws FormatException for a missing or
    /// non-integer field or a value out of bounds.
    [[nodiscard]] static KdfParams fromJson(const Json& json);

    /// Throws FormatException unless 1 <= parallelism <= 16, 8 x parallelism <= memory <= 1,048,576
    /// and 1 <= iterations <= 64.
    static void checkBounds(qint64 memory, qint64 iterations, qint64 parallelism);
    void checkBounds() const { checkBounds(memory, iterations, parallelism); }
    /// Whether a backup file may ask for these (key files keep the wider bounds of checkBounds).
    [[nodiscard]] bool withinBackupBounds() const
    {
        return memory <= maxBackupMemory && iterations <= maxBackupIterations && parallelism <= maxBackupParallelism;
    }
    /// Throws FormatException unless the salt is 8 to 64 bytes long.
    static void checkSalt(const QByteArray& salt);

    friend bool operator==(const KdfParams&, const KdfParams&) = default;
};

} // namespace quorin
